// The scene "Level1" built by its recipe, with its objective card taken as read. The scenes the buttons
// lead to are empty stand-ins, so a load can be seen by the scene name.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "board/auto_player_movement.h"
#include "board/board_fixture.h"
#include "board/cube_rotation.h"
#include "board/level1_manager.h"
#include "board/walk_script.h"
#include "core/mesh_renderer.h"
#include "core/scene_lookup.h"
#include "core/world.h"
#include "game/keys.h"
#include "game/layers.h"
#include "game/scene_names.h"
#include "game/tags.h"
#include "platform/audio_recorder.h"
#include "platform/headless.h"
#include "platform/recording_device.h"
#include "platform/source_assets.h"
#include "scenes/cube_board.h"
#include "scenes/level1_scene.h"

namespace mv::test {

// Builds a playable "Level1" in a headless world and gives tests the means to run frames, find
// objects and act as the player's pointer. The constructor writes the preferences, registers the
// scenes and loads "Level1"; the load calls build(), which fills the pointers and applies the last
// scene changes. Preferences must be set through the setup to be in place for that load. A reload
// of "Level1" runs build() again and points the members at the new objects, while a load of
// another scene leaves them unrefreshed, so only the world and its preferences should be read
// after it.
struct LevelSetup {
    int levels = 1;
    bool blitz = false;
    bool chromatic = false;
    std::function<void(PreferenceStore&)> prefs;  // anything more before the scene loads
    std::function<void(Level1Manager&)> scene;    // scene data beyond the recipe's
};

class LevelFixture {
public:
    // Declared first and therefore destroyed last, after the members that refer to objects in it.
    std::unique_ptr<World> world;
    BoardParts board;
    Level1Manager* manager = nullptr;
    MenuInputs* menu = nullptr;
    CubeRotation* orbit = nullptr;
    Object* character = nullptr;
    AutoPlayerMovement* walker = nullptr;

    explicit LevelFixture(LevelSetup setup = {}, std::uint64_t seed = 1) {
        world = makeHeadlessWorld(nullptr, seed, sourceAssets());
        PreferenceStore& prefs = world->prefs();
        prefs.setInt(keys::Levels, setup.levels);
        prefs.setInt(keys::CurrentLevel, 1);
        prefs.setInt(keys::TimeAttack, setup.blitz ? 1 : 0);
        prefs.setInt(keys::isColorMode, setup.chromatic ? 1 : 0);
        prefs.setInt(keys::isRated, 1);  // no rating prompt in the way of the level start
        // Runs after the defaults above, so a test can override any of them.
        if (setup.prefs) setup.prefs(prefs);
        // The builder keeps its own copy of the setup because Restart can call it long after the
        // constructor's parameter is gone. It also keeps this, so the fixture must stay at one
        // address.
        world->scenes().add(std::string(scenes::Level1), [this, setup](World& w) { build(w, setup); });
        for (std::string_view other : {scenes::Level2, scenes::Level3, scenes::Level4, scenes::Menu,
                                       scenes::Tutorial, scenes::ColorTutorial})
            world->scenes().add(std::string(other), [](World&) {});
        world->loadSceneNow(scenes::Level1);
    }

    void frames(int n) { runFrames(*world, n); }
    // 60 frames make one second. Rounding keeps a float product just under a whole number from
    // losing a frame: 0.7 s is 42 frames, not 41.
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0f))); }
    // Until the character has faded in.
    void fadeIn() {
        // Gives up after 120 frames, two seconds, without reporting a failure.
        for (int i = 0; i < 120 && !manager->faded(); ++i) frames(1);
    }

    int prefInt(std::string_view key) const { return world->prefs().getInt(key); }
    // The manager keeps a level of its own scene at entry; the panels read "Levels" when pressed, so a
    // test of any level's buttons names it afterwards.
    void playingLevel(int levels) { world->prefs().setInt(keys::Levels, levels); }
    const std::string& scene() const { return world->sceneName(); }
    Object& tile(Face face, int t) const { return *board.face(face).at(static_cast<size_t>(t - 1)); }
    Object* named(std::string_view name) const { return findNamed(*world, name); }
    Object& button(std::string_view name) const { return buttonNamed(*world, name); }
    void click(std::string_view name) { button(name).getComponent<Button>()->click(); }

    Vec2 screenOf(const Object& o) const {
        const Vec3 s = world->mainCamera()->worldToScreenPoint(o.transform().position());
        return {s.x, s.y};
    }
    void press(Face face, int t) {
        world->input().pressPointer(screenOf(tile(face, t)));
        // The frame lets the scene see the press before the pointer moves or lifts.
        frames(1);
    }
    void release() {
        world->input().releasePointer();
        frames(1);
    }
    // Takes three frames, one each for press, move and release, so the scene sees every stage of
    // the swipe.
    void drag(Face face, int a, int b) {
        press(face, a);
        world->input().movePointer(screenOf(tile(face, b)));
        frames(1);
        release();
    }

    // Walkable cubes are told by their layer, not their material, so the result holds in Chromatic
    // too. Empty entries are skipped.
    std::vector<Object*> blueCubes() const {
        std::vector<Object*> out;
        for (const auto& c : board.cubes)
            if (c && c->layer() == layers::WalkableCubeLayer) out.push_back(c.get());
        return out;
    }
    // Returns the address for identity checks against the manager's materials; null when the
    // object has no mesh renderer or no material.
    static const Material* materialOf(const Object& o) {
        const MeshRenderer* mesh = o.getComponent<MeshRenderer>();
        return mesh ? mesh->material.get() : nullptr;
    }

    RecordingDevice& device() { return recordingDevice(*world); }
    AudioRecorder& audio() { return audioRecorder(*world); }

private:
    void build(World& w, const LevelSetup& setup) {
        built = buildLevel1Scene(w);
        board = built.board;
        menu = built.menu.get();
        orbit = built.orbit.get();
        character = built.character.root.get();
        walker = built.character.walker.get();
        manager = dynamic_cast<Level1Manager*>(built.manager.get());
        // A fatal assertion returns only from this function, which must therefore be void; the
        // constructor carries on with a null manager.
        ASSERT_TRUE(manager);
        // The objective is taken as read, so its card does not cover the board.
        manager->Bg1->setActive(false);
        manager->Bg2->setActive(false);
        // Runs last, so it sees the finished scene and can change what the recipe set before the
        // first frame.
        if (setup.scene) setup.scene(*manager);
    }

    CubeLevelScene built;
};

}  // namespace mv::test
