#include "linegame/start_game.h"

#include <gtest/gtest.h>

#include <string>

#include "core/animator.h"
#include "core/log.h"
#include "core/ui_image.h"
#include "linegame/shell_fixture.h"

namespace mv::test {
namespace {

using StartGameTest = ShellFixture;

TEST_F(StartGameTest, TheLevelWakesAt1_7SecondsAndThePromptBlinksFrom2_2) {
    enterLevel();
    // Converting to Vec3 leaves the alpha out, so this can be compared with the colour after
    // blinking.
    const Vec3 glow(object("letsTryMsgBox").getComponent<Image>()->color);
    EXPECT_TRUE(object("MenuOption").getComponent<Animator>()->enabled()) << "the bar comes in at once";
    // 1.65 s and then 1.75 s enclose the wake at 1.7 s.
    seconds(1.65f);
    EXPECT_FALSE(manager().enabled());
    seconds(0.1f);
    EXPECT_TRUE(manager().enabled());
    Animator& prompt = *object("letsTryMsgBox").getComponent<Animator>();
    seconds(0.4f);  // 2.15 s
    EXPECT_FALSE(prompt.enabled());
    seconds(0.1f);
    EXPECT_TRUE(prompt.enabled());
    // Half a second each way, and on after the prompt is gone.
    struct Beat {
        float at;
        float alpha;
    };
    // Counting half seconds from 2.2 s, the alpha flips at 2.7, 3.2, 3.7, 4.2 and 4.7 s. Each
    // sample lies 0.05 s from a flip: the first two flips are checked on both sides, the later
    // ones just after.
    const Beat beats[] = {{2.65f, 1}, {2.75f, 0}, {3.15f, 0}, {3.25f, 1}, {3.75f, 0}, {4.25f, 1}, {4.75f, 0}};
    float now = 2.25f;
    for (const Beat& b : beats) {
        SCOPED_TRACE(testing::Message() << "at " << b.at << " s");
        // The helper takes a duration, so only the time since the previous beat is run.
        seconds(b.at - now);
        now = b.at;
        EXPECT_EQ(object("letsTryMsgBox").getComponent<Image>()->color.a, b.alpha);
        // Answers the prompt halfway through. The three beats after it then show that the blinking
        // goes on while the prompt is hidden.
        if (b.at == 3.25f) shell().onletsTryClick();
    }
    EXPECT_FALSE(shown("letsTryMsgBox"));
    EXPECT_EQ(Vec3(object("letsTryMsgBox").getComponent<Image>()->color), glow) << "only the alpha blinks";
}

TEST_F(StartGameTest, AnsweringThePromptStartsPlay) {
    enterLevel();
    const char* buttons[] = {"backBtn", "resetBtn", "shopBtn", "hintsBtn", "optionBtn", "skipBtn"};
    // Every bar button stays off until the prompt is answered.
    for (const char* b : buttons) EXPECT_FALSE(object(b).getComponent<Button>()->interactable) << b;
    EXPECT_FALSE(shown("DrawingStart"));
    // Answered before the level loads: the clock shows at once and runs from the load on.
    seconds(1.0f);
    click("letsTryMsgBox");
    for (const char* b : buttons) EXPECT_TRUE(object(b).getComponent<Button>()->interactable) << b;
    EXPECT_FALSE(shown("letsTryMsgBox"));
    EXPECT_TRUE(shown("Clock"));
    // The flag is set on a manager that is still disabled, so it waits there until the level
    // loads.
    EXPECT_TRUE(manager().timeStart);
    EXPECT_TRUE(shown("DrawingStart"));
    EXPECT_FALSE(manager().enabled());
    // About 1.75 s have now passed since entering, just beyond the wake at 1.7 s: an early answer
    // does not bring it forward.
    seconds(0.75f);
    EXPECT_TRUE(manager().enabled());
    EXPECT_EQ(clicks(), 0) << "the answer plays no click";
}

// Both dialogs pause the game once they have been open 1 s; closing either runs it again.
TEST_F(StartGameTest, DialogsPauseAfterOneSecondAndCloseRunsAgain) {
    struct Dialog {
        const char* opener;
        const char* dialog;
        const char* closer;
        bool stopsDrawing;
    };
    const Dialog dialogs[] = {{"backBtn", "HomeMessage", "Close", true},
                              {"skipBtn", "ShowSkipMessage", "SkipClose", false}};
    for (const Dialog& d : dialogs) {
        SCOPED_TRACE(d.dialog);
        // Each round loads the level anew, so the second dialog does not inherit the first one's
        // state.
        enterAndPlay();
        // Closed again within the second: no pause at all.
        click(d.opener);
        EXPECT_TRUE(shown(d.dialog));
        // Only the home dialog switches the stroke drawer off; the skip dialog leaves it on.
        EXPECT_EQ(drawer().enabled(), !d.stopsDrawing);
        seconds(0.5f);
        click(d.closer);
        EXPECT_FALSE(shown(d.dialog));
        EXPECT_TRUE(drawer().enabled());
        // Runs well past the moment the pause would have come. If closing did not cancel it, the
        // time scale would be 0 here with no dialog open.
        seconds(2.0f);
        EXPECT_EQ(world->timeScale(), 1.0f);

        click(d.opener);
        // 0.9 s and then 1.1 s after opening enclose the one-second delay.
        seconds(0.9f);
        EXPECT_EQ(world->timeScale(), 1.0f);
        seconds(0.2f);
        EXPECT_EQ(world->timeScale(), 0.0f);
        if (d.stopsDrawing) {
            EXPECT_FALSE(shown("DrawingStart"));
        }
        click(d.closer);
        // Closing restores the time scale at once; drawing comes back with it.
        EXPECT_EQ(world->timeScale(), 1.0f);
        EXPECT_TRUE(shown("DrawingStart"));
        EXPECT_TRUE(drawer().enabled());
    }
}

TEST_F(StartGameTest, HomeFromThePausedDialogOpensTheMenuRunning) {
    enterAndPlay();
    click("backBtn");
    // The pause falls due after the first of these two seconds.
    seconds(2.0f);
    ASSERT_EQ(world->timeScale(), 0.0f);
    click("Home");
    EXPECT_EQ(world->sceneName(), scenes::MainMenu);
    // The time scale belongs to the world and not to the scene, so leaving has to set it back or
    // the menu would open frozen.
    EXPECT_EQ(world->timeScale(), 1.0f);
}

// A retry from the paused dialog must not restart the level frozen: its start waits on game time.
TEST_F(StartGameTest, RetryWhilePausedRestartsTheLevelRunning) {
    enterAndPlay();
    click("backBtn");
    seconds(2.0f);
    ASSERT_EQ(world->timeScale(), 0.0f);
    click("Retry");
    EXPECT_EQ(world->sceneName(), scenes::EndLessGameMode);
    EXPECT_EQ(world->timeScale(), 1.0f);
    // The old manager had been enabled, so a disabled one shows that the scene was really built
    // again.
    EXPECT_FALSE(manager().enabled()) << "a fresh level scene";
    // The recorder was not cleared, so this one click is from opening the dialog.
    EXPECT_EQ(clicks(), 1) << "the retry itself plays no click";
    // The wake at 1.7 s is counted in game time; with the time scale still 0 it would not arrive.
    seconds(1.8f);
    EXPECT_TRUE(manager().enabled());
}

TEST_F(StartGameTest, HandlersClickAtSevenTenthsAndIgnoreUnknownArguments) {
    StartGame& s = enterAndPlay();
    struct Case {
        void (StartGame::*handler)(int);
        int argument;
        const char* logged;  // empty: logs nothing
        bool clicks;
    };
    const Case cases[] = {
        {&StartGame::IngameOptions, 1, "ShopMenu", true},
        {&StartGame::IngameOptions, 2, "Option Menu", true},
        {&StartGame::IngameOptions, 3, "Skip Level", true},
        {&StartGame::SkipLevel, 2, "PlayVideo", true},
        {&StartGame::IngameOptions, 0, "", false},
        {&StartGame::IngameOptions, 4, "", false},
        {&StartGame::SkipLevel, 0, "", false},
        {&StartGame::SkipLevel, 4, "", false},
        {&StartGame::ClickOnHome, -1, "", false},
        {&StartGame::ClickOnHome, 4, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.logged << " argument " << c.argument);
        audio().clear();
        const size_t lines = world->log().lines().size();
        (s.*c.handler)(c.argument);
        ASSERT_EQ(clicks(), c.clicks ? 1 : 0);
        if (c.clicks) {
            EXPECT_FLOAT_EQ(audio().events().back().volume, 0.7f);
        }
        const std::vector<LogLine>& log = world->log().lines();
        if (*c.logged) {
            ASSERT_EQ(log.size(), lines + 1);
            EXPECT_EQ(log.back(), (LogLine{LogLevel::debug, c.logged}));
        } else {
            EXPECT_EQ(log.size(), lines);
        }
    }
    EXPECT_FALSE(shown("HomeMessage"));
    EXPECT_FALSE(shown("ShowSkipMessage"));
}

// Closing a dialog that is not open still clicks and runs the game.
TEST_F(StartGameTest, ClosingWithNoDialogOpenRunsTheGame) {
    StartGame& s = enterAndPlay();
    // Stops the game directly, with no dialog involved, so the closing call alone must start it
    // again.
    world->setTimeScale(0.0f);
    s.SkipLevel(3);
    EXPECT_EQ(world->timeScale(), 1.0f);
    // The first close has already set the scale back to 1, so it is stopped again to test the
    // other handler by itself.
    world->setTimeScale(0.0f);
    s.ClickOnHome(3);
    EXPECT_EQ(world->timeScale(), 1.0f);
    EXPECT_EQ(clicks(), 2);
}

}  // namespace
}  // namespace mv::test
