#include "twoplayer/mp_auto_player_movement.h"

#include <string>

#include "board/cube_level_manager.h"
#include "board/race_rounds.h"
#include "core/audio_source.h"
#include "core/handle_actions.h"
#include "core/object.h"
#include "core/world.h"
#include "game/animation_states.h"
#include "game/keys.h"
#include "twoplayer/cube_rotation_mp.h"
#include "twoplayer/race_round_latch.h"

namespace mv {
namespace {

RacePlayer otherPlayer(RacePlayer player) {
    return player == RacePlayer::one ? RacePlayer::two : RacePlayer::one;
}

bool walking(const Handle<RaceWalker>& walker) {
    const RaceWalker* w = walker.get();
    return w && w->checkTouch;
}

bool reached(const Handle<RaceWalker>& walker) {
    const RaceWalker* w = walker.get();
    return w && w->hasReached;
}

}  // namespace

void MPAutoPlayerMovement::OnEnable() {
    // The race's loaders reset the round keys, so what they hold now is this race's.
    const PreferenceStore& prefs = world().prefs();
    colourCups(Cup1, roundFlags(prefs, RacePlayer::one));
    colourCups(Cup2, roundFlags(prefs, RacePlayer::two));
    setText(Leveltxt, std::to_string(prefs.getInt(keys::Levels)));
}

bool MPAutoPlayerMovement::checkTouch1() const {
    return walking(Player1);
}
bool MPAutoPlayerMovement::checkTouch2() const {
    return walking(Player2);
}
bool MPAutoPlayerMovement::hasReached1() const {
    return reached(Player1);
}
bool MPAutoPlayerMovement::hasReached2() const {
    return reached(Player2);
}

RaceRoundLatch* MPAutoPlayerMovement::latch() const {
    return dynamic_cast<RaceRoundLatch*>(lmgr1.get());
}

const Handle<RaceWalker>& MPAutoPlayerMovement::walkerOf(RacePlayer player) const {
    return player == RacePlayer::one ? Player1 : Player2;
}

bool MPAutoPlayerMovement::roundDecided() const {
    const RaceRoundLatch* l = latch();
    return (l && l->isOnce) || hasReached1() || hasReached2();
}

void MPAutoPlayerMovement::roundWon(RacePlayer winner) {
    RaceWalker* w = walkerOf(winner).get();
    if (RaceWalker* loser = walkerOf(otherPlayer(winner)).get()) stopCharacter(*loser);
    if (RaceRoundLatch* l = latch()) l->isOnce = true;
    if (w) {
        if (AudioSource* voice = w->arc.get()) voice->playOneShot(w->popUpSound);
        if (AudioSource* steps = w->object().getComponent<AudioSource>()) steps->setEnabled(false);
    }
    if (CubeRotationMP* orbits = cameras.get()) orbits->setCameraEnabled(otherPlayer(winner), false);

    PreferenceStore& prefs = world().prefs();
    const int round = countRound(prefs, winner);
    const bool first = winner == RacePlayer::one;
    colourCups(first ? Cup1 : Cup2, roundFlags(prefs, winner));
    if (announceRound(prefs, round, first ? FrameComplete1 : FrameComplete2, WinText, GameOver))
        startRoutine(ReloadLevel());
}

// A member, not a free coroutine: clang 14 cannot build a free one under the sanitizers.
Routine MPAutoPlayerMovement::ReloadLevel() {
    co_await wait(kRoundReloadSeconds);
    leaveRound(world(), {FrameComplete1, FrameComplete2}, std::string(states::P1AnimRev));
}

}  // namespace mv
