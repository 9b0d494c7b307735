// The scene "Level2" played on the two-player series: two players who went on from the race enter it on a
// series level, and its recipe gives it the series manager. Every cube scene of the build is registered, so
// Next and Restart land in a real scene; the menu and the tutorials are empty stand-ins, seen by the scene
// name.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/button.h"
#include "core/camera.h"
#include "core/handle_actions.h"
#include "core/scene_lookup.h"
#include "core/world.h"
#include "frontend/menu_inputs.h"
#include "game/keys.h"
#include "game/scene_names.h"
#include "platform/audio_recorder.h"
#include "platform/headless.h"
#include "platform/source_assets.h"
#include "scenes/cube_level_recipes.h"
#include "scenes/cube_level_scene.h"
#include "twoplayer/mp_level2_manager.h"

namespace mv::test {

struct SeriesSetup {
    int levels = 7;
    bool blitz = false;
    std::function<void(PreferenceStore&)> prefs;  // anything more before the scene loads
};

class SeriesWorld {
public:
    std::unique_ptr<World> world;
    CubeLevelScene built;  // the scene loaded last

    explicit SeriesWorld(SeriesSetup setup = {}, std::uint64_t seed = 1) {
        world = makeHeadlessWorld(nullptr, seed, sourceAssets());
        PreferenceStore& prefs = world->prefs();
        prefs.setInt(keys::Levels, setup.levels);
        prefs.setInt(keys::CurrentLevel, 2);
        prefs.setInt(keys::TimeAttack, setup.blitz ? 1 : 0);
        prefs.setInt(keys::isRated, 1);  // no rating prompt in the way of the level start
        prefs.setInt(keys::isHotseat, 1);
        if (setup.prefs) setup.prefs(prefs);
        for (const CubeLevelRecipe& recipe : cubeLevelRecipes()) {
            world->scenes().add(std::string(recipe.scene), [this, &recipe](World& w) {
                built = buildCubeLevelScene(w, recipe);
                // The objective is taken as read, so its card does not cover the board.
                if (built.manager) {
                    setShown(built.manager->Bg1, false);
                    setShown(built.manager->Bg2, false);
                }
            });
        }
        for (std::string_view other : {scenes::Menu, scenes::Tutorial, scenes::ColorTutorial})
            world->scenes().add(std::string(other), [this](World&) { built = {}; });
        world->loadSceneNow(scenes::Level2);
    }

    MPLevel2Manager& manager() const {
        auto* m = dynamic_cast<MPLevel2Manager*>(built.manager.get());
        EXPECT_TRUE(m);
        return *m;
    }
    MenuInputs& menu() const { return *built.menu; }

    void frames(int n) { runFrames(*world, n); }
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0f))); }
    // The start panels read and the level-start banner over: the clock may run.
    void started() {
        seconds(3.0f);
        ASSERT_TRUE(menu().StartTimer);
        ASSERT_TRUE(manager().faded());
    }
    int prefInt(std::string_view key) const { return world->prefs().getInt(key); }
    const std::string& scene() const { return world->sceneName(); }
    int played(std::string_view clip) { return audioRecorder(*world).timesPlayed(clip); }

    Object& tile(Face face, int t) const { return *built.board.face(face).at(static_cast<size_t>(t - 1)); }
    Vec2 screenOf(const Object& o) const {
        const Vec3 s = world->mainCamera()->worldToScreenPoint(o.transform().position());
        return {s.x, s.y};
    }
    // A press on tile a, a drag onto tile b and the release, one frame each.
    void swipe(Face face, int a, int b) {
        Input& input = world->input();
        input.pressPointer(screenOf(tile(face, a)));
        frames(1);
        input.movePointer(screenOf(tile(face, b)));
        frames(1);
        input.releasePointer();
        frames(1);
    }

    void tap(const Object& o) {
        world->input().pressPointer(screenOf(o));
        frames(1);
        world->input().releasePointer();
        frames(1);
    }

    Object* named(std::string_view name) const { return findNamed(*world, name); }
    void click(std::string_view name) const { clickNamed(*world, name); }
};

}  // namespace mv::test
