/*
 * Circles a camera around a target while a finger drags, and can put it back to its first view.
 * Start measures and applies the view, then stores its angles and pose; ResetCube depends on those
 * stored values. Update follows the view's finger: a press goes to dragStart, later moves to
 * dragMove, and isMoving carries the drag from one frame to the next.
 */
#include "board/cube_rotation.h"

#include "board/finger_input.h"
#include "core/camera.h"
#include "core/input.h"
#include "core/object.h"
#include "core/physics.h"
#include "core/world.h"
#include "game/keys.h"

namespace mv {
namespace {

// The first finger moves the pointer axes; another finger moves by its own touch, in the same units.
Vec2 movementOf(const Input& input, const Touch& touch, int finger) {
    if (finger == 0) return {input.axis("Mouse X"), input.axis("Mouse Y")};
    return touch.deltaPosition * Input::kAxisPerPixel;
}

}  // namespace

void CubeRotation::Start() {
    // Without a target the stored pose keeps its defaults: identity rotation, the origin and zero
    // angles.
    if (!view.target) return;
    measureView(view, transform());
    if (Rigidbody* body = object().getComponent<Rigidbody>()) body->freezeRotation = true;
    const Input& input = world().input();
    dragMove(view, {input.axis("Mouse X"), input.axis("Mouse Y")}, transform());
    // The angles are stored after dragMove and the pose after applyView, so both describe the same
    // finished view.
    orgX = view.x;
    orgY = view.y;
    applyView(view, transform());
    orgRotation = transform().rotation();
    orgPosition = transform().position();
}

bool CubeRotation::gateClosed() const {
    if (world().input().isPointerOverUI()) return true;
    // With no menu set, only the pointer test above can close the gate.
    return mi && (mi->isMenuOpen || mi->islevelUIOpen);
}

void CubeRotation::Update() {
    const Input& input = world().input();
    const Touch* touch = fingerTouch(input, view.finger);
    const bool ended =
        (touch && touch->phase == TouchPhase::Ended) || (view.finger == 0 && input.pointerUp(0));
    // A lifted finger ends its drag wherever it lifts and whatever is open: otherwise the next swipe on
    // the cube would orbit as well.
    if (view.isMoving && ended) view.isMoving = false;
    if (gateClosed() || !touch) return;

    if (touch->phase == TouchPhase::Began) {
        if (startOverUiRefused() && input.isTouchOverUI(touch->fingerId)) return;
        if (const Camera* camera = object().getComponent<Camera>()) {
            const bool wasMoving = view.isMoving;
            // Cleared first so that a set flag after dragStart can only come from this press; a
            // press that starts nothing gets the old flag back.
            view.isMoving = false;
            dragStart(view, *camera, world().physics(), touch->position);
            if (view.isMoving)
                dragStarted();
            else
                view.isMoving = wasMoving;
        }
    }
    if (touch->phase == TouchPhase::Moved && view.isMoving)
        dragMove(view, movementOf(input, *touch, view.finger), transform());
}

void CubeRotation::ResetCube() {
    if (resetClicks() && world().prefs().getInt(keys::IsSound) <= 0 && arc) arc->playOneShot(buttonSound);
    transform().setRotation(orgRotation);
    transform().setPosition(orgPosition);
    // The angles go back with the pose, or the next drag would carry on from those held before the
    // reset.
    view.x = orgX;
    view.y = orgY;
}

}  // namespace mv
