#include "soak/soak_driver.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "app/script_target.h"
#include "board/cube_level_manager.h"
#include "board/plane_rotator.h"
#include "core/button.h"
#include "core/object.h"
#include "game/keys.h"
#include "game/level_scene_map.h"
#include "platform/headless.h"
#include "scenes/scene_list.h"

namespace mv::soak {
namespace {

// The first level two players play on the scene.
int firstSeriesLevel(std::string_view scene) {
    for (int level = 1; const std::optional<SceneLoad> load = PlayedSeriesMap.enter(level); ++level)
        if (load->scene == scene) return level;
    return 1;
}

}  // namespace

std::unique_ptr<World> makeSoakWorld(const SoakCase& soakCase, std::uint64_t seed,
                                     std::unique_ptr<Assets> assets) {
    std::unique_ptr<World> world = makeHeadlessWorld(nullptr, seed, std::move(assets));
    registerScenes(world->scenes());
    setPuzzleMode(world->prefs(), soakCase.mode);
    // A player with gems to spend: every popup that costs one is offered its real choice.
    for (std::string_view key : {keys::Gems, keys::Gems1, keys::Gems2}) world->prefs().setInt(key, 3);
    if (soakCase.series) {
        world->prefs().setInt(keys::isHotseat, 1);
        world->prefs().setInt(keys::Levels, firstSeriesLevel(soakCase.scene));
    }
    world->loadSceneNow(soakCase.scene);
    return world;
}

// The scene names are taken once, here, so register scenes first. The world is held by reference
// and must outlive the driver.
SoakDriver::SoakDriver(World& world, std::uint64_t seed)
    : world_(world), rng_(seed), scenes_(world.scenes().names()) {}

Vec2 SoakDriver::anywhere(float beyond) {
    const ScreenSize s = world_.screen();
    const float w = static_cast<float>(s.width);
    const float h = static_cast<float>(s.height);
    // With `beyond` at 0.3, a screen 720 wide gives x from -216 to 936. The braces in the return
    // fix the order: x is drawn before y.
    std::uniform_real_distribution<float> x(-beyond * w, (1.0f + beyond) * w);
    std::uniform_real_distribution<float> y(-beyond * h, (1.0f + beyond) * h);
    return {x(rng_), y(rng_)};
}

void SoakDriver::frame() {
    world_.runFrame(kHeadlessFrame);
    ++stats_.frames;
    if (anyPlaneTurning()) ++stats_.turningFrames;
}

void SoakDriver::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

// Takes `moves` + 2 frames. Four moves from 0 to 100 visit 25, 50, 75 and 100; zero moves skip the
// loop and its division, leaving a tap at `from`.
void SoakDriver::gesture(Vec2 from, Vec2 to, int moves) {
    Input& input = world_.input();
    input.pressPointer(from);
    frame();
    for (int i = 1; i <= moves; ++i) {
        input.movePointer(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
        frame();
    }
    input.releasePointer();
    frame();
    pointerHeld_ = false;
}

void SoakDriver::clickSomeButton() {
    std::vector<Button*> live;
    for (Button* b : world_.findComponents<Button>())
        if (b->enabled() && b->isInteractable()) live.push_back(b);
    if (live.empty()) {
        frame();
        return;
    }
    Button& button = *live[static_cast<size_t>(uniform(0, static_cast<int>(live.size()) - 1))];
    const Handle<Button> pressed = handleOf(button);
    button.click();
    ++stats_.clicks;
    frame();
    // Sometimes pressed again while its panel fades out, as an impatient player does.
    if (uniform(0, 2) != 0) return;
    frames(uniform(1, 40));
    if (Button* again = pressed.get(); again && again->enabled() && again->isInteractable()) {
        again->click();
        ++stats_.clicks;
        frame();
    }
}

void SoakDriver::doubleTapOnBoard() {
    const std::optional<Vec2> at = someTile("");
    if (!at) {
        frame();
        return;
    }
    gesture(*at, *at, 0);
    frames(uniform(1, 20));
    gesture(*at, *at, 0);
}

std::optional<Vec2> SoakDriver::someTile(std::string_view face) {
    std::vector<const Object*> tiles;
    for (const Object* board : world_.allObjects()) {
        if (board->name() != "Board" || !board->activeInHierarchy()) continue;
        for (const Transform* c : board->transform().children())
            if (!c->object().getComponent<PlaneRotator>() && (face.empty() || c->object().tag() == face))
                tiles.push_back(&c->object());
    }
    if (tiles.empty()) return std::nullopt;
    const Object& tile = *tiles[static_cast<size_t>(uniform(0, static_cast<int>(tiles.size()) - 1))];
    tileFace_ = tile.tag();
    return screenPointOf(world_, tile);
}

void SoakDriver::swipeOnBoard() {
    const std::optional<Vec2> from = someTile("");
    const std::optional<Vec2> to = from ? someTile(tileFace_) : std::nullopt;
    if (!from || !to) {
        frame();
        return;
    }
    gesture(*from, *to, uniform(2, 10));
    // Mostly as a player does, letting the turn lock pass; sometimes straight into the next gesture.
    if (uniform(0, 3) != 0) frames(uniform(20, 45));
}

SoakDriver::GemLedger SoakDriver::gemLedger() const {
    const PreferenceStore& prefs = world_.prefs();
    GemLedger ledger;
    ledger.gems = prefs.getInt(keys::Gems) + prefs.getInt(keys::Gems1) + prefs.getInt(keys::Gems2);
    for (CubeLevelManager* manager : world_.findComponents<CubeLevelManager>()) {
        if (!ledger.manager) ledger.manager = handleOf(*manager);
        for (int b = 0; const CubeBoardPlay* play = manager->boardPlay(b); ++b)
            ledger.shows += play->popupShows;
    }
    return ledger;
}

// Each show of a tile-conversion popup costs one gem at most, however often its Yes is pressed.
void SoakDriver::checkGemsSpent(const GemLedger& before) {
    const GemLedger after = gemLedger();
    if (!before.manager || before.manager != after.manager) return;
    if (ledgerScene_ != before.manager) {
        ledgerScene_ = before.manager;
        gemsSpent_ = 0;
    }
    const bool withinBefore = gemsSpent_ <= after.shows;
    gemsSpent_ += std::max(0, before.gems - after.gems);
    if (withinBefore && gemsSpent_ > after.shows)
        eventFaults_.push_back("gems spent in " + world_.sceneName() + ": " + std::to_string(gemsSpent_) +
                               " for " + std::to_string(after.shows) + " tile-conversion popups");
}

void SoakDriver::playEvent() {
    const GemLedger before = gemLedger();
    playOneEvent();
    checkGemsSpent(before);
}

void SoakDriver::playOneEvent() {
    ++stats_.events;
    Input& input = world_.input();
    // Weights out of 100: mostly play on the board, sometimes the menus, rarely a new scene.
    const int roll = uniform(0, 99);
    if (roll < 10) {
        swipeOnBoard();
    } else if (roll < 15) {
        doubleTapOnBoard();
    } else if (roll < 25) {
        const Vec2 at = anywhere();
        gesture(at, at, 0);
    } else if (roll < 42) {
        const Vec2 from = anywhere();
        const float reach = static_cast<float>(uniform(20, 400));
        const float angle = static_cast<float>(uniform(0, 359)) * 3.14159265f / 180.0f;
        gesture(from, from + reach * Vec2(std::cos(angle), std::sin(angle)), uniform(1, 6));
    } else if (roll < 48) {
        gesture(anywhere(0.3f), anywhere(0.3f), uniform(10, 40));
    } else if (roll < 53) {
        input.pressPointer(anywhere(0.1f));
        pointerHeld_ = true;
        frame();
    } else if (roll < 58) {
        input.movePointer(anywhere(0.3f));
        frame();
    } else if (roll < 62) {
        input.releasePointer();
        pointerHeld_ = false;
        frame();
    } else if (roll < 65) {
        if (secondFingerDown_)
            input.touchUp(1);
        else
            input.touchDown(1, anywhere());
        secondFingerDown_ = !secondFingerDown_;
        frame();
    } else if (roll < 66) {
        input.pressBack();
        frame();
    } else if (roll < 80) {
        clickSomeButton();
    } else if (roll < 98) {
        frames(uniform(1, 90));
    } else if (roll < 99) {
        world_.reloadScene();
        ++stats_.sceneLoads;
        frame();
    } else {
        // A scene change may also change the mode the next level plays in.
        if (uniform(0, 1) == 0) setPuzzleMode(world_.prefs(), kModes[uniform(0, 2)]);
        world_.loadScene(scenes_[static_cast<size_t>(uniform(0, static_cast<int>(scenes_.size()) - 1))]);
        ++stats_.sceneLoads;
        frame();
    }
}

bool SoakDriver::anyPlaneTurning() const {
    for (const PlaneRotator* plane : world_.findComponents<PlaneRotator>())
        if (plane->object().activeSelf()) return true;
    return false;
}

void SoakDriver::settle() {
    Input& input = world_.input();
    input.releasePointer();
    if (secondFingerDown_) input.touchUp(1);
    secondFingerDown_ = pointerHeld_ = false;
    frame();
    // A swiped quarter turn takes a quarter second, a scripted one under five; ten seconds is far more than
    // any turn needs. A turn held by a paused game stands still.
    for (int i = 0; i < 600 && anyPlaneTurning() && world_.timeScale() > 0.0f; ++i) frame();
    frames(3);
}

}  // namespace mv::soak
