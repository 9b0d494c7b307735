#include "board/cube_rotation.h"

#include "core/camera.h"
#include "core/input.h"
#include "core/object.h"
#include "core/physics.h"
#include "core/world.h"
#include "game/keys.h"

namespace mv {
namespace {

constexpr float kFullTurn = 360.0f;
constexpr float kAxisDegrees = 0.01f;

}  // namespace

float ClampAngle(float angle, float min, float max) {
    if (angle < -kFullTurn) angle += kFullTurn;
    if (angle > kFullTurn) angle -= kFullTurn;
    return clamp(angle, min, max);
}

void CubeRotation::Start() {
    if (!target) return;
    distance = mv::distance(transform().position(), target->position());
    const Vec3 euler = transform().eulerAngles();
    x = euler.y;
    y = euler.x;
    if (Rigidbody* body = object().getComponent<Rigidbody>()) body->freezeRotation = true;
    const Input& input = world().input();
    dragMove(input.axis("Mouse X"), input.axis("Mouse Y"));
    orgX = x;
    orgY = y;
    applyView();
    orgRotation = transform().rotation();
    orgPosition = transform().position();
}

bool CubeRotation::gateClosed() const {
    if (world().input().isPointerOverUI()) return true;
    return mi && (mi->isMenuOpen || mi->islevelUIOpen);
}

void CubeRotation::Update() {
    const Input& input = world().input();
    const bool anyTouch = input.touchCount() > 0;
    // A lifted finger ends its drag wherever it lifts and whatever is open: otherwise the next swipe on
    // the cube would orbit as well.
    if (isMoving && ((anyTouch && input.touch(0).phase == TouchPhase::Ended) || input.pointerUp(0)))
        isMoving = false;
    if (gateClosed() || !anyTouch) return;

    const Touch& first = input.touch(0);
    if (first.phase == TouchPhase::Began) {
        if (input.isTouchOverUI(first.fingerId)) return;
        dragStart(first);
    }
    if (first.phase == TouchPhase::Moved && isMoving) dragMove(input.axis("Mouse X"), input.axis("Mouse Y"));
}

void CubeRotation::dragStart(const Touch& touch) {
    const Camera* camera = object().getComponent<Camera>();
    if (!camera) return;
    const std::optional<RaycastHit> hit = world().physics().raycast(camera->screenPointToRay(touch.position));
    if (hit && hit->collider && hit->collider->object().tag() == tags::Wall) isMoving = true;
}

void CubeRotation::dragMove(float mouseX, float mouseY) {
    x += mouseX * xSpeed * kAxisDegrees;
    y -= mouseY * ySpeed * kAxisDegrees;
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    applyView();
}

void CubeRotation::applyView() {
    if (!target) return;
    const Quat rotation = fromEuler(Vec3(y, x, 0.0f));
    transform().setRotation(rotation);
    // The camera looks down its own -z, so "behind the target" is +z in the camera's frame.
    transform().setPosition(target->position() + rotation * Vec3(0.0f, 0.0f, distance));
}

void CubeRotation::ResetCube() {
    if (world().prefs().getInt(keys::IsSound) <= 0 && arc) arc->playOneShot(buttonSound);
    transform().setRotation(orgRotation);
    transform().setPosition(orgPosition);
    x = orgX;
    y = orgY;
}

}  // namespace mv
