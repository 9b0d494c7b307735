// A headless world whose four cube scenes hold only the in-level menu and the orbit camera, with empty
// scenes for every place the menu can lead to.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "board/cube_rotation.h"
#include "core/button.h"
#include "core/material.h"
#include "core/scene_lookup.h"
#include "core/world.h"
#include "frontend/menu_inputs.h"
#include "game/keys.h"
#include "game/scene_names.h"
#include "platform/audio_recorder.h"
#include "platform/headless.h"
#include "platform/recording_device.h"
#include "scenes/in_level_menu.h"
#include "scenes/orbit_camera.h"

namespace mv::test {

class MenuFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto level = [this](World& w) {
            Object& cube = w.createObject("CubeCentre");
            InLevelMenuOptions options;
            options.cubeMaterial = cubeMaterial;
            MenuInputs& menu = buildInLevelMenu(w, options);
            if (!withPalette) menu.PaletteBg = nullptr;
            buildOrbitCamera(w, cube.transform(), handleOf(menu));
        };
        for (std::string_view s : {scenes::Level1, scenes::Level2, scenes::Level3, scenes::Level4})
            world->scenes().add(std::string(s), level);
        for (std::string_view s :
             {scenes::Menu, scenes::Hotseat, scenes::Level1_1, scenes::Level1_2, scenes::Level1_3,
              scenes::Level2_1, scenes::Level2_2, scenes::Level2_3, scenes::Level3_1, scenes::Level3_2})
            if (withHotseat || s != scenes::Hotseat) world->scenes().add(std::string(s), [](World&) {});
        // Most tests start many levels; the rating prompt has tests of its own.
        set(keys::isRated, 1);
    }

    PreferenceStore& prefs() { return world->prefs(); }
    int key(std::string_view k) { return prefs().getInt(k); }
    void set(std::string_view k, int v) { prefs().setInt(k, v); }

    // Enters a level scene and lets the start sequence (with no prompt) run to its end.
    MenuInputs& enter(std::string_view scene = scenes::Level1) {
        world->loadSceneNow(scene);
        return menu();
    }
    MenuInputs& enterAndStart(std::string_view scene = scenes::Level1) {
        MenuInputs& m = enter(scene);
        seconds(3.0f);
        return m;
    }
    MenuInputs& menu() {
        MenuInputs* m = world->findComponent<MenuInputs>();
        EXPECT_NE(m, nullptr);
        return *m;
    }
    void seconds(float s) { runSeconds(*world, s); }
    void frames(int n) { runFrames(*world, n); }

    bool shown(std::string_view name) { return isShown(*world, name); }
    Object& object(std::string_view name) { return objectNamed(*world, name); }
    // Clicks the first visible button of that name, as a script would.
    void press(std::string_view name) {
        Object* o = world->find(name);
        ASSERT_NE(o, nullptr) << name;
        Button* b = o->getComponent<Button>();
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }

    AudioRecorder& audio() { return dynamic_cast<AudioRecorder&>(world->audio()); }
    int clicks() { return audio().timesPlayed(clip_names::kClick); }

    std::unique_ptr<World> world = makeHeadlessWorld();
    std::shared_ptr<Material> cubeMaterial = makeMaterial();
    bool withPalette = true;
    bool withHotseat = true;  // a build without the match refuses its load
};

}  // namespace mv::test
