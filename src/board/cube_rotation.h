// The orbit camera of a cube level: drags that start on a "Wall" collider circle the camera around the
// cube; drags that start on a face tile stay swipes for the level manager.
#pragma once

#include <string_view>

#include "core/audio_clip.h"
#include "core/audio_source.h"
#include "core/component.h"
#include "core/handle.h"
#include "core/math.h"
#include "core/transform.h"
#include "frontend/menu_inputs.h"
#include "game/tags.h"

namespace mv {

struct Touch;

// Pitch wrapped once into a full turn each way, then clamped to the limits.
float ClampAngle(float angle, float min, float max);

class CubeRotation : public Behaviour {
public:
    Handle<Transform> target;  // the point the camera circles
    bool isMoving = false;     // an orbit drag is in progress
    Handle<MenuInputs> mi;
    Handle<AudioSource> arc;
    AudioClip buttonSound;

    void Start() override;
    void Update() override;

    // Back to the view the level started with.
    void ResetCube();

    float yaw() const { return x; }
    float pitch() const { return y; }

protected:
    // The variants pick their own finger, camera and gate; the steps stay the same.
    virtual bool gateClosed() const;
    void dragStart(const Touch& touch);
    void dragMove(float mouseX, float mouseY);
    void applyView();

    float distance = 10;
    float xSpeed = 250;  // yaw degrees per axis unit, times 0.01
    float ySpeed = 150;  // pitch degrees per axis unit, times 0.01
    float yMinLimit = -360;
    float yMaxLimit = 360;
    float x = 45;
    float y = 45;

private:
    Quat orgRotation = identityQuat();
    Vec3 orgPosition{0.0f};
    float orgX = 0;
    float orgY = 0;
};

}  // namespace mv
