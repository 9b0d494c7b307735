#include "flatboard/obstacle_hold.h"

#include "core/camera.h"
#include "core/input.h"
#include "core/object.h"
#include "core/physics.h"
#include "core/world.h"
#include "game/layers.h"

namespace mv {

std::optional<Vec2> heldPoint(const Input& input) {
    if (input.pointerHeld(0)) return input.pointerPosition();
    if (input.touchCount() == 0) return std::nullopt;
    const Touch& first = input.touch(0);
    if (first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled) return std::nullopt;
    return first.position;
}

bool liftedNow(const Input& input) {
    if (input.pointerUp(0)) return true;
    if (input.touchCount() == 0) return false;
    const TouchPhase phase = input.touch(0).phase;
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

void ObstacleHold::aim(World& world) {
    const std::optional<Vec2> at = heldPoint(world.input());
    if (!at) return;
    const Camera* camera = world.mainCamera();
    std::optional<RaycastHit> hit;
    if (camera) hit = world.physics().raycast(camera->screenPointToRay(*at));
    if (hit && hit->object().layer() == layers::ObstacleLayer) {
        obstacle_ = hit->object().handle();
        isTapped_ = true;
        return;
    }
    clear();
}

bool ObstacleHold::countDown(float frameTime) {
    if (!isTapped_) return false;
    const HoldCountdown count = countDownHold(timer_, frameTime);
    timer_ = count.left;
    return count.opensPopup;
}

void ObstacleHold::clear() {
    timer_ = kHoldTime;
    isTapped_ = false;
}

}  // namespace mv
