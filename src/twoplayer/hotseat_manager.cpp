#include "twoplayer/hotseat_manager.h"

#include <string>

#include "board/box_cube_anim.h"
#include "board/level_rules.h"
#include "board/walk_script.h"
#include "core/animator.h"
#include "core/audio_source.h"
#include "core/clip_library.h"
#include "core/handle_actions.h"
#include "core/material.h"
#include "game/blue_count_table.h"
#include "game/cube_size_table.h"
#include "game/keys.h"
#include "game/scene_names.h"
#include "game/tags.h"
#include "twoplayer/hotseat_player_movement.h"

namespace mv {
namespace {

constexpr int kBoardRow = 3;  // the cube-size row of N = 5
constexpr float kPageFade = 0.5f;
constexpr float kStartDelay = 4.0f;
constexpr float kBannerSeconds = 2.0f;
constexpr float kMoveCheckDelay = 1.0f;
constexpr float kTurnLockSeconds = 1.0f;
constexpr float kNoMovesShowsAfter = 0.1f;
constexpr float kNoMovesSeconds = 1.0f;
constexpr float kTimeOutPause = 0.5f;
constexpr float kWarningSeconds = 10.0f;
constexpr int kGemTiles = 16;  // tiles 1..16, which never hold the goal
const Vec3 kGemLift{0.0f, 2.0f, 0.0f};

void enableAnimatorOf(const Handle<Object>& object, bool enabled) {
    if (!object) return;
    if (Animator* animator = object->getComponent<Animator>()) animator->setEnabled(enabled);
}

void switchWalker(const Handle<HotseatPlayerMovement>& walker, bool enabled) {
    if (HotseatPlayerMovement* w = walker.get()) w->setEnabled(enabled);
}

}  // namespace

HotseatManager::HotseatManager()
    : CubeLevelManager(CubeSceneSettings{
          .scene = scenes::Hotseat,
          .row = kBoardRow,
          .hasTips = false,
          .blueCounts = &BlueCountTable::hotSeat(),
          .handlerClicks = false,
          .shareGate = kHotseatShareGate,
          .drawLevel = BlueCountTable::hotSeat().firstLevel,
          .popupFadeSeconds = 0.5f,
      }) {
    gameTimer = kMatchSeconds;
    board.swipe.turnLockSeconds = kTurnLockSeconds;
    board.swipe.tileKey = tileKeyOf(turns.onTurn());
    decoder.rules.refusesBottomLayer = false;
    decoder.rules.pressHidesNotice = true;
    decoder.rules.noticeSlides = false;
    decoder.shared.soundFollowsSetting = false;
    decoder.rules.planeTurn = [this](SwipeBoard& swipe, int plane, bool isReverse) {
        answerPlaneTurn(swipe, plane, isReverse);
    };
}

std::string_view HotseatManager::tileKeyOf(HotseatSide side) const {
    return side == HotseatSide::white ? keys::PCurrentIndex : keys::ACurrentIndex;
}

// ---- when enabled, and before the first frame ----

void HotseatManager::OnEnable() {
    PreferenceStore& prefs = world().prefs();
    prefs.setInt(keys::isHotseat, 1);
    world().setTimeScale(1.0f);
    if (blackCubes) blackCubes->color = colors;
    prefs.setInt(keys::CurrentLevel, kBoardRow);
    prefs.setInt(keys::isColorMode, 0);
    prefs.setInt(keys::TimeAttack, 0);
    setShown(Bg1, true);
    playState(Bg1, clips::kFadeIn);
}

void HotseatManager::Start() {
    PreferenceStore& prefs = world().prefs();
    prefs.setInt(keys::PCurrentIndex, kWhiteStartTile);
    prefs.setInt(keys::ACurrentIndex, kRedStartTile);
    prefs.setInt(keys::isColorMode, 0);
    setText(GemsTxt, std::to_string(prefs.getInt(keys::Gems)));
    searchGroups(board);
    startRoutine(CreateGem());
    CubeBoardPlay* plays[] = {&board};
    tagAndDraw(plays);
}

Routine HotseatManager::CreateGem() {
    co_await wait(drawGemDelay(world().random()));
    GemPlacement placement;
    for (int a = 0; a < kGemTiles && a < static_cast<int>(board.TopObj.size()); ++a)
        placement.hasTile.push_back(static_cast<bool>(board.TopObj[static_cast<size_t>(a)]));
    placement.characterTile = world().prefs().getInt(keys::PCurrentIndex);
    placement.secondCharacterTile = world().prefs().getInt(keys::ACurrentIndex);
    const std::optional<int> a = drawGemTile(placement, world().random());
    if (!a || world().findWithTag(tags::Gem) || !board.Gem) co_return;
    world().instantiate(board.Gem, board.TopObj[static_cast<size_t>(*a)]->transform().position() + kGemLift,
                        identityQuat());
}

// ---- the intro ----

void HotseatManager::OnBg1Click() {
    if (intro_ != Intro::firstPage) return;
    intro_ = Intro::firstFading;
    playState(Bg1, clips::kFadeOut);
    startRoutine(MessageDisappear());
}

Routine HotseatManager::MessageDisappear() {
    co_await wait(kPageFade);
    setShown(Bg1, false);
    setShown(Bg2, true);
    playState(Bg2, clips::kFadeIn);
    intro_ = Intro::secondPage;
}

// A second tap during the page's fade would start a second match clock and turn machine.
void HotseatManager::OnBg2Click() {
    if (intro_ != Intro::secondPage) return;
    intro_ = Intro::secondFading;
    playState(Bg2, clips::kFadeOut);
    startRoutine(Message2Disappear());
}

Routine HotseatManager::Message2Disappear() {
    co_await wait(kPageFade);
    setShown(Bg2, false);
    setShown(HotseatBg, false);
    isTutOver = true;
    intro_ = Intro::done;
    setShown(SwipeEffect1, true);
    setShown(SwipeEffect2, true);
    startRoutine(StartGame());
}

Routine HotseatManager::StartGame() {
    co_await wait(kStartDelay);
    SwitchTurn();
    isGameStarted = true;
}

// ---- turns ----

void HotseatManager::EndTurn() {
    if (!isGameStarted || over_) return;
    SwitchTurn();
}

void HotseatManager::SwitchTurn() {
    if (over_) return;
    const Handle<HotseatPlayerMovement>& onTurn = turns.onTurn() == HotseatSide::white ? pm : pm2;
    const TurnMachine::Switch change = turns.request(walking(onTurn));
    if (change == TurnMachine::Switch::ignored) return;
    world().prefs().setInt(keys::Moves, kTurnSteps);
    showBudgets();
    if (change == TurnMachine::Switch::deferred) {
        startRoutine(SwitchCheck());
        return;
    }
    applySwitch();
    startRoutine(MoveCheck(turns.serial()));
}

// The side's walk must end before its walker is switched off, or it would hold every swipe for good.
Routine HotseatManager::SwitchCheck() {
    co_await wait(kSwitchDelay);
    const Handle<HotseatPlayerMovement>& onTurn = turns.onTurn() == HotseatSide::white ? pm : pm2;
    while (walking(onTurn)) co_await next_frame();
    if (over_) co_return;
    if (turns.completeDeferred()) applySwitch();
}

void HotseatManager::applySwitch() {
    const bool white = turns.onTurn() == HotseatSide::white;
    board.swipe.tileKey = tileKeyOf(turns.onTurn());
    SwipeDecoder::endPress(board.swipe);
    setShown(Timer1, white);
    setShown(Timer2, !white);
    setShown(white ? P1Turn : P2Turn, true);
    enableAnimatorOf(Player1, white);
    enableAnimatorOf(Player2, !white);
    startRoutine(DisableTurn());
    switchWalker(white ? pm : pm2, true);
    switchWalker(white ? pm2 : pm, false);
}

void HotseatManager::showBudgets() {
    const std::string moves = std::to_string(world().prefs().getInt(keys::Moves));
    setText(Moves1, moves);
    setText(Moves2, moves);
    const std::string swipes = std::to_string(turns.budget.swipeCount);
    setText(Swipes1, swipes);
    setText(Swipes2, swipes);
}

Routine HotseatManager::DisableTurn() {
    co_await wait(kBannerSeconds);
    setShown(P1Turn, false);
    setShown(P2Turn, false);
}

Routine HotseatManager::MoveCheck(int serial) {
    co_await wait(kMoveCheckDelay);
    if (serial == turns.serial() && !turns.pending()) CheckMoves();
}

void HotseatManager::CheckMoves() {
    if (over_) return;
    const int t = world().prefs().getInt(tileKeyOf(turns.onTurn()));
    moveCount_ = walkableNeighbours(t, [this](int tile) {
        if (tile < 1 || tile > static_cast<int>(board.TopObj.size())) return false;
        const Object* top = board.TopObj[static_cast<size_t>(tile - 1)].get();
        const WalkScript* sensor = top ? top->getComponent<WalkScript>() : nullptr;
        return sensor && sensor->isActive;
    });
    if (noMovesEndTurn(turns.budget.isSwipedOnce, moveCount_, turns.budget.turnTimer))
        startRoutine(ShowNoMoves(turns.serial()));
}

// The message belongs to the turn it was shown in: once that turn has passed some other way, it only goes.
Routine HotseatManager::ShowNoMoves(int serial) {
    co_await wait(kNoMovesShowsAfter);
    if (serial != turns.serial() || turns.pending() || over_) co_return;
    setShown(NoMoves, true);
    co_await wait(kNoMovesSeconds);
    setShown(NoMoves, false);
    if (serial == turns.serial() && !turns.pending()) SwitchTurn();
}

bool HotseatManager::stepsOpenFor(HotseatSide side) const {
    return isGameStarted && !over_ && !turns.pending() && turns.onTurn() == side;
}

bool HotseatManager::stepsStartFor(HotseatSide side) const {
    return isGameStarted && !over_ && turns.onTurn() == side;
}

void HotseatManager::goalReached(HotseatSide /*side*/) {
    over_ = true;
    setShown(NoMoves, false);
}

// ---- every frame ----

void HotseatManager::Update() {
    if (!isGameStarted || over_) return;
    const float dt = world().deltaTime();
    runMatchClock(dt);
    if (over_) return;
    runTurnClock(dt);
    if (swipeGateClosed()) return;
    decoder.decodeSwipe(board.swipe, followFinger(world().input(), board.swipe.finger, board.swipe.takes));
}

void HotseatManager::runMatchClock(float dt) {
    gameTimer -= dt;
    const MatchClockText text = matchClockText(gameTimer);
    setText(minLabel, text.minutes);
    setText(secLabel, text.seconds);
    if (gameTimer <= kWarningSeconds) enableAnimator(TimeObj);
    if (gameTimer <= 0.0f) timeOut();
}

void HotseatManager::timeOut() {
    over_ = true;
    for (const Handle<Object>& character : {Player, AI})
        if (AudioSource* steps = character ? character->getComponent<AudioSource>() : nullptr)
            steps->setEnabled(false);
    if (AudioSource* source = decoder.shared.arc.get()) source->playOneShot(popUpSound);
    startRoutine(DisableTime());
    PreferenceStore& prefs = world().prefs();
    const MatchResult result =
        timeOutResult(prefs.getInt(keys::PCurrentIndex), prefs.getInt(keys::ACurrentIndex));
    setShown(NoMoves, false);
    if (result == MatchResult::draw) {
        setShown(LevelFailed, true);
        playState(firstChild(LevelFailed), clips::kFadeIn);
        return;
    }
    setShown(GameOver, true);
    playState(firstChild(GameOver), clips::kFadeIn);
    setText(WinnerText, timeOutWinnerText(result));
}

Routine HotseatManager::DisableTime() {
    co_await wait(kTimeOutPause);
    world().setTimeScale(0.0f);
}

// The next side's 30 s begin when the turn passes, not while the last walk of the turn before ends.
void HotseatManager::runTurnClock(float dt) {
    TurnBudget& budget = turns.budget;
    if (!budget.isTurnStarted || turns.pending()) return;
    budget.turnTimer -= dt;
    const std::string text = turnClockText(budget.turnTimer);
    setText(secTxt, text);
    setText(sec2Txt, text);
    if (budget.turnTimer <= 0.0f) {
        budget.isTurnStarted = false;
        budget.turnTimer = kTurnSeconds;
        SwitchTurn();
    }
}

bool HotseatManager::swipeGateClosed() const {
    return world().input().isPointerOverUI() || board.swipe.canMove || walking(pm) || walking(pm2) ||
           turns.pending() || popupWaiting();
}

bool HotseatManager::walking(const Handle<HotseatPlayerMovement>& walker) const {
    const HotseatPlayerMovement* w = walker.get();
    return w && (w->checkTouch || w->stepAsked());
}

// A swipe under an open conversion popup would turn the tile it is about to convert away.
bool HotseatManager::popupWaiting() const {
    return !board.popupAnswered();
}

// ---- plane turns ----

void HotseatManager::answerPlaneTurn(SwipeBoard& swipe, int plane, bool isReverse) {
    const PlaneAnswer answer = hotseatPlaneAnswer(plane, swipe.val1, swipe.val2, turns.budget.isSwipedOnce);
    if (answer == PlaneAnswer::ignored) return;
    setShown(decoder.shared.smallSwipe, false);
    // A drag goes on over the locked plane for several frames: the notice it brought up stays.
    if (answer == PlaneAnswer::refused) {
        startRoutine(decoder.InvalidSwipe(swipe));
        return;
    }
    setShown(swipe.IncorrectSwipe, false);
    if (answer == PlaneAnswer::spent) return;
    Object* planeObject = plane < static_cast<int>(swipe.TouchPlane.size())
                              ? swipe.TouchPlane[static_cast<size_t>(plane)].get()
                              : nullptr;
    if (!planeObject) return;
    SwipeDecoder::endPress(swipe);
    swipe.canMove = true;
    turns.budget.spendPlaneTurn();
    setText(Swipes1, std::to_string(turns.budget.swipeCount));
    setText(Swipes2, std::to_string(turns.budget.swipeCount));
    startRoutine(EnableMove());
    if (AudioSource* source = decoder.shared.arc.get()) source->playOneShot(decoder.shared.swipeSound);
    turnPlane(*planeObject, isReverse);
}

Routine HotseatManager::EnableMove() {
    co_await wait(board.swipe.turnLockSeconds);
    board.swipe.canMove = false;
    CheckMoves();
}

// ---- popups ----

// The answer counts once per show: a second Yes during the fade would spend a second gem.
void HotseatManager::OnYesClick() {
    if (!popupWaiting()) return;
    board.answeredShow = board.popupShows;
    ++board.popupAnswers;
    if (!over_) world().setTimeScale(1.0f);
    board.swipe.isTop = false;
    Object* tile = board.swipe.Obstacle.get();
    const WalkScript* sensor = tile ? tile->getComponent<WalkScript>() : nullptr;
    // A gem buys a conversion: with no cube under the tile there is nothing to buy.
    if (Object* cube = sensor ? sensor->triggerObj.get() : nullptr) {
        PreferenceStore& prefs = world().prefs();
        const int gems = prefs.getInt(keys::Gems);
        if (gems > 0) {
            prefs.setInt(keys::Gems, gems - 1);
            setText(GemsTxt, std::to_string(gems - 1));
        }
        makeBlue(*cube);
    }
    closePopup(board.ObsPopup);
}

void HotseatManager::OnNoClick() {
    if (!popupWaiting()) return;
    board.answeredShow = board.popupShows;
    ++board.popupAnswers;
    if (!over_) world().setTimeScale(1.0f);
    board.swipe.isTop = false;
    closePopup(board.ObsPopup);
}

void HotseatManager::closePopup(const Handle<Object>& popup) {
    playState(firstChild(popup), clips::kFadeOut);
    startRoutine(DisableObsPopUP(board, board.popupShows));
}

void HotseatManager::OnCrystalYesClick(Handle<Image> YesBtn) {
    if (!over_) world().setTimeScale(1.0f);
    board.swipe.isTop = false;
    playState(firstChild(board.CrystalPopup), clips::kFadeOut);
    startRoutine(DisableCryPopUp(board, YesBtn));
}

// ---- navigation ----

void HotseatManager::OnBackClick(Handle<Image> /*HomeBtn*/) {
    if (AudioSource* source = decoder.shared.arc.get()) source->playOneShot(ButtonClick);
    leaveFor(scenes::Menu);
}

void HotseatManager::OnRestartClick(Handle<Image> /*RetryBtn*/) {
    world().loadScene(scenes::Hotseat);
}

void HotseatManager::OnNextClick(Handle<Image> /*NextBtn*/) {
    world().loadScene(scenes::Menu);
}

}  // namespace mv
