#include "flatboard/tutorial2_player_movement.h"

#include "core/handle_actions.h"
#include "core/object.h"
#include "flatboard/tutorial2_manager.h"
#include "game/keys.h"
#include "game/tags.h"

namespace mv {
namespace {

constexpr int kStartTile = 3;

bool anyTile(const Object&) {
    return true;  // the script switches on only the tile to walk to
}

WalkerSettings tutorial2Walker() {
    WalkerSettings s;
    s.movesKey = {};
    s.stepRule = NeighbourRule::eightWay;
    s.goalRule = NeighbourRule::orthogonal;
    s.stepDelay = 0.0f;
    s.uiBlocksTaps = false;  // taps go on while the popup is open
    s.doubleTap.counts = RefusedTaps::none;
    s.tapMarkLife = 1.0f;
    s.footstepsStopAtArrival = false;
    s.goalRise = 0.0f;
    s.goalFade = 0.0f;
    return s;
}

}  // namespace

Tutorial2PlayerMovement::Tutorial2PlayerMovement() : CharacterWalker(tutorial2Walker()) {
    duration = 20;
    board.boardRow = 1;
    board.walkable = anyTile;
    board.goalTag = tags::Objective;
}

void Tutorial2PlayerMovement::Enabling() {
    world().prefs().setInt(keys::CurrentLevel, 1);
}

void Tutorial2PlayerMovement::Start() {
    world().prefs().setInt(keys::CurrentIndex, kStartTile);
    // Entered from a paused level, the tutorial would otherwise never count a hold nor turn a plane.
    world().setTimeScale(1.0f);
}

// ---- every frame ----

void Tutorial2PlayerMovement::Update() {
    // A release does not end a hold: a quick press on the obstacle opens the popup when the count is up.
    if (!isGamePlay && !isGameOver && hold_.countDown(world().deltaTime())) {
        isGamePlay = true;
        setShown(ObsPopup, true);
        world().setTimeScale(0.0f);
    }
    CharacterWalker::Update();
    if (isHit && !isGamePlay && !isGameOver && heldPoint(world().input())) hold_.aim(world());
}

// ---- steps and arrivals ----

void Tutorial2PlayerMovement::stepStarted(bool goal) {
    if (!goal) return;
    walkedTwice = true;
    hold_.clear();
}

void Tutorial2PlayerMovement::stepArrived() {
    Tutorial2Manager* manager = tmgr.get();
    if (walkedTwice) {
        if (manager) manager->EnableTap5();
    } else if (isOnce) {
        if (manager) manager->EnableTap4();
        walkedTwice = true;
    } else {
        if (manager) manager->EnableTap2();
        isHit = true;
        isOnce = true;
    }
    if (isGameOver) setShown(GameOver, true);
}

// ---- the popup ----

void Tutorial2PlayerMovement::answerPopup() {
    isGamePlay = false;
    hold_.clear();
    world().setTimeScale(1.0f);
}

void Tutorial2PlayerMovement::OnYesClick() {
    answerPopup();
    if (Object* obstacle = hold_.obstacle().get()) world().destroy(*obstacle);
    if (Tutorial2Manager* manager = tmgr.get()) manager->EnableTap3();
    setShown(ObsPopup, false);
}

void Tutorial2PlayerMovement::OnNoClick() {
    answerPopup();
    setShown(ObsPopup, false);
}

}  // namespace mv
