#include "board/cube_rotation.h"

#include "board/finger_input.h"
#include "core/camera.h"
#include "core/input.h"
#include "core/object.h"
#include "core/physics.h"
#include "core/world.h"
#include "game/keys.h"

namespace mv {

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
    const Camera* camera = object().getComponent<Camera>();
    const Touch* placed = fingerTouch(input, view.finger);
    const bool closed = gateClosed();
    for (const Touch& touch : input.touches()) {
        const bool lift = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // A lifted finger ends its drag wherever it lifts and whatever is open: otherwise the next swipe on
        // the cube would orbit as well.
        if (closed && !lift) continue;
        // Only the touch at the view's place in the list starts a drag; the drag then follows its finger.
        if (touch.phase == TouchPhase::Began &&
            (&touch != placed || (startOverUiRefused() && input.isTouchOverUI(touch.fingerId))))
            continue;
        // The pointer axes move by the same units per pixel as the touch.
        const OrbitTouch step = orbitTouch(touch, Input::kAxisPerPixel);
        if (orbitStep(view, step, camera, world().physics(), transform()) == OrbitStepResult::started)
            dragStarted();
    }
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
