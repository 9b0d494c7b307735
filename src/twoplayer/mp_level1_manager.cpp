#include "twoplayer/mp_level1_manager.h"

#include <initializer_list>
#include <optional>

#include "board/finger_input.h"
#include "core/audio_source.h"
#include "core/handle_actions.h"
#include "game/keys.h"
#include "game/scene_names.h"
#include "twoplayer/race_routing.h"

namespace mv {
namespace {

constexpr float kFadeStep = 0.01f;        // alpha per frame: both characters fade in over about 100 frames
constexpr float kTurnLockSeconds = 1.0f;  // a race board waits longer between turns than a level's

}  // namespace

MPLevel1Manager::MPLevel1Manager()
    : CubeLevelManager(CubeSceneSettings{
          .scene = scenes::Multiplayer,
          .timeoutLog = {},
          .yourRecordUnit = " s",
          .records = &WorldRecordTable::series(),
          .series = &SeriesSceneMap,
          .blueCounts = &BlueCountTable::race(),
          .groupsFromScene = true,
          .oneGemInScene = false,  // each board gets its own gem
          .handlerClicks = false,
          .blitzCaption = false,
          .secondsUnit = " s",
          .conversionSeconds = 0.0f,  // the race has no clock
          .shareGate = kRaceShareGate,
      }) {
    decoder.shared.movesKey = keys::MPMoves;  // one counter for both players
    board.gemKey = keys::Gems1;
    board2.gemKey = keys::Gems2;
    board2.swipe.faceTags = kSecondBoardFaceTags;
    board2.swipe.tileKey = keys::MPCurrentIndex;
    const RacePlayer players[] = {RacePlayer::one, RacePlayer::two};
    for (int which = 0; which < 2; ++which) {
        SwipeBoard& swipe = boardPlay(which)->swipe;
        swipe.turnLockSeconds = kTurnLockSeconds;
        // A touch belongs to the player on whose half of the screen it begins; the line is nobody's.
        swipe.takes = [this, player = players[which]](Vec2 at) {
            return boardPlayerAt(at.x, world().screen().width) == player;
        };
    }
}

CubeBoardPlay* MPLevel1Manager::boardPlay(int which) {
    if (which == 0) return &board;
    if (which == 1) return &board2;
    return nullptr;
}

void MPLevel1Manager::OnEnable() {
    world().input().setMultiTouchEnabled(true);
    PreferenceStore& prefs = world().prefs();
    prefs.setInt(keys::CurrentLevel, 1);
    prefs.setInt(keys::Levels, 1);
    world().setTimeScale(1.0f);
    CubeLevelManager::OnEnable();
    isGameStarted = true;
    showSpawnEffects();
}

void MPLevel1Manager::Update() {
    if (!isGameStarted) return;
    // The race's characters play from the start; only their fade-in is kept here.
    if (fadeStep(kFadeStep)) setShown(HUD, true);
    if (!isVisible) return;
    for (CubeBoardPlay* play : {&board, &board2})
        if (boardFree(*play)) takeFinger(*play);
}

bool MPLevel1Manager::boardFree(const CubeBoardPlay& play) {
    return !play.swipe.canMove && !characterWalking(play) && !characterArrived(play);
}

void MPLevel1Manager::takeFinger(CubeBoardPlay& play) {
    const Input& input = world().input();
    SwipeBoard& swipe = play.swipe;
    const std::optional<int> before = swipe.finger;
    const FingerFrame frame = followFinger(input, swipe.finger, swipe.takes);
    const std::optional<int> finger = frame.lift ? before : swipe.finger;
    if (!finger) return;
    // Only this finger's own over-UI test: one player's finger on a popup does not hold the other's board.
    // A press on the interface binds nothing; a lift always ends the press, wherever it happens.
    if (!frame.lift && overUi(input, FingerDown{*finger, frame.at, input.touchCount() == 0})) {
        if (finger != before) swipe.finger.reset();
        return;
    }
    decoder.decodeSwipe(swipe, frame);
}

// ---- popups of player 2 ----

void MPLevel1Manager::OnYesMPClick() {
    answerConversion(board2, true);
}

void MPLevel1Manager::OnNoMPClick() {
    answerConversion(board2, false);
}

void MPLevel1Manager::OnCrystalYesClickMP(Handle<Image> YesBtn) {
    answerNoGem(board2, YesBtn);
}

// ---- panels and navigation ----

void MPLevel1Manager::StartYesClick() {
    CubeLevelManager::StartYesClick();
    showSpawnEffects();
}

void MPLevel1Manager::StartNoClick() {
    CubeLevelManager::StartNoClick();
    showSpawnEffects();
}

void MPLevel1Manager::OnNextClick(Handle<Image> /*NextBtn*/) {
    loadNext();
}

void MPLevel1Manager::OnRestartClick(Handle<Image> /*RetryBtn*/) {
    loadRestart();
}

void MPLevel1Manager::OnBackClick(Handle<Image> /*HomeBtn*/) {
    // Two players hear the click whatever the sound setting says.
    if (AudioSource* source = decoder.shared.arc.get()) source->playOneShot(ButtonClick);
    leaveFor(scenes::Menu);
}

void MPLevel1Manager::showSpawnEffects() {
    setShown(SpawnEffect1, true);
    setShown(SpawnEffect2, true);
}

}  // namespace mv
