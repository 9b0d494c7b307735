/*
 * Measures the offset from player once in Start, then reapplies it in each LateUpdate.
 */
#include "board/camera_follow.h"

namespace mv {

void CameraFollow::Start() {
    if (player) offset = transform().position() - player->transform().position();
}

void CameraFollow::LateUpdate() {
    if (player) transform().setPosition(player->transform().position() + offset);
}

}  // namespace mv
