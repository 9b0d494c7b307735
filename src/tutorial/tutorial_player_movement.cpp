#include "tutorial/tutorial_player_movement.h"

#include <string>

#include "core/audio_source.h"
#include "core/clip_library.h"
#include "core/handle_actions.h"
#include "core/log.h"
#include "core/material.h"
#include "core/object.h"
#include "core/ui_text.h"
#include "game/animation_states.h"
#include "game/keys.h"
#include "game/puzzle_mode.h"
#include "game/tags.h"
#include "tutorial/tutorial_manager.h"

namespace mv {
namespace {

constexpr std::string_view kBlitzPopupText =
    "Convert tile color ? \n Penalty - 3 extra seconds will be added";
constexpr int kStartTile = 3;
constexpr int kBlockedTile = 4;  // the tile the tutorial converts
constexpr int kConversionStep = 7;
constexpr int kGoalStep = 9;
constexpr float kFadeStep = 0.025f;

WalkerSettings tutorialWalker() {
    WalkerSettings s;
    s.movesKey = {};  // the tutorial counts no moves
    s.gemsKey = {};   // and converts its tile without a gem
    s.stepRule = NeighbourRule::eightWay;
    s.goalRule = NeighbourRule::orthogonal;
    s.stepDelay = 0.0f;
    s.uiBlocksTaps = false;
    s.doubleTap = {.counts = RefusedTaps::every, .delay = 0.0f, .window = std::nullopt, .pauseAfter = 1.0f};
    s.tapMarkLife = 1.0f;
    s.footstepsStopAtArrival = false;
    s.goalSound = false;
    s.goalFade = 0.0f;  // it rises without fading
    return s;
}

}  // namespace

TutorialPlayerMovement::TutorialPlayerMovement() : CharacterWalker(tutorialWalker()) {
    Offset = Vec3(0.0f);  // the tap mark lies on the tile
    board.boardRow = 1;   // the tutorial's cube is always the smallest
    board.goalTag = tags::Objective;
}

// ---- enabling and the first frame ----

void TutorialPlayerMovement::Enabling() {
    PreferenceStore& prefs = world().prefs();
    prefs.setInt(keys::CurrentLevel, 1);
    if (isBlitz(prefs))
        if (Object* message = firstChild(firstChild(ObstaclePopup.get())))
            if (Text* text = message->getComponent<Text>()) text->text = std::string(kBlitzPopupText);
}

void TutorialPlayerMovement::Start() {
    world().prefs().setInt(keys::CurrentIndex, kStartTile);
    yAxis = transform().position().y;
    alpha = 0.0f;
    if (Material* look = PlayerMat.get()) look->color.a = 0.0f;
}

// ---- every frame ----

void TutorialPlayerMovement::Update() {
    if (!isVisible) fadeIn();
    CharacterWalker::Update();
}

void TutorialPlayerMovement::fadeIn() {
    // Added up in float as the figure's alpha is, so the fade ends on the 41st frame, not the 40th.
    alpha += kFadeStep;
    if (Material* look = PlayerMat.get()) look->color.a = std::min(alpha, 1.0f);
    if (alpha < 1.0f) return;
    // Set before the bulb is started, so `Update` stops calling the fade and the first bulb is
    // started just once.
    isVisible = true;
    setShown(animBg, false);
    if (TutorialManager* manager = tmgr.get()) startRoutine(manager->EnableBulb());
}

// ---- taps ----

bool TutorialPlayerMovement::goalOpen() const {
    // The manager stores 9 in `OnYesClick` and in `EnableTap4`; at any other step the goal stays
    // shut.
    return world().prefs().getInt(keys::Tutorial) == kGoalStep;
}

bool TutorialPlayerMovement::popupOffered(int t) const {
    // Step 7 is stored when the second walk ends, and `isTapped` is never cleared here, so the
    // popup is offered once per scene.
    return t == kBlockedTile && world().prefs().getInt(keys::Tutorial) == kConversionStep && !isTapped;
}

void TutorialPlayerMovement::popupOpened(bool /*conversion*/) {
    isTapped = true;
    playState(TapText3, states::TutorialAnimRev);
    beep();
    const TutorialManager* manager = tmgr.get();
    // A snapshot to compare with later, since the count runs for the whole scene and is not reset.
    answersAtOpen = manager ? manager->yesAnswers() : 0;
}

void TutorialPlayerMovement::pauseDue() {
    setShown(TapText3, false);
}

bool TutorialPlayerMovement::popupUnanswered() const {
    const TutorialManager* manager = tmgr.get();
    // If the count was 0 at opening and is now 1, Yes was pressed and this returns false. Without
    // a manager no answer can be seen, so the popup counts as unanswered.
    return !manager || manager->yesAnswers() == answersAtOpen;
}

// ---- arrivals ----

void TutorialPlayerMovement::stepArrived() {
    PreferenceStore& prefs = world().prefs();
    TutorialManager* manager = tmgr.get();
    if (isGameOver) {
        // From here on the walker raises the figure every frame, without a fade.
        setShown(Tap4, false);
        playState(TapTxt, states::TutorialAnimRev);
        startRoutine(ShowGameOver());
    } else if (walkedTwice) {
        prefs.setInt(keys::Tutorial, 8);
        if (manager) {
            startRoutine(manager->DisableLastTap());
            manager->EnableTap4();
        }
    } else if (isOnce) {
        prefs.setInt(keys::Tutorial, 7);
        if (manager) {
            startRoutine(manager->DisableTap2());
            startRoutine(manager->EnableBulb());
        }
        walkedTwice = true;
    } else {
        world().log().debug("enable swipe");
        prefs.setInt(keys::Tutorial, 5);
        if (manager) {
            startRoutine(manager->DisableTap());
            startRoutine(manager->EnableSwipe2());
        }
        isOnce = true;
    }
}

Routine TutorialPlayerMovement::ShowGameOver() {
    // Keeps the end panel away for two seconds while the figure rises.
    co_await wait(2.0f);
    setShown(GameOver, true);
    playState(GameOver, clips::kFadeIn);
}

void TutorialPlayerMovement::beep() {
    if (soundOn())
        if (AudioSource* voice = arc.get()) voice->playOneShot(Beep);
}

}  // namespace mv
