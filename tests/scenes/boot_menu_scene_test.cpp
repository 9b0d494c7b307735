// The boot scene and the main menu, built by the build's own scene list in a headless world.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "core/audio_source.h"
#include "core/button.h"
#include "core/clip_names.h"
#include "core/scene_lookup.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "frontend/bg_sound.h"
#include "frontend/menu_animation.h"
#include "frontend/rate_app_prompt.h"
#include "game/keys.h"
#include "game/scene_names.h"
#include "platform/audio_recorder.h"
#include "platform/headless.h"
#include "platform/source_assets.h"
#include "scenes/scene_list.h"

namespace mv::test {
namespace {

// Stands in for the menu cube: it writes the level it shows when it starts, as the real one does.
class CubeStandIn : public Behaviour {
public:
    void Start() override {
        world().prefs().setInt(keys::CurrentLevel, 3);
        world().prefs().setInt(keys::CurrentIndex, 5);
    }
};

class BootMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerScenes(world->scenes());
        for (std::string_view s : {scenes::Tutorial, scenes::ColorTutorial, scenes::Multiplayer})
            world->scenes().add(std::string(s), [](World&) {});
    }

    void seconds(float s) { runFrames(*world, static_cast<int>(std::lround(s * 60.0f))); }
    void set(std::string_view k, int v) { world->prefs().setInt(k, v); }
    int key(std::string_view k) { return world->prefs().getInt(k); }
    void press(std::string_view name) {
        Object* o = world->find(name);
        ASSERT_NE(o, nullptr) << name;
        o->getComponent<Button>()->click();
    }
    bool shown(std::string_view name) { return world->find(name) != nullptr; }
    int objectsNamed(std::string_view name) {
        int n = 0;
        for (Object* o : world->allObjects())
            if (o->name() == name) ++n;
        return n;
    }
    MenuAnimation& menu() { return *world->findComponent<MenuAnimation>(); }
    AudioSource& music() { return *world->find(kBgSoundName)->getComponent<AudioSource>(); }
    AudioRecorder& audio() { return audioRecorder(*world); }
    void boot() {
        world->loadSceneNow(kBootScene);
        seconds(3.1f);
        ASSERT_EQ(world->sceneName(), scenes::Menu);
    }

    std::unique_ptr<World> world = makeHeadlessWorld(nullptr, 1, sourceAssets());
};

TEST_F(BootMenuTest, TheBuildStartsOnTheBootScene) {
    EXPECT_EQ(world->scenes().names().front(), kBootScene);
}

TEST_F(BootMenuTest, OneMusicObjectPlaysOnceAcrossLoadsAndASecondBoot) {
    boot();
    EXPECT_EQ(audio().timesPlayed(clip_names::kMusic), 1);
    world->loadSceneNow(scenes::Level1);  // the level plays its own music as well
    seconds(1.0f);
    world->loadSceneNow(scenes::Menu);
    seconds(1.0f);
    const int played = audio().timesPlayed(clip_names::kMusic);
    world->loadSceneNow(kBootScene);
    seconds(3.1f);
    EXPECT_EQ(objectsNamed(kBgSoundName), 1);
    EXPECT_EQ(audio().timesPlayed(clip_names::kMusic), played);
    EXPECT_TRUE(music().isPlaying());
}

TEST_F(BootMenuTest, MutedAtLaunchTheMusicWaitsForTheSwitchWhoseOwnClickIsSilent) {
    set(keys::IsSound, 1);
    boot();
    EXPECT_FALSE(music().isPlaying());
    press("OptionsButton");
    press("SoundButton");
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(key(keys::IsSound), 0);
    EXPECT_FALSE(shown("MutedMark"));
    EXPECT_EQ(audio().timesPlayed(clip_names::kClick), 0);
    press("SoundButton");
    EXPECT_EQ(audio().timesPlayed(clip_names::kClick), 1);
    EXPECT_FALSE(music().isPlaying());
}

TEST_F(BootMenuTest, EachStartIsCountedAndHandedToThePrompt) {
    set(keys::gameOpenCounter, 4);
    world->loadSceneNow(kBootScene);
    seconds(0.1f);
    EXPECT_EQ(key(keys::gameOpenCounter), 5);
    EXPECT_EQ(world->findComponent<RateAppPrompt>()->openCount(), 5);
}

// The bob counts frames: it rises 150 frames, turns in the frame it reaches the top and sinks back, even
// with the game paused.
TEST_F(BootMenuTest, TheBobCountsFramesWhateverTheTimeScale) {
    world->loadSceneNow(scenes::Menu);
    runFrames(*world, 1);
    world->setTimeScale(0.0f);
    Transform& cube = menu().BothCube[0]->transform();
    // It moves along its own up, which the cube's tilt leans away from the world's.
    const Vec3 bottom = cube.position() - cube.up() * 0.01f;
    struct Step {
        int frame, count;
        bool rising;
    };
    const Step steps[] = {{1, 1, true},    {149, 149, true}, {150, 149, false},
                          {298, 1, false}, {299, 0, true},   {300, 1, true}};
    int at = 1;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.frame);
        runFrames(*world, s.frame - at);
        at = s.frame;
        EXPECT_EQ(menu().mycount, s.count);
        EXPECT_EQ(menu().check, s.rising);
        EXPECT_NEAR(glm::length(cube.position() - bottom), 0.01f * static_cast<float>(s.count), 1e-3f);
    }
}

