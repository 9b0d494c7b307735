// One orbit camera's view as a value: the point it circles, its angles, speeds and limits, the finger and
// the wall tag its drags start from, the senses and roll of its turn, and whether a drag is under way and
// whose. A component owns one per camera and moves each with the steps below.
#pragma once

#include <limits>
#include <string_view>

#include "core/handle.h"
#include "core/input.h"
#include "core/math.h"
#include "core/transform.h"
#include "game/tags.h"

namespace mv {

class Camera;
class PhysicsEngine;

// Pitch wrapped once into a full turn each way, then clamped to the limits.
float ClampAngle(float angle, float min, float max);

struct OrbitView {
    Handle<Transform> target;  // the point the camera circles
    float distance = 10;       // replaced by the measured distance before the first frame
    float xSpeed = 250;        // yaw degrees per unit of movement, times 0.01
    float ySpeed = 150;        // pitch degrees per unit of movement, times 0.01
    float yMinLimit = -360;
    float yMaxLimit = 360;
    float x = 45;                           // yaw, degrees
    float y = 45;                           // pitch, degrees
    int finger = 0;                         // the place in the frame's touch list it follows
    std::string_view wallTag = tags::Wall;  // a drag starts only on a collider with this tag
    float rayLength = std::numeric_limits<float>::infinity();  // and only on one this close to the eye
    float yawSign = 1;                                         // -1: the yaw turns against the movement
    float pitchSign = 1;                                       // -1: the pitch turns with the movement
    float roll = 0;                                            // degrees about the viewing direction
    bool isMoving = false;                                     // a drag is under way
    int dragFinger = 0;                                        // the finger id that holds it, while it lasts
};

// One touch of a frame as a view reads it.
struct OrbitTouch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 at{0.0f};        // where the finger is: a drag-start ray goes through this point
    Vec2 movement{0.0f};  // this frame's movement, in the units the view's speeds turn by
};

// The touch with its movement in pixels times `movementPerPixel`.
OrbitTouch orbitTouch(const Touch& touch, float movementPerPixel = 1.0f);

enum class OrbitStepResult { none, started, turned, ended };

// Takes the eye's distance to the target and its yaw and pitch as the view's own.
void measureView(OrbitView& view, const Transform& eye);
// A press at a screen point starts a drag when the first thing a ray through `camera` meets carries the
// view's wall tag; a press on the cube meets a face tile first.
void dragStart(OrbitView& view, const Camera& camera, const PhysicsEngine& physics, Vec2 at);
// Turns the view by one frame's movement of its finger and places the eye.
void dragMove(OrbitView& view, Vec2 movement, Transform& eye);
// One view's step for one touch of the frame. A drag belongs to the finger that started it: only that
// finger's moves turn the view, and only its lift (ended or cancelled) ends the drag, wherever it happens;
// while it lasts, other fingers' presses start nothing. A press starts one as `dragStart` does, through
// `camera` (none: no drag starts), and binds it to its finger.
OrbitStepResult orbitStep(OrbitView& view, const OrbitTouch& touch, const Camera* camera,
                          const PhysicsEngine& physics, Transform& eye);
// The view rule: the eye looks at the target from `distance` away, turned by pitch, yaw and roll.
void applyView(const OrbitView& view, Transform& eye);

}  // namespace mv
