// The hot-seat scene built by its recipe in a headless world, with the menu as an empty stand-in, and the
// hands of the two players: the intro, taps and swipes on the one cube, and a board the test lays out by
// turning the cubes under chosen top tiles blue or grey.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

#include "board/walk_script.h"
#include "core/button.h"
#include "core/camera.h"
#include "core/physics.h"
#include "core/scene_lookup.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "game/keys.h"
#include "game/layers.h"
#include "game/scene_names.h"
#include "platform/audio_recorder.h"
#include "platform/headless.h"
#include "platform/source_assets.h"
#include "scenes/hotseat_scene.h"
#include "twoplayer/hotseat_manager.h"
#include "twoplayer/hotseat_player_movement.h"

namespace mv::test {

class HotseatWorld {
public:
    std::unique_ptr<World> world;
    HotseatScene built;

    explicit HotseatWorld(std::uint64_t seed = 1, int gems = 0) {
        world = makeHeadlessWorld(nullptr, seed, sourceAssets());
        world->prefs().setInt(keys::Gems, gems);
        world->scenes().add(std::string(scenes::Hotseat), [this](World& w) { built = buildHotseatScene(w); });
        world->scenes().add(std::string(scenes::Menu), [this](World&) { built = {}; });
        world->loadSceneNow(scenes::Hotseat);
    }

    HotseatManager& manager() const { return *built.manager; }
    HotseatPlayerMovement& walker(HotseatSide side) const {
        return *built.walkers[side == HotseatSide::white ? 0 : 1];
    }
    void frames(int n) { runFrames(*world, n); }
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0f))); }
    int prefInt(std::string_view key) const { return world->prefs().getInt(key); }
    int tileOf(HotseatSide side) const { return prefInt(manager().tileKeyOf(side)); }
    HotseatSide onTurn() const { return manager().turns.onTurn(); }
    int played(std::string_view clip) { return audioRecorder(*world).timesPlayed(clip); }

    Object* named(std::string_view name) const { return findNamed(*world, name); }
    bool shown(std::string_view name) const {
        const Object* o = named(name);
        return o && o->activeInHierarchy();
    }
    std::string text(std::string_view name) const {
        const Object* o = named(name);
        const Text* t = o ? o->getComponent<Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    void click(std::string_view name) const { clickNamed(*world, name); }

    // Both intro pages, then the 4 s to the first turn.
    void startMatch() {
        frames(2);
        click("Bg1");
        seconds(0.6f);
        click("Bg2");
        seconds(0.6f);
        seconds(4.0f);
        frames(2);
        ASSERT_TRUE(manager().isGameStarted);
    }

    Object& top(int t) const { return *built.board.face(Face::Top).at(static_cast<size_t>(t - 1)); }
    Vec2 screenOf(const Object& o) const {
        const Vec3 s = world->mainCamera()->worldToScreenPoint(o.transform().position());
        return {s.x, s.y};
    }
    // The cube under a top tile, as its sensor saw it last.
    Object* cubeUnder(int t) const {
        const WalkScript* sensor = top(t).getComponent<WalkScript>();
        return sensor ? sensor->triggerObj.get() : nullptr;
    }
    // Lays the board out: these tiles walkable, every other top tile grey (the goal needs no cube).
    void onlyWalkable(std::initializer_list<int> tiles) {
        for (int t = 1; t <= kHotseatTiles; ++t)
            if (Object* cube = cubeUnder(t)) cube->setLayer(0);
        for (int t : tiles)
            if (Object* cube = cubeUnder(t)) cube->setLayer(layers::WalkableCubeLayer);
        frames(2);
    }
    bool walkable(int t) const { return top(t).getComponent<WalkScript>()->isActive; }

    void tap(const Object& o) {
        Input& input = world->input();
        input.pressPointer(screenOf(o));
        frames(1);
        input.releasePointer();
        frames(1);
    }
    void tap(int t) { tap(top(t)); }
    // A tap and the walk it starts, to its arrival.
    void step(int t) {
        tap(t);
        seconds(1.0f);
    }
    void swipe(Face face, int a, int b) {
        const auto& tiles = built.board.face(face);
        const Vec2 from = screenOf(*tiles.at(static_cast<size_t>(a - 1)));
        const Vec2 to = screenOf(*tiles.at(static_cast<size_t>(b - 1)));
        Input& input = world->input();
        input.pressPointer(from);
        frames(1);
        for (int i = 1; i <= 6; ++i) {
            input.movePointer(from + (to - from) * (static_cast<float>(i) / 6.0f));
            frames(1);
        }
        input.releasePointer();
        frames(1);
    }
};

}  // namespace mv::test
