// A single-player cube scene built by its recipe in a headless world, entered on a level of the player's
// choice. Every cube scene of the build is registered, so Next and Restart land in a real scene; the menu
// and the tutorials are empty stand-ins, seen by the scene name.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "board/cube_level_manager.h"
#include "core/button.h"
#include "core/camera.h"
#include "core/clip_names.h"
#include "core/physics.h"
#include "core/scene_lookup.h"
#include "core/world.h"
#include "game/keys.h"
#include "game/level_scene_map.h"
#include "game/scene_names.h"
#include "platform/audio_recorder.h"
#include "platform/headless.h"
#include "platform/source_assets.h"
#include "scenes/cube_level_recipes.h"
#include "scenes/cube_level_scene.h"

namespace mv::test {

struct CubeSceneSetup {
    int levels = 1;
    bool blitz = false;
    bool chromatic = false;
    std::function<void(PreferenceStore&)> prefs;  // anything more before the scene loads
    std::optional<ScreenSize> screen;             // the headless world's own size when none
};

class CubeSceneWorld {
public:
    std::unique_ptr<World> world;
    CubeLevelScene built;  // the scene loaded last

    explicit CubeSceneWorld(CubeSceneSetup setup, std::uint64_t seed = 1) {
        world = makeHeadlessWorld(nullptr, seed, sourceAssets());
        if (setup.screen) world->setScreen(*setup.screen);
        PreferenceStore& prefs = world->prefs();
        const std::optional<SceneLoad> scene = LevelSceneMap.enter(setup.levels);
        prefs.setInt(keys::Levels, setup.levels);
        prefs.setInt(keys::CurrentLevel, scene ? scene->currentLevel : 1);
        prefs.setInt(keys::TimeAttack, setup.blitz ? 1 : 0);
        prefs.setInt(keys::isColorMode, setup.chromatic ? 1 : 0);
        prefs.setInt(keys::isRated, 1);  // no rating prompt in the way of the level start
        if (setup.prefs) setup.prefs(prefs);
        for (const CubeLevelRecipe& recipe : cubeLevelRecipes())
            world->scenes().add(std::string(recipe.scene),
                                [this, &recipe](World& w) { built = buildCubeLevelScene(w, recipe); });
        for (std::string_view other : {scenes::Menu, scenes::Tutorial, scenes::ColorTutorial})
            world->scenes().add(std::string(other), [this](World&) { built = {}; });
        world->loadSceneNow(scene ? scene->scene : scenes::Level1);
    }

    CubeLevelManager& manager() const { return *built.manager; }
    template <class Manager>
    Manager& as() const {
        auto* m = dynamic_cast<Manager*>(built.manager.get());
        EXPECT_TRUE(m);
        return *m;
    }

    void frames(int n) { runFrames(*world, n); }
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0f))); }
    int prefInt(std::string_view key) const { return world->prefs().getInt(key); }
    const std::string& scene() const { return world->sceneName(); }
    bool logged(std::string_view fragment) const { return world->log().contains(fragment); }
    int clapped() { return audioRecorder(*world).timesPlayed(clip_names::kApplause); }

    Vec2 screenOf(const Object& o) const {
        const Vec3 s = world->mainCamera()->worldToScreenPoint(o.transform().position());
        return {s.x, s.y};
    }
    // A press there reaches the tile itself, not a cube in front of it.
    bool inSight(const Object& tile) const {
        const auto hit = world->physics().raycast(world->mainCamera()->screenPointToRay(screenOf(tile)));
        return hit && &hit->object() == &tile;
    }
    // A finger's drag from one object to another over eight frames, then time for a turn to end.
    void drag(const Object& from, const Object& to) {
        Input& input = world->input();
        const Vec2 a = screenOf(from);
        const Vec2 b = screenOf(to);
        input.pressPointer(a);
        frames(1);
        for (int i = 1; i <= 8; ++i) {
            input.movePointer(a + (b - a) * (static_cast<float>(i) / 8.0f));
            frames(1);
        }
        input.releasePointer();
        seconds(0.8f);
    }

    Object* named(std::string_view name) const { return findNamed(*world, name); }
    void click(std::string_view name) const { clickNamed(*world, name); }
};

}  // namespace mv::test
