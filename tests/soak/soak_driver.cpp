#include "soak/soak_driver.h"

#include <optional>
#include <string_view>

#include "app/script_target.h"
#include "board/box_cube_anim.h"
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
    if (soakCase.series) {
        world->prefs().setInt(keys::isHotseat, 1);
        world->prefs().setInt(keys::Levels, firstSeriesLevel(soakCase.scene));
    }
    world->loadSceneNow(soakCase.scene);
    return world;
}

SoakDriver::SoakDriver(World& world, std::uint64_t seed)
    : world_(world), rng_(seed), scenes_(world.scenes().names()) {}

Vec2 SoakDriver::anywhere(float beyond) {
    const ScreenSize s = world_.screen();
    const float w = static_cast<float>(s.width);
    const float h = static_cast<float>(s.height);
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
    live[static_cast<size_t>(uniform(0, static_cast<int>(live.size()) - 1))]->click();
    ++stats_.clicks;
    frame();
}

std::optional<Vec2> SoakDriver::someTile(std::string_view face) {
    std::vector<const Object*> tiles;
    for (const Object* board : world_.allObjects()) {
        if (board->name() != "Board" || !board->activeInHierarchy()) continue;
        for (const Transform* c : board->transform().children())
            if (!c->object().getComponent<BoxCubeAnim>() && (face.empty() || c->object().tag() == face))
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

void SoakDriver::playEvent() {
    ++stats_.events;
    Input& input = world_.input();
    // Weights out of 100: mostly play on the board, sometimes the menus, rarely a new scene.
    const int roll = uniform(0, 99);
    if (roll < 15) {
        swipeOnBoard();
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
    for (const BoxCubeAnim* plane : world_.findComponents<BoxCubeAnim>())
        if (plane->object().activeSelf()) return true;
    return false;
}

void SoakDriver::settle() {
    Input& input = world_.input();
    input.releasePointer();
    if (secondFingerDown_) input.touchUp(1);
    secondFingerDown_ = pointerHeld_ = false;
    frame();
    // A quarter turn takes a quarter second; two seconds is far more than any turn the lock lets start.
    for (int i = 0; i < 120 && anyPlaneTurning(); ++i) frame();
    frames(3);
}

}  // namespace mv::soak
