#include "board/character_walker.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "board/cube_level_manager.h"
#include "board/tile_number.h"
#include "board/walk_script.h"
#include "board/walker_neighbours.h"
#include "core/animator.h"
#include "core/audio_source.h"
#include "core/camera.h"
#include "core/material.h"
#include "core/object.h"
#include "core/particle_emitter.h"
#include "core/physics.h"
#include "core/ui_text.h"
#include "frontend/menu_inputs.h"
#include "game/animation_states.h"
#include "game/layers.h"
#include "game/puzzle_mode.h"
#include "game/tags.h"

namespace mv {
namespace {

// The walk lands on the tile centre; float sums never meet it exactly, so arrival allows a millionth.
bool arrived(Vec3 at, Vec3 end) {
    return distance(at, end) <= 1e-6f * std::max(1.0f, magnitude(end));
}

constexpr float kRise = 0.05f;  // per frame after the goal
constexpr float kFade = 0.01f;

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
    level = prefs.getInt(keys::CurrentLevel);
    val = level >= 1 && level <= static_cast<int>(DivCubes.size()) ? DivCubes[static_cast<size_t>(level - 1)]
                                                                   : 0;
    const int L = prefs.getInt(keys::Levels);
    if (Text* caption = Leveltxt.get()) caption->text = "Level " + std::to_string(L);
    if (L < 8)
        objCount = 7;
    else if (L <= 16)
        objCount = 13;
    else if (L <= 25)
        objCount = 21;
    else if (L <= 34)
        objCount = 31;
    Enabling();
}

// ---- every frame ----

void CharacterWalker::Update() {
    if (popupUnanswered_)
        if (const MenuInputs* menu = mi.get(); menu && !menu->islevelUIOpen) popupUnanswered_ = false;
    if (hasReached) {
        finishGoal();
        return;
    }
    takeTap();
    if (flag) walk();
}

// ---- tap intake ----

void CharacterWalker::takeTap() {
    const Input& input = world().input();
    if (const MenuInputs* menu = mi.get(); menu && menu->islevelUIOpen) return;
    if (input.isPointerOverUI()) return;
    if (input.touchCount() > 0 && input.isTouchOverUI(input.touch(0).fingerId)) return;
    if (checkTouch || stepPending_ || levelLost()) return;
    const bool began = input.touchCount() > 0 && input.touch(0).phase == TouchPhase::Began;
    if (!began && !input.pointerDown(0)) return;
    const Camera* camera = world().mainCamera();
    if (!camera || lm == 0) return;
    const Vec2 at = began ? input.touch(0).position : input.pointerPosition();
    const std::optional<RaycastHit> hit =
        world().physics().raycast(camera->screenPointToRay(at), static_cast<float>(lm));
    if (!hit) return;
    Object& tile = hit->object();
    if (tile.tag() == tags::Top) decodeTile(tile);
    // A goal tile that is also a top tile was left to this step by the one above.
    if (tile.layer() == layers::GoalLayer && !stepPending_) tapGoal(tile);
}

// ---- tile decoding and adjacency ----

void CharacterWalker::decodeTile(Object& tile) {
    const std::optional<int> t = tileNumber(tile.name());
    if (!t || *t == objCount || val <= 0) return;
    const int c = world().prefs().getInt(tileKey);
    const WalkScript* sensor = tile.getComponent<WalkScript>();
    if (isStepNeighbour(val, c, *t) && sensor && sensor->isActive)
        requestStep(tile, *t, false);
    else
        blockedTileTest(tile, *t);
}

void CharacterWalker::blockedTileTest(Object& tile, int t) {
    const WalkScript* sensor = tile.getComponent<WalkScript>();
    if (!sensor) return;
    // A tile whose sensor has seen no cube yet is not known to be blocked.
    const Object* cube = sensor->triggerObj.get();
    if (cube && cube->layer() != layers::WalkableCubeLayer) startRoutine(CheckObstacle(t));
}

// ---- step request ----

void CharacterWalker::requestStep(Object& tile, int t, bool goal) {
    tapIndex = -1;
    stepPending_ = true;
    startRoutine(EnableFlag(t, tile.handle(), goal));
    const Vec3 target = tile.transform().position();
    endPoint = Vec3(target.x, yAxis, target.z);
    Vec3 aim = target - transform().position();
    aim.y = 0.0f;
    if (magnitude(aim) > 0.0f) {
        targetRotation = yawLookRotation(aim);
        transform().setRotation(targetRotation);
    }
}

// ---- step routine ----

Routine CharacterWalker::EnableFlag(int t, Handle<Object> tile, bool goal) {
    co_await wait(0.1f);
    stepPending_ = false;
    const CubeLevelManager* manager = levelManager();
    if (!manager || manager->turnLocked() || levelLost()) co_return;

    PreferenceStore& prefs = world().prefs();
    const int moves = prefs.getInt(keys::Moves) + 1;
    prefs.setInt(keys::Moves, moves);
    if (Text* label = MovesTxt.get()) label->text = std::to_string(moves);
    prefs.setInt(tileKey, t);
    if (soundOn()) {
        if (AudioSource* voice = arc.get()) voice->playOneShot(ButtonClick);
        if (AudioSource* steps = object().getComponent<AudioSource>()) steps->setEnabled(true);
    }
    checkTouch = true;
    flag = true;
    isGameOver = goal;
    if (Object* target = tile.get()) markStep(*target);
}

void CharacterWalker::markStep(Object& tile) {
    const int L = world().prefs().getInt(keys::Levels);
    if (tapAnim) {
        const Vec3 at = tile.transform().position() + (L <= 7 ? Vec3(0.0f) : Offset);
        world().destroy(world().instantiate(tapAnim, at, tile.transform().rotation()), 0.5f);
    }
    Object* spawn = SpawnParticle.get();
    if (!LastPosParticle || !spawn) return;
    Object& burst =
        world().instantiate(LastPosParticle, spawn->transform().position(), spawn->transform().rotation());
    lastPosPart = burst.handle();
    if (ParticleEmitter* sparks = burst.getComponentInChildren<ParticleEmitter>()) {
        if (L <= 7) {
            sparks->startSize = 1.0f;
            sparks->startSpeed = 3.0f;
        } else {
            sparks->startSize = L <= 16 ? 1.2f : L <= 25 ? 1.5f : 1.8f;
        }
    }
    burst.transform().setParent(&spawn->transform());
    world().destroy(burst, 5.0f);
}

// ---- blocked-tile routine ----

Routine CharacterWalker::CheckObstacle(int t) {
    co_await wait(0.1f);
    startRoutine(DisableTap());
    const CubeLevelManager* manager = levelManager();
    if (!manager) co_return;
    if (manager->turnLocked()) {
        tapIndex = -1;
        co_return;
    }
    if (t != tapIndex) {
        tapIndex = t;
        co_return;
    }
    tapIndex = -1;
    MenuInputs* menu = mi.get();
    const bool hasGem = world().prefs().getInt(keys::Gems) >= 1;
    if (Object* popup = (hasGem ? ObstaclePopup : CrystalPopup).get()) popup->setActive(true);
    if (menu) menu->islevelUIOpen = true;
    if (soundOn())
        if (AudioSource* voice = arc.get()) voice->playOneShot(popUpSound);
    if (hasGem) {
        ++popupsOpened_;
        answersAtOpen_ = manager->popupAnswers();
        popupUnanswered_ = true;
        startRoutine(DisableTime(popupsOpened_));
    }
}

Routine CharacterWalker::DisableTap() {
    co_await wait(0.5f);
    tapIndex = -1;
}

// ---- delayed pause ----

Routine CharacterWalker::DisableTime(int popup) {
    co_await wait(1.0f);
    tapIndex = -1;
    if (world().prefs().getInt(keys::isHotseat) > 0) co_return;
    const MenuInputs* menu = mi.get();
    if (!menu || !menu->islevelUIOpen) co_return;
    const CubeLevelManager* manager = levelManager();
    const bool answered =
        !popupUnanswered_ || popup != popupsOpened_ || (manager && manager->popupAnswers() != answersAtOpen_);
    if (!answered) world().setTimeScale(0.0f);
}

// ---- goal tap ----

void CharacterWalker::tapGoal(Object& tile) {
    const std::optional<int> t = tileNumber(tile.name());
    if (!t || val <= 0) return;
    const int c = world().prefs().getInt(tileKey);
    if (isGoalNeighbour(val, c, *t))
        requestStep(tile, *t, true);
    else
        blockedTileTest(tile, *t);
}

// ---- walk and arrival ----

void CharacterWalker::walk() {
    const Vec3 at = transform().position();
    if (arrived(at, endPoint)) {
        arrive();
        return;
    }
    const float gap = distance(at, endPoint);
    const float step = duration > 0.0f ? 1.0f / duration : gap;
    // The last step lands on the tile centre itself rather than a rounding error short of it.
    transform().setPosition(step >= gap ? endPoint : at + (endPoint - at) * (step / gap));
    if (Animator* figure = mycharacter.get()) figure->Play(std::string(states::walk));
    if (colorModeOn(world().prefs()))
        if (Object* stand = Base.get()) stand->setActive(false);
}

void CharacterWalker::arrive() {
    flag = false;
    if (Animator* figure = mycharacter.get()) figure->Play(std::string(states::idle));
    if (AudioSource* steps = object().getComponent<AudioSource>()) steps->setEnabled(false);
    checkTouch = false;
    if (isGameOver) {
        isGameOver = false;
        // Time ran out on the way: the level is lost already and the goal wins nothing.
        if (levelLost()) return;
        hasReached = true;
        if (soundOn())
            if (AudioSource* voice = arc.get()) voice->playOneShot(popUpSound);
        goalArrived();
        return;
    }
    if (colorModeOn(world().prefs()))
        if (Object* stand = Base.get()) stand->setActive(true);
}

// ---- goal finish ----

void CharacterWalker::finishGoal() {
    transform().setPosition(transform().position() + transform().up() * kRise);
    if (Material* look = PlayerMat.get()) look->color.a = std::max(0.0f, look->color.a - kFade);
}

// ---- routines without a starter ----

Routine CharacterWalker::EnableRecordUI() {
    co_await wait(7.0f);
    if (Object* panel = RecordUI.get()) panel->setActive(true);
}

Routine CharacterWalker::EnableVibrate() {
    co_await wait(0.2f);
    if (AudioSource* steps = object().getComponent<AudioSource>()) steps->setEnabled(false);
}

Routine CharacterWalker::DisableIncorrectMove() {
    co_await wait(0.75f);
    if (Object* notice = IncorrectMove.get()) notice->setActive(false);
}

// ---- hooks ----

CubeLevelManager* CharacterWalker::levelManager() const {
    const int L = world().prefs().getInt(keys::Levels);
    if (L <= 7) return lmgr1.get();
    if (L <= 16) return lmgr2.get();
    if (L <= 25) return lmgr3.get();
    if (L <= 34) return lmgr4.get();
    return nullptr;
}

bool CharacterWalker::levelLost() const {
    const CubeLevelManager* manager = levelManager();
    return manager && manager->timedOut();
}

bool CharacterWalker::soundOn() const {
    return world().prefs().getInt(keys::IsSound) <= 0;
}

}  // namespace mv