// A popup shown for one mode closes from its own buttons whatever mode the flags name.
TEST_F(BootMenuTest, ALockPopupClosesFromItsOwnButtons) {
    struct Case {
        const char* lock;
        const char* popup;
        int timeAttack;
    };
    const Case cases[] = {{"BlitzLock", "BlitzPopup", 0},
                          {"ChromaticLock", "ChromaticPopup", 1},
                          {"HotseatLock", "HotseatPopup", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        set(keys::TimeAttack, c.timeAttack);
        world->loadSceneNow(scenes::Menu);
        seconds(3.0f);
        press(c.lock);
        ASSERT_TRUE(shown(c.popup));
        press("No");
        seconds(0.3f);
        EXPECT_FALSE(shown(c.popup));
    }
}

// Each lock popup names the mode whose wins open it: Genius opens Chromatic, Chromatic opens Blitz, Blitz
// opens two players.
TEST_F(BootMenuTest, LockPopupsNameTheModeThatOpensThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"ChromaticPopup", "Chromatic opens after\nten Genius levels."},
        {"BlitzPopup", "Blitz opens after\nten Chromatic levels."},
        {"HotseatPopup", "Two players opens after\nten Blitz levels."},
    };
    world->loadSceneNow(scenes::Menu);
    for (const auto& [popup, text] : cases) {
        SCOPED_TRACE(popup);
        const Transform* label = objectNamed(*world, popup).transform().findChild("Card");
        ASSERT_TRUE(label);
        label = label->findChild("Text");
        ASSERT_TRUE(label);
        EXPECT_EQ(label->object().getComponent<Text>()->text, text);
    }
}

// A panel shown again before its delayed hide stays up.
TEST_F(BootMenuTest, APanelReopenedBeforeItsHideStaysUp) {
    struct Case {
        const char* open;
        const char* close;
        const char* panel;
        float hide;
    };
    const Case cases[] = {{"OptionsButton", "OptionsButton", "OptionsMenu", 0.6f},
                          {"CreditsButton", "CreditsBack", "creditsBg", 1.0f},
                          {"PrivacyButton", "PrivacyBack", "privacyBg", 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        world->loadSceneNow(scenes::Menu);
        seconds(3.0f);
        if (std::string_view(c.open) != "OptionsButton") press("OptionsButton");
        press(c.open);
        press(c.close);
        seconds(c.hide + 0.1f);
        ASSERT_FALSE(shown(c.panel));
        press(c.open);
        press(c.close);
        seconds(c.hide * 0.5f);
        press(c.open);
        seconds(c.hide);
        EXPECT_TRUE(shown(c.panel));
    }
}

// Pressed during the intro, the exit may end just as the cube would start turning: the cube must not start
// once the next scene is on its way, or the tutorial would start on the cube's level.
TEST_F(BootMenuTest, NoCubeStartsAfterTheMenuSentThePlayerOn) {
    for (int pressFrame = 20; pressFrame <= 40; ++pressFrame) {
        SCOPED_TRACE(pressFrame);
        set(keys::CurrentLevel, 0);
        world->loadSceneNow(scenes::Menu);
        CubeStandIn& cube = world->find("MenuAnimation")->addComponent<CubeStandIn>();
        cube.setEnabled(false);
        menu().cubeRotation = handleOf(cube);
        runFrames(*world, pressFrame);
        press("GeniusButton");
        seconds(4.0f);
        ASSERT_EQ(world->sceneName(), scenes::Tutorial);
        EXPECT_EQ(key(keys::CurrentLevel), 1);
    }
}

TEST_F(BootMenuTest, TheCubeStartsTurningAfterTheIntro) {
    world->loadSceneNow(scenes::Menu);
    CubeStandIn& cube = world->find("MenuAnimation")->addComponent<CubeStandIn>();
    cube.setEnabled(false);
    menu().cubeRotation = handleOf(cube);
    seconds(3.4f);
    EXPECT_FALSE(cube.enabled());
    seconds(0.2f);
    EXPECT_TRUE(cube.enabled());
    EXPECT_EQ(key(keys::CurrentIndex), 5);
}

TEST_F(BootMenuTest, TheQuitDialogQuitsOnYes) {
    world->loadSceneNow(scenes::Menu);
    seconds(1.0f);
    world->input().pressBack();
    runFrames(*world, 1);
    ASSERT_TRUE(shown("HomeMessage"));
    press("HomeMessageYes");
    EXPECT_TRUE(world->device().quitRequested());
}

}  // namespace
}  // namespace mv::test
