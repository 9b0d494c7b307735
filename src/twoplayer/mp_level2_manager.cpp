#include "twoplayer/mp_level2_manager.h"

#include <climits>
#include <string>

#include "core/animator.h"
#include "core/audio_source.h"
#include "core/clip_library.h"
#include "core/handle_actions.h"
#include "game/keys.h"
#include "game/scene_names.h"

namespace mv {
namespace {

constexpr float kSeriesGemPeriod = 900.0f;
constexpr float kTurnLockSeconds = 1.0f;

}  // namespace

MPLevel2Manager::MPLevel2Manager()
    : CubeLevelManager(CubeSceneSettings{
          .scene = scenes::Level2,
          .row = 2,
          .hasTips = false,
          .gemHintMaxLevel = INT_MAX,  // on every level of the series
          .gemTileCount = 16,
          .gemAvoidsGoal = true,
          .showGemsAtStart = false,
          .searchGroupsInHotseat = true,
          .recordTextInHotseat = true,
          .timeoutLog = {},
          .yourRecordUnit = " s",
          .records = &WorldRecordTable::series(),
          .series = &PlayedSeriesMap,
          .blueCounts = &BlueCountTable::series(),
          .handlerClicks = false,
          .blitzCaption = false,
          .secondsUnit = " s",
          .conversionSeconds = 0.0f,  // the countdown gives no time back and takes none
          .shareGate = kRaceShareGate,
          .gemPeriod = kSeriesGemPeriod,
          .gemCapped = false,
          .gemHintForSpenders = true,
          .fadeStep = 0.01f,  // about 100 frames
          .dialogHoldsSwipes = false,
          .timeOutHoldsSwipes = false,
          .backInRealTime = true,  // the time-up pauses the game, and Back must still leave
      }) {
    crystalTimer = kSeriesGemPeriod;
    board.swipe.turnLockSeconds = kTurnLockSeconds;
    decoder.shared.soundFollowsSetting = false;
}

void MPLevel2Manager::OnEnable() {
    CubeLevelManager::OnEnable();
    // The clock starts full.
    gameTimer = currentTime;
    if (mode() == PuzzleMode::Blitz)
        setText(secLabel, clockText(blitzCountdown(gameTimer, currentTime).shown));
    setShown(SpawnEffect, true);
}

void MPLevel2Manager::runClock() {
    const MenuInputs* menu = mi.get();
    // An open dialog does not hold the countdown; the in-level menu does.
    if (mode() != PuzzleMode::Blitz || characterArrived(board) || !menu || menu->isMenuOpen ||
        !menu->StartTimer || isGameOver)
        return;
    PreferenceStore& prefs = world().prefs();
    gameTimer -= world().deltaTime();
    const BlitzCountdown clock = blitzCountdown(gameTimer, currentTime);
    setText(secLabel, clockText(clock.shown));
    prefs.setInt(keys::Time, clock.elapsed);
    if (clock.warning)
        if (Animator* warning = TimeObj ? TimeObj->getComponent<Animator>() : nullptr)
            warning->setEnabled(true);
    if (!clock.timeUp) return;
    gameTimer = 0.0f;
    playAlways(popUpSound);
    startRoutine(DisableTime());
    setShown(GameOver, true);
    playState(GameOver, clips::kFadeIn);
    stopOrbit();
    Updatescore();
    // The time-up ends the level for the character too: a walk onto the goal wins nothing after it.
    isGameOver = true;
}

void MPLevel2Manager::Updatescore() {
    const PreferenceStore& prefs = world().prefs();
    setText(YourRecord, std::to_string(prefs.getInt(keys::Time)) + " s");
    setText(WorldRecord, std::to_string(static_cast<int>(currentTime)) + " s");
}

void MPLevel2Manager::StartYesClick() {
    CubeLevelManager::StartYesClick();
    setShown(SpawnEffect, true);
}

void MPLevel2Manager::StartNoClick() {
    CubeLevelManager::StartNoClick();
    setShown(SpawnEffect, true);
}

void MPLevel2Manager::OnBackClick(Handle<Image> HomeBtn) {
    playAlways(ButtonClick);
    backToMenu(HomeBtn);
}

void MPLevel2Manager::playAlways(const AudioClip& clip) {
    if (AudioSource* source = decoder.shared.arc.get()) source->playOneShot(clip);
}

}  // namespace mv
