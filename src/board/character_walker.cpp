#include "board/character_walker.h"

#include <algorithm>
#include <array>
#include <string>

#include "board/cube_level_manager.h"
#include "board/walk_script.h"
#include "board/walker_motion.h"
#include "core/animator.h"
#include "core/audio_source.h"
#include "core/camera.h"
#include "core/material.h"
#include "core/object.h"
#include "core/particle_emitter.h"
#include "core/physics.h"
#include "core/saturating.h"
#include "core/ui_text.h"
#include "game/animation_states.h"
#include "game/cube_size_table.h"
#include "game/puzzle_mode.h"

namespace mv {
namespace {

// The step burst grows with the cube: start sizes by cube scene, the largest also past the series.
constexpr std::array<float, 4> kBurstSize = {1.0f, 1.2f, 1.5f, 1.8f};
constexpr float kSmallBurstSpeed = 3.0f;  // only the smallest cube's burst is given a speed

}  // namespace

// ---- enabling ----

void CharacterWalker::OnEnable() {
    const PreferenceStore& prefs = world().prefs();
    // A step routine ended by a deactivation must not hold taps back for good.
    stepPending_ = false;
    if (Object* stand = Base.get()) stand->setActive(colorModeOn(prefs));
    yAxis = transform().position().y;
    mycharacter = nullptr;
    if (transform().childCount() > 0)
        if (Animator* figure = transform().child(0).object().getComponent<Animator>())
            mycharacter = handleOf(*figure);
    level = board.boardRow;
    val = CubeSizeTable::row(level).value_or(CubeSizeRow{}).n;
    if (Text* caption = Leveltxt.get())
        caption->text = std::string(settings_.captionPrefix) + std::to_string(prefs.getInt(keys::Levels));
    Enabling();
}

// ---- every frame ----

void CharacterWalker::Update() {
    if (hasReached) {
        finishGoal();
        return;
    }
    takeTap();
    // Tested after takeTap, so a step without a delay can start walking in the same frame.
    if (flag) walk();
}

// ---- tap intake ----

// Every finger that goes down on the board's part of the screen is a tap; the first that starts a step
// holds the rest back.
void CharacterWalker::takeTap() {
    const Input& input = world().input();
    if (tapsHeld()) return;
    for (const FingerDown& finger : fingersDown(input)) {
        if (checkTouch || stepPending_ || isGameOver || levelLost()) return;
        if (!routedTo(board.takes, finger.at)) continue;
        if (settings_.uiBlocksTaps && overUi(input, finger)) continue;
        tapAt(finger.at);
    }
}

void CharacterWalker::tapAt(Vec2 at) {
    const Camera* camera = board.camera ? board.camera.get() : world().mainCamera();
    if (!camera || lm == 0) return;
    const std::optional<RaycastHit> hit =
        world().physics().raycast(camera->screenPointToRay(at), static_cast<float>(lm));
    if (!hit) return;
    Object& tile = hit->object();
    const bool stepped = isTile(tile) && decodeTile(tile);
    // A goal tile that is also a top tile is left to the goal tap unless it started a step already.
    if (!stepped && isGoal(tile)) tapGoal(tile);
}

bool CharacterWalker::isTile(const Object& tile) const {
    if (board.tileLayer) return tile.layer() == *board.tileLayer;
    return tile.tag() == board.topTag;
}

bool CharacterWalker::isGoal(const Object& tile) const {
    if (!goalOpen()) return false;
    if (!board.goalTag.empty()) return tile.tag() == board.goalTag;
    return tile.layer() == board.goalLayer;
}

// ---- tile decoding and adjacency ----

bool CharacterWalker::decodeTile(Object& tile) {
    const std::optional<int> t = board.tileOf(tile);
    if (!t || *t == goalNumber() || val <= 0) return false;
    const int c = world().prefs().getInt(board.tileKey);
    if (isNeighbour(settings_.stepRule, val, c, *t) && board.walkable(tile)) {
        requestStep(tile, *t, false);
        return true;
    }
    refusedTap(tile, *t);
    return false;
}

// Decides whether a refused tap counts towards a double tap. With blocked, it counts only if the
// tile's sensor holds a cube outside WalkableCubeLayer.
void CharacterWalker::refusedTap(Object& tile, int t) {
    switch (settings_.doubleTap.counts) {
        case RefusedTaps::none:
            return;
        case RefusedTaps::every:
            startRoutine(CheckObstacle(t));
            return;
        case RefusedTaps::blocked:
            break;
    }
    const WalkScript* sensor = tile.getComponent<WalkScript>();
    if (!sensor) return;
    // A tile whose sensor has seen no cube yet is not known to be blocked.
    const Object* cube = sensor->triggerObj.get();
    if (cube && cube->layer() != layers::WalkableCubeLayer) startRoutine(CheckObstacle(t));
}

// ---- step request ----

void CharacterWalker::requestStep(Object& tile, int t, bool goal) {
    if (settings_.stepCount == StepCount::downAtRequest) spendStep();
    tapIndex = -1;
    stepPending_ = true;
    // Facing and end point change even if the step is dropped; they are set before a step that starts at
    // once.
    const Vec3 target = tile.transform().position();
    endPoint = Vec3(target.x, yAxis, target.z);
    Vec3 aim = target - transform().position();
    aim.y = 0.0f;
    if (magnitude(aim) > 0.0f) {
        targetRotation = yawLookRotation(aim);
        transform().setRotation(targetRotation);
    }
    startRoutine(EnableFlag(t, tile.handle(), goal));
}

void CharacterWalker::spendStep() {
    if (oneShotsOn())
        if (AudioSource* voice = arc.get()) voice->playOneShot(ButtonClick);
    PreferenceStore& prefs = world().prefs();
    moves = saturatingAdd(settings_.movesKey.empty() ? moves : prefs.getInt(settings_.movesKey), -1);
    if (!settings_.movesKey.empty()) prefs.setInt(settings_.movesKey, moves);
    if (Text* label = MovesTxt.get()) label->text = std::to_string(moves);
    stepSpent();
}

// ---- step routine ----

Routine CharacterWalker::EnableFlag(int t, Handle<Object> tile, bool goal) {
    if (settings_.stepDelay > 0.0f) co_await wait(settings_.stepDelay);
    stepPending_ = false;
    if (boardLock() != BoardLock::free || levelLost()) co_return;

    PreferenceStore& prefs = world().prefs();
    if (settings_.stepCount == StepCount::upAtStart) {
        if (settings_.movesKey.empty()) {
            moves = saturatingAdd(moves, 1);
        } else {
            moves = saturatingAdd(prefs.getInt(settings_.movesKey), 1);
            prefs.setInt(settings_.movesKey, moves);
        }
        if (Text* label = MovesTxt.get()) label->text = std::to_string(moves);
    }
    prefs.setInt(board.tileKey, t);
    if (settings_.stepCount == StepCount::upAtStart && oneShotsOn())
        if (AudioSource* voice = arc.get()) voice->playOneShot(ButtonClick);
    if (footstepsOn())
        if (AudioSource* steps = object().getComponent<AudioSource>()) steps->setEnabled(true);
    checkTouch = true;
    flag = true;
    isGameOver = goal;
    if (Object* target = tile.get()) markStep(*target);
    stepStarted(goal);
}

void CharacterWalker::markStep(Object& tile) {
    const std::optional<SceneLoad> scene = settings_.series->enter(world().prefs().getInt(keys::Levels));
    const bool smallest = scene && scene->currentLevel == 1;
    if (tapAnim) {
        const Vec3 at = tile.transform().position() + (smallest ? Vec3(0.0f) : Offset);
        world().destroy(world().instantiate(tapAnim, at, tile.transform().rotation()), settings_.tapMarkLife);
    }
    Object* spawn = SpawnParticle.get();
    if (!LastPosParticle || !spawn) return;
    Object& burst =
        world().instantiate(LastPosParticle, spawn->transform().position(), spawn->transform().rotation());
    lastPosPart = burst.handle();
    if (ParticleEmitter* sparks = burst.getComponentInChildren<ParticleEmitter>()) {
        // Scene 2 reads kBurstSize[1], which is 1.2; past the series the row is 4, giving 1.8. The
        // clamp keeps other rows inside the table.
        const std::size_t row = scene ? static_cast<std::size_t>(scene->currentLevel) : kBurstSize.size();
        sparks->startSize = kBurstSize[std::clamp<std::size_t>(row, 1, kBurstSize.size()) - 1];
        if (smallest) sparks->startSpeed = kSmallBurstSpeed;
    }
    burst.transform().setParent(&spawn->transform());
    world().destroy(burst, 5.0f);
}

// ---- double tap on a refused tile ----

Routine CharacterWalker::CheckObstacle(int t) {
    const DoubleTapRule& rule = settings_.doubleTap;
    if (rule.delay > 0.0f) co_await wait(rule.delay);
    if (rule.window) startRoutine(DisableTap());
    const BoardLock lock = rule.waitsForTurn ? boardLock() : BoardLock::free;
    if (lock == BoardLock::none) co_return;
    if (lock == BoardLock::turning) {
        tapIndex = -1;
        co_return;
    }
    if (t != tapIndex || !popupOffered(t)) {
        tapIndex = t;
        co_return;
    }
    tapIndex = -1;
    const bool hasGem = settings_.gemsKey.empty() || world().prefs().getInt(settings_.gemsKey) >= 1;
    if (Object* popup = (hasGem ? ObstaclePopup : CrystalPopup).get()) popup->setActive(true);
    if (hasGem)
        if (CubeLevelManager* manager = board.manager.get())
            if (CubeBoardPlay* play = manager->boardPlay(board.play)) ++play->popupShows;
    popupOpened(hasGem);
    if (oneShotsOn())
        if (AudioSource* voice = arc.get()) voice->playOneShot(popUpSound);
    if (hasGem && rule.pauseAfter) startRoutine(DisableTime(++popupsOpened_));
}

Routine CharacterWalker::DisableTap() {
    // The dereference needs a window to be set; CheckObstacle starts this routine only then.
    co_await wait(*settings_.doubleTap.window);
    tapIndex = -1;
}

// ---- delayed pause ----

Routine CharacterWalker::DisableTime(int popup) {
    co_await wait(*settings_.doubleTap.pauseAfter);
    if (settings_.doubleTap.window) tapIndex = -1;
    // A later popup has a pause of its own.
    if (popup != popupsOpened_) co_return;
    pauseDue();
    // Asked after the wait, so a popup answered in the meantime does not freeze the game.
    if (popupUnanswered()) world().setTimeScale(0.0f);
}

// ---- goal tap ----

void CharacterWalker::tapGoal(Object& tile) {
    const std::optional<int> t = board.goalOf(tile);
    if (!t || val <= 0) return;
    const int c = world().prefs().getInt(board.tileKey);
    if (isNeighbour(settings_.goalRule, val, c, *t))
        requestStep(tile, *t, true);
    else
        refusedTap(tile, *t);
}

// ---- walk and arrival ----

void CharacterWalker::walk() {
    const Vec3 at = transform().position();
    // Tested before moving, so the frame that finds the figure at its end point only ends the
    // step.
    if (hasArrived(at, endPoint)) {
        arrive();
        return;
    }
    transform().setPosition(walkTowards(at, endPoint, duration));
    if (Animator* figure = mycharacter.get()) figure->Play(std::string(states::walk));
    if (colorModeOn(world().prefs()))
        if (Object* stand = Base.get()) stand->setActive(false);
}

void CharacterWalker::arrive() {
    flag = false;
    if (Animator* figure = mycharacter.get()) figure->Play(std::string(states::idle));
    if (settings_.footstepsStopAtArrival)
        stopFootsteps();
    else
        startRoutine(EnableVibrate());
    checkTouch = false;
    if (isGameOver) {
        // Time ran out on the way: the level is lost already and the goal wins nothing.
        if (levelLost()) return;
        hasReached = true;
        if (settings_.goalSound && oneShotsOn())
            if (AudioSource* voice = arc.get()) voice->playOneShot(popUpSound);
        goalArrived();
    } else if (colorModeOn(world().prefs())) {
        if (Object* stand = Base.get()) stand->setActive(true);
    }
    stepArrived();
}

void CharacterWalker::stopFootsteps() {
    if (AudioSource* steps = object().getComponent<AudioSource>()) steps->setEnabled(false);
}

// ---- goal finish ----

void CharacterWalker::finishGoal() {
    // Both amounts apply per frame, not per second: with a goalFade of 0.25, an alpha of 1 reaches
    // 0 after four frames.
    transform().setPosition(transform().position() + transform().up() * settings_.goalRise);
    if (Material* look = PlayerMat.get()) look->color.a = std::max(0.0f, look->color.a - settings_.goalFade);
}

// ---- routines without a starter ----

Routine CharacterWalker::EnableRecordUI() {
    co_await wait(7.0f);
    if (Object* panel = RecordUI.get()) panel->setActive(true);
}

Routine CharacterWalker::EnableVibrate() {
    co_await wait(0.2f);
    stopFootsteps();
}

Routine CharacterWalker::DisableIncorrectMove() {
    co_await wait(0.75f);
    if (Object* notice = IncorrectMove.get()) notice->setActive(false);
}

// ---- hooks ----

BoardLock CharacterWalker::boardLock() const {
    CubeLevelManager* manager = board.manager.get();
    if (!manager) return BoardLock::free;
    const CubeBoardPlay* play = manager->boardPlay(board.play);
    if (!play) return BoardLock::none;
    return play->swipe.canMove ? BoardLock::turning : BoardLock::free;
}

bool CharacterWalker::soundOn() const {
    // The key works in reverse: 0 or less means sound on, 1 means muted.
    return world().prefs().getInt(keys::IsSound) <= 0;
}

bool CharacterWalker::oneShotsOn() const {
    return !settings_.oneShotsFollowSound || soundOn();
}

bool CharacterWalker::footstepsOn() const {
    if (settings_.footstepsKey.empty()) return soundOn();
    return world().prefs().getInt(settings_.footstepsKey) > 0;
}

bool CharacterWalker::popupUnanswered() const {
    const Object* popup = ObstaclePopup.get();
    // Without a popup object the answer is no, so time keeps running.
    return popup && popup->activeSelf();
}

}  // namespace mv
