#include "board/character_walker.h"

#include "board/swipe_decoder.h"
#include "core/world.h"

namespace mv {

void CharacterWalker::OnEnable() {
    Enabling();
}
void CharacterWalker::Update() {}
SwipeDecoder* CharacterWalker::levelManager() const {
    return nullptr;
}
bool CharacterWalker::soundOn() const {
    return world().prefs().getInt(keys::IsSound) <= 0;
}

Routine CharacterWalker::EnableRecordUI() {
    co_await wait(7.0f);
}
Routine CharacterWalker::EnableVibrate() {
    co_await wait(0.2f);
}
Routine CharacterWalker::DisableIncorrectMove() {
    co_await wait(0.75f);
}

}  // namespace mv
