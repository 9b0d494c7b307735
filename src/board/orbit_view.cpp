#include "board/orbit_view.h"

#include "core/camera.h"
#include "core/object.h"
#include "core/physics.h"

namespace mv {
namespace {

constexpr float kFullTurn = 360.0f;
constexpr float kSpeedScale = 0.01f;

}  // namespace

float ClampAngle(float angle, float min, float max) {
    // Only one turn is taken off: -370 becomes -10, but 800 becomes 440 and is then cut to the
    // upper limit.
    if (angle < -kFullTurn) angle += kFullTurn;
    if (angle > kFullTurn) angle -= kFullTurn;
    return clamp(angle, min, max);
}

void measureView(OrbitView& view, const Transform& eye) {
    if (!view.target) return;
    view.distance = distance(eye.position(), view.target->position());
    const Vec3 euler = eye.eulerAngles();
    // The names cross over: x holds the turn about the vertical axis, which is euler.y.
    view.x = euler.y;
    view.y = euler.x;
}

void dragStart(OrbitView& view, const Camera& camera, const PhysicsEngine& physics, Vec2 at) {
    const std::optional<RaycastHit> hit = physics.raycast(camera.screenPointToRay(at), view.rayLength);
    if (hit && hit->collider && hit->collider->object().tag() == view.wallTag) view.isMoving = true;
}

void dragMove(OrbitView& view, Vec2 movement, Transform& eye) {
    // A movement of 10 at speed 250 turns 25 degrees. Yaw is left unbounded; pitch alone is
    // clamped.
    view.x += view.yawSign * movement.x * view.xSpeed * kSpeedScale;
    view.y -= view.pitchSign * movement.y * view.ySpeed * kSpeedScale;
    view.y = ClampAngle(view.y, view.yMinLimit, view.yMaxLimit);
    applyView(view, eye);
}

OrbitTouch orbitTouch(const Touch& touch, float movementPerPixel) {
    return {touch.fingerId, touch.phase, touch.position, touch.deltaPosition * movementPerPixel};
}

OrbitStepResult orbitStep(OrbitView& view, const OrbitTouch& touch, const Camera* camera,
                          const PhysicsEngine& physics, Transform& eye) {
    const bool own = view.isMoving && touch.fingerId == view.dragFinger;
    switch (touch.phase) {
        case TouchPhase::Began:
            if (view.isMoving || !camera) return OrbitStepResult::none;
            dragStart(view, *camera, physics, touch.at);
            if (!view.isMoving) return OrbitStepResult::none;
            view.dragFinger = touch.fingerId;
            return OrbitStepResult::started;
        case TouchPhase::Moved:
            if (!own) return OrbitStepResult::none;
            dragMove(view, touch.movement, eye);
            return OrbitStepResult::turned;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (!own) return OrbitStepResult::none;
            view.isMoving = false;
            return OrbitStepResult::ended;
        case TouchPhase::Stationary:
            break;
    }
    return OrbitStepResult::none;
}

void applyView(const OrbitView& view, Transform& eye) {
    if (!view.target) return;
    const Quat rotation = fromEuler(Vec3(view.y, view.x, view.roll));
    eye.setRotation(rotation);
    // The camera looks down its own -z, so "behind the target" is +z in the camera's frame.
    eye.setPosition(view.target->position() + rotation * Vec3(0.0f, 0.0f, view.distance));
}

}  // namespace mv
