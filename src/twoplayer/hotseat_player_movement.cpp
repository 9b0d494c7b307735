#include "twoplayer/hotseat_player_movement.h"

#include <string>

#include "core/audio_source.h"
#include "core/clip_library.h"
#include "core/handle_actions.h"
#include "core/material.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "game/keys.h"
#include "game/tags.h"
#include "twoplayer/hotseat_manager.h"

namespace mv {
namespace {

constexpr float kFadeStep = 0.01f;  // alpha per frame

}  // namespace

WalkerSettings hotseatWalkerSettings() {
    WalkerSettings s;
    s.movesKey = keys::Moves;
    s.stepCount = StepCount::downAtRequest;
    s.gemsKey = keys::Gems;
    s.stepRule = NeighbourRule::orthogonal;
    s.goalRule = NeighbourRule::orthogonal;
    s.stepDelay = 0.1f;
    s.doubleTap = {.counts = RefusedTaps::every,
                   .delay = 0.0f,
                   .window = std::nullopt,
                   .pauseAfter = 0.5f,
                   .waitsForTurn = false};
    s.tapMarkLife = 1.0f;
    s.footstepsStopAtArrival = false;
    s.oneShotsFollowSound = false;
    s.footstepsKey = keys::Sound;
    s.goalRise = 0.0f;
    s.goalFade = 0.0f;
    s.captionPrefix = "";
    return s;
}

WalkerBoard hotseatWalkerBoard(HotseatSide side, Handle<CubeLevelManager> manager) {
    WalkerBoard b;
    b.boardRow = 3;
    b.tileKey = side == HotseatSide::white ? keys::PCurrentIndex : keys::ACurrentIndex;
    b.goalTag = tags::Objective;
    b.manager = manager;
    b.play = 0;
    return b;
}

HotseatPlayerMovement::HotseatPlayerMovement(HotseatSide side)
    : CharacterWalker(hotseatWalkerSettings()), side_(side) {}

void HotseatPlayerMovement::Start() {
    if (Material* look = PlayerMat.get()) look->color.a = 0.0f;
}

void HotseatPlayerMovement::Enabling() {
    world().prefs().setInt(keys::Moves, kTurnSteps);
}

void HotseatPlayerMovement::Update() {
    fadeIn();
    const HotseatManager* manager = hm.get();
    if (manager && manager->isGameStarted) CharacterWalker::Update();
}

void HotseatPlayerMovement::fadeIn() {
    const HotseatManager* manager = hm.get();
    if (!manager || !manager->isTutOver || isVisible) return;
    Material* look = PlayerMat.get();
    if (look) look->color.a += kFadeStep;
    if (!look || look->color.a >= 1.0f) {
        isVisible = true;
        setShown(HUD, true);
    }
}

bool HotseatPlayerMovement::tapsHeld() const {
    const HotseatManager* manager = hm.get();
    return !manager || !manager->stepsOpenFor(side_) || world().prefs().getInt(keys::Moves) < 1;
}

bool HotseatPlayerMovement::levelLost() const {
    const HotseatManager* manager = hm.get();
    return manager && manager->matchOver() && !hasReached;
}

// A step asked for in the frames before the turn passed is dropped, spent, rather than walked in the other
// side's turn.
BoardLock HotseatPlayerMovement::boardLock() const {
    const HotseatManager* manager = hm.get();
    if (manager && !manager->stepsStartFor(side_)) return BoardLock::turning;
    return CharacterWalker::boardLock();
}

void HotseatPlayerMovement::stepSpent() {
    setText(Moves1, std::to_string(moves));
    setText(Moves2, std::to_string(moves));
}

void HotseatPlayerMovement::popupOpened(bool conversion) {
    playState(firstChild(conversion ? ObstaclePopup : CrystalPopup), clips::kFadeIn);
    if (!conversion) return;
    HotseatManager* manager = hm.get();
    if (!manager) return;
    answersAtOpen_ = manager->board.popupAnswers;
}

bool HotseatPlayerMovement::popupUnanswered() const {
    const HotseatManager* manager = hm.get();
    return manager && !manager->matchOver() && manager->board.popupAnswers == answersAtOpen_;
}

void HotseatPlayerMovement::goalArrived() {
    stopFootsteps();
    setShown(GameOver, true);
    playState(firstChild(GameOver), clips::kFadeIn);
    setText(WinnerText, goalWinnerText(side_));
    if (side_ == HotseatSide::white && world().prefs().getInt(keys::Ach7) <= 0)
        world().prefs().setInt(keys::Ach7, 1);
    if (HotseatManager* manager = hm.get()) manager->goalReached(side_);
}

void HotseatPlayerMovement::stepArrived() {
    HotseatManager* manager = hm.get();
    if (manager && world().prefs().getInt(keys::Moves) <= 0 && manager->isSwipedOnce()) manager->SwitchTurn();
}

}  // namespace mv
