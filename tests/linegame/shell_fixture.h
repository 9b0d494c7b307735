// A headless world whose level scene holds the shell around a disabled level controller and a stroke
// drawer, with the puzzle's boot and menu as built.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/audio.h"
#include "core/audio_source.h"
#include "core/button.h"
#include "core/clip_names.h"
#include "core/scene_lookup.h"
#include "core/world.h"
#include "game/scene_names.h"
#include "linegame/draw_line2.h"
#include "linegame/level_manager.h"
#include "linegame/start_game.h"
#include "platform/audio_recorder.h"
#include "platform/headless.h"
#include "scenes/line_boot_scene.h"
#include "scenes/line_shell.h"
#include "scenes/scene_list.h"

namespace mv::test {

// Base for the tests that need whole scenes. Each test gets a new fixture and with it a new world,
// so preferences, time and recorded audio do not carry over from one test to the next.
class ShellFixture : public ::testing::Test {
protected:
    // Only registers the scene builders; nothing is built until a test loads a scene, which leaves
    // time to set preferences first.
    void SetUp() override {
        world->scenes().add(std::string(scenes::EndLessGameMode), [](World& w) {
            Object& managerObject = w.createObject("Manager");
            managerObject.addComponent<AudioSource>().playOnAwake = false;
            LevelManager& manager = managerObject.addComponent<LevelManager>();
            // Starts disabled so that the tests can observe the shell waking it.
            manager.setEnabled(false);
            manager.myClip = w.audio().clip(clip_names::kClick);
            Object& clock = w.createObject("Clock");
            // Hidden until the prompt is answered; the manager reaches it through the handle set
            // below.
            clock.setActive(false);
            manager.timeDisplay = clock.handle();
            DrawLine2& drawer = w.createObject("Drawer").addComponent<DrawLine2>();
            // Comes last because the shell takes handles to the manager and the drawer, which must
            // exist by then.
            buildLineShell(w, {handleOf(manager), handleOf(drawer)});
        });
        world->scenes().add(std::string(scenes::MainMenu), [](World& w) { buildLineMenuScene(w); });
        world->scenes().add(std::string(kLinesBootScene), [](World& w) { buildLineBootScene(w); });
    }

    StartGame& enterLevel() {
        world->loadSceneNow(scenes::EndLessGameMode);
        return shell();
    }
    // Enters the level and answers the start prompt once the level has loaded.
    StartGame& enterAndPlay() {
        StartGame& s = enterLevel();
        // Two seconds is past the 1.7 s at which the shell enables the manager.
        seconds(2.0f);
        s.onletsTryClick();
        return s;
    }

    // These look up their object on each call, so they reach the scene loaded at that moment. They
    // dereference the result directly, so the level scene must be loaded.
    StartGame& shell() { return *world->findComponent<StartGame>(); }
    LevelManager& manager() { return *world->find("Manager")->getComponent<LevelManager>(); }
    DrawLine2& drawer() { return *world->find("Drawer")->getComponent<DrawLine2>(); }

    void seconds(float s) { runSeconds(*world, s); }

    bool shown(std::string_view name) { return isShown(*world, name); }
    Object& object(std::string_view name) { return objectNamed(*world, name); }
    // The assertion leaves only this helper and not the calling test. The frame run after the
    // press lets its effects take place before the caller checks them.
    void click(std::string_view name) {
        Button* b = object(name).getComponent<Button>();
        ASSERT_NE(b, nullptr) << name;
        b->click();
        runFrames(*world, 1);
    }

    AudioRecorder& audio() { return audioRecorder(*world); }
    // Counts the one-shot sounds recorded since the last clear, or since the start if there was
    // none.
    int clicks() { return audio().count(AudioEventKind::OneShot); }

    std::unique_ptr<World> world = makeHeadlessWorld();
};

}  // namespace mv::test
