#include "board/auto_player_movement.h"

namespace mv {

Routine AutoPlayerMovement::Updatescore() {
    co_await wait(2.0f);
}
void AutoPlayerMovement::UnlockAchievement(int) {}
Routine AutoPlayerMovement::UpdateScore() {
    co_return;
}
Routine AutoPlayerMovement::UpdateLevel() {
    co_return;
}
void AutoPlayerMovement::Enabling() {}
bool AutoPlayerMovement::takesTaps() const {
    return true;
}
bool AutoPlayerMovement::goalCounts() const {
    return true;
}
void AutoPlayerMovement::goalArrived() {}
bool AutoPlayerMovement::timeIsUp() const {
    return false;
}

}  // namespace mv
