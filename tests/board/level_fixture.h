// The scene "Level1" as a test builds it: the 3-cube board, the orbit camera, the in-level menu, a character
// held switched off, and `Level1Manager` with its panels. The scenes the buttons lead to are empty
// stand-ins, so a load can be seen by the scene name.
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
#include "core/world.h"
#include "game/keys.h"
#include "game/layers.h"
#include "game/scene_names.h"
#include "game/tags.h"
#include "platform/audio_recorder.h"
#include "platform/headless.h"
#include "platform/recording_device.h"
#include "scenes/cube_board.h"
#include "scenes/in_level_menu.h"
#include "scenes/level_panels.h"
#include "scenes/orbit_camera.h"

namespace mv::test {

struct LevelSetup {
    int levels = 1;
    bool blitz = false;
    bool chromatic = false;
    std::function<void(PreferenceStore&)> prefs;  // anything more before the scene loads
    std::function<void(Level1Manager&)> scene;    // scene data beyond the recipe's
};

class LevelFixture {
public:
    std::unique_ptr<World> world;
    BoardParts board;
    Level1Manager* manager = nullptr;
    MenuInputs* menu = nullptr;
    CubeRotation* orbit = nullptr;
    Object* character = nullptr;
    AutoPlayerMovement* walker = nullptr;

    explicit LevelFixture(LevelSetup setup = {}, std::uint64_t seed = 1) {
        world = makeHeadlessWorld(nullptr, seed);
        PreferenceStore& prefs = world->prefs();
        prefs.setInt(keys::Levels, setup.levels);
        prefs.setInt(keys::CurrentLevel, 1);
        prefs.setInt(keys::TimeAttack, setup.blitz ? 1 : 0);
        prefs.setInt(keys::isColorMode, setup.chromatic ? 1 : 0);
        prefs.setInt(keys::isRated, 1);  // no rating prompt in the way of the level start
        if (setup.prefs) setup.prefs(prefs);
        world->scenes().add(std::string(scenes::Level1), [this, setup](World& w) { build(w, setup); });
        for (std::string_view other : {scenes::Level2, scenes::Level3, scenes::Level4, scenes::Menu,
                                       scenes::Tutorial, scenes::ColorTutorial})
            world->scenes().add(std::string(other), [](World&) {});
        world->loadSceneNow(scenes::Level1);
    }

    void frames(int n) { runFrames(*world, n); }
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0f))); }
    // Until the character has faded in.
    void fadeIn() {
        for (int i = 0; i < 120 && !manager->faded(); ++i) frames(1);
    }

    int prefInt(std::string_view key) const { return world->prefs().getInt(key); }
    const std::string& scene() const { return world->sceneName(); }
    Object& tile(Face face, int t) const { return *board.face(face).at(static_cast<size_t>(t - 1)); }
    // Active or not.
    Object* named(std::string_view name) const {
        for (Object* o : world->allObjects())
            if (o->name() == name) return o;
        return nullptr;
    }
    // The shown one first: several panels carry a button of the same name.
    Object& button(std::string_view name) const {
        for (bool shown : {true, false})
            for (Object* o : world->allObjects())
                if (o->name() == name && o->getComponent<Button>() && (!shown || o->activeInHierarchy()))
                    return *o;
        ADD_FAILURE() << "no button " << name;
        return *world->allObjects().front();
    }
    void click(std::string_view name) { button(name).getComponent<Button>()->click(); }

    Vec2 screenOf(const Object& o) const {
        const Vec3 s = world->mainCamera()->worldToScreenPoint(o.transform().position());
        return {s.x, s.y};
    }
    void press(Face face, int t) {
        world->input().pressPointer(screenOf(tile(face, t)));
        frames(1);
    }
    void release() {
        world->input().releasePointer();
        frames(1);
    }
    void drag(Face face, int a, int b) {
        press(face, a);
        world->input().movePointer(screenOf(tile(face, b)));
        frames(1);
        release();
    }

    std::vector<Object*> blueCubes() const {
        std::vector<Object*> out;
        for (const auto& c : board.cubes)
            if (c && c->layer() == layers::WalkableCubeLayer) out.push_back(c.get());
        return out;
    }
    static const Material* materialOf(const Object& o) {
        const MeshRenderer* mesh = o.getComponent<MeshRenderer>();
        return mesh ? mesh->material.get() : nullptr;
    }

    RecordingDevice& device() { return recordingDevice(*world); }
    AudioRecorder& audio() { return audioRecorder(*world); }

private:
    void build(World& w, const LevelSetup& setup) {
        board = buildCubeBoard(w, 3);
        menu = &buildInLevelMenu(w);
        orbit = &buildOrbitCamera(w, board.root->transform(), handleOf(*menu));

        Object& player = w.createObject("Player");
        player.setTag(std::string(tags::Player));
        walker = &player.addComponent<AutoPlayerMovement>();
        walker->setEnabled(false);
        walker->lm = 1000;
        walker->mi = handleOf(*menu);
        character = &player;

        Object& host = w.createObject("Level1Manager");
        manager = &host.addComponent<Level1Manager>();
        Level1Manager& m = *manager;
        walker->lmgr1 = handleOf(m);
        m.pm = handleOf(*walker);
        m.mi = handleOf(*menu);
        m.TouchPlane = board.planes;
        m.LevelData = readAsset(layoutFile(3));
        m.TopObj = board.face(Face::Top);
        m.PlayerMat = makeMaterial(Vec4(1.0f));
        m.Gem = [](World& gw) -> Object& {
            Object& gem = gw.createObject("Gem");
            gem.setTag(std::string(tags::Gem));
            return gem;
        };
        Object& playerCube = w.createObject("PlayerCube");
        playerCube.addComponent<MeshRenderer>();
        Object& playerBase = w.createObject("PlayerBase");
        playerBase.addComponent<MeshRenderer>();
        m.PlayerCube = playerCube.handle();
        m.PlayerBase = playerBase.handle();
        buildLevelPanels(w, m);
        walker->ObstaclePopup = m.ObsPopup;
        walker->CrystalPopup = m.CrystalPopup;
        // The objective is taken as read, so its card does not cover the board.
        m.Bg1->setActive(false);
        m.Bg2->setActive(false);
        if (setup.scene) setup.scene(m);
    }
};

}  // namespace mv::test
