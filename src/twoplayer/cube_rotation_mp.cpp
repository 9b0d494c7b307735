#include "twoplayer/cube_rotation_mp.h"

#include "core/input.h"
#include "core/world.h"
#include "game/tags.h"
#include "twoplayer/race_routing.h"

namespace mv {
namespace {

void measure(OrbitView& view, const Handle<Transform>& target, const Handle<Camera>& eye, int rayLength) {
    view.target = target;
    view.rayLength = static_cast<float>(rayLength);
    if (eye) measureView(view, eye->transform());
}

void step(OrbitView& view, const Handle<Camera>& eye, const OrbitTouch& touch, const PhysicsEngine& physics) {
    Camera* camera = eye.get();
    if (!camera) {
        view.isMoving = false;  // nothing left to turn
        return;
    }
    orbitStep(view, touch, camera, physics, camera->transform());
}

}  // namespace

CubeRotationMP::CubeRotationMP() {
    for (OrbitView* view : {&main_, &second_}) {
        view->xSpeed = 200;
        view->ySpeed = 100;
        view->yMinLimit = -360;
        view->yMaxLimit = 360;
    }
    main_.wallTag = tags::Wall;
    second_.wallTag = tags::Wall1;
    second_.yawSign = -1;
    second_.pitchSign = -1;
    second_.roll = 180;
}

void CubeRotationMP::Start() {
    measure(main_, target, mainCam, lm);
    measure(second_, starget, secCam, lm);
}

void CubeRotationMP::Update() {
    const int width = world().screen().width;
    for (const Touch& touch : world().input().touches()) {
        const OrbitTouch moved = orbitTouch(touch);
        const bool lift = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // Presses and moves go to the camera of the half the touch is on in this frame; a lift ends its
        // finger's drag on either camera, wherever it lifts.
        const bool right = cameraPlayerAt(touch.position.x, width) == RacePlayer::two;
        if (secondOn_ && (right || lift)) step(second_, secCam, moved, world().physics());
        if (mainOn_ && (!right || lift)) step(main_, mainCam, moved, world().physics());
    }
}

void CubeRotationMP::OnDisable() {
    main_.isMoving = false;
    second_.isMoving = false;
}

void CubeRotationMP::setCameraEnabled(RacePlayer player, bool on) {
    const bool first = player == RacePlayer::one;
    (first ? mainOn_ : secondOn_) = on;
    if (!on) (first ? main_ : second_).isMoving = false;
}

bool CubeRotationMP::cameraEnabled(RacePlayer player) const {
    return player == RacePlayer::one ? mainOn_ : secondOn_;
}

}  // namespace mv
