#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/animator.h"
#include "core/camera.h"
#include "core/ui_image.h"
#include "core/ui_text.h"
#include "frontend/menu_fixture.h"
#include "game/family_key.h"

namespace mv::test {
namespace {

using LevelStart = MenuFixture;

TEST_F(LevelStart, StartTimerTurnsOnOneFrameAndTheAnimationAfterTheLoad) {
    world->setTimeScale(0.5f);  // left over from a paused popup: the sequence's end sets it back
    MenuInputs& mi = enter();
    EXPECT_FALSE(shown("LeftPanel1"));
    // One frame, then 2.75 s of scaled time at half speed.
    frames(1 + 2 * 165 - 3);
    // At 60 frames a second 2.75 s is 165 frames, doubled to 330 by the half time scale, and one
    // frame comes before it, so the switch is due around frame 331. The checks fall at frames 328
    // and 334, which leaves room for rounding in the summed frame times.
    EXPECT_FALSE(mi.StartTimer);
    EXPECT_TRUE(shown("LevelsStart"));
    frames(6);
    EXPECT_TRUE(mi.StartTimer);
    EXPECT_FLOAT_EQ(world->timeScale(), 1.0f);
    EXPECT_FALSE(shown("LevelsStart"));
    for (const char* part : {"MeunAppear", "LeftPanel1", "LeftPanel2", "RightPanel"})
        EXPECT_TRUE(shown(part)) << part;
    EXPECT_FALSE(mi.islevelUIOpen);
}

// The prompt comes at starts eleven apart, beginning with the sixth. The fixture marks the player
// as rated, so the key is put back to 0 first. Passes without a prompt leave the level after two
// frames, long before its start sequence ends: entering alone is what counts as a start.
TEST_F(LevelStart, UnratedPlayerIsAskedOnStartsSixSeventeenAndTwentyEight) {
    set(keys::isRated, 0);
    std::vector<int> asked;
    for (int start = 1; start <= 30; ++start) {
        MenuInputs& mi = enter();
        frames(2);
        if (shown("rateMenu")) {
            asked.push_back(start);
            EXPECT_TRUE(mi.islevelUIOpen);
            // Three seconds is what enterAndStart allows for the whole sequence, so StartTimer
            // still being off shows that the open prompt holds it back.
            seconds(3.0f);
            EXPECT_FALSE(mi.StartTimer) << "the level waits for the answer";
            EXPECT_FALSE(shown("LeftPanel1"));
            press("onRateNoClick");
            EXPECT_FALSE(mi.islevelUIOpen);
            EXPECT_FALSE(shown("rateMenu"));
            // The full wait of 2.75 s begins with the answer, not with the entry: StartTimer is
            // off 2.7 s after the press and on at 2.9 s.
            seconds(2.7f);
            EXPECT_FALSE(mi.StartTimer);
            seconds(0.2f);
            EXPECT_TRUE(mi.StartTimer);
        }
    }
    EXPECT_EQ(asked, (std::vector<int>{6, 17, 28}));
    // Saying no leaves isRated at 0, which is why the question returns at 17 and 28.
    EXPECT_EQ(key(keys::isRated), 0);
}

TEST_F(LevelStart, YesOpensTheStoreAndEndsTheCountingForGood) {
    set(keys::isRated, 0);
    for (int start = 1; start <= 6; ++start) {
        enter();
        frames(2);
    }
    ASSERT_TRUE(shown("rateMenu"));
    press("onRateYesClick");
    EXPECT_EQ(recordingDevice(*world).openedUrls(),
              (std::vector<std::string>{"market://details?id=" + std::string(kPackageName)}));
    EXPECT_EQ(key(keys::isRated), 1);
    const int count = key(keys::PlayedCount);
    for (int start = 7; start <= 30; ++start) {
        enter();
        frames(2);
        EXPECT_FALSE(shown("rateMenu")) << start;
    }
    EXPECT_EQ(key(keys::PlayedCount), count);
}

TEST_F(LevelStart, TwoPlayerEntrySkipsTheSequence) {
    set(keys::isHotseat, 1);
    set(keys::ResetUsed, 1);
    set(keys::PlayedCount, 5);
    MenuInputs& mi = enter();
    // Four seconds outlast the normal start wait, so StartTimer staying off means the sequence did
    // not run. ResetUsed is still cleared, because that part of entering a level does not depend
    // on the sequence.
    seconds(4.0f);
    EXPECT_FALSE(mi.StartTimer);
    EXPECT_FALSE(shown("rateMenu"));
    EXPECT_EQ(key(keys::PlayedCount), 5);
    EXPECT_EQ(key(keys::ResetUsed), 0);
}

using ModeSetUp = MenuFixture;

TEST_F(ModeSetUp, EachModeWearsItsBadgePaletteAndSoundIcon) {
    struct Case {
        const char* mode;
        // The muted column goes into IsSound as it is: the key holds 1 when sound is off and 0
        // when it is on.
        int timeAttack, colorMode, muted;
        int badge;
        const char* palette;
        const char* icon;
        bool paletteUsable;
    };
    const Case cases[] = {
        {"Genius", 0, 0, 0, 0, "SinglePaletteMessage", "SoundOn", true},
        {"Genius muted", 0, 0, 1, 0, "SinglePaletteMessage", "SoundOff", true},
        {"Blitz", 1, 0, 0, 1, "TimePaletteMessage", "TimeSoundOn", true},
        {"Blitz muted", 1, 0, 1, 1, "TimePaletteMessage", "TimeSoundOff", true},
        {"Chromatic", 0, 1, 0, 2, "ColorPaletteMessage", "ColorSoundOn", false},
        {"Chromatic muted", 0, 1, 1, 2, "ColorPaletteMessage", "ColorSoundOff", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        set(keys::TimeAttack, c.timeAttack);
        set(keys::isColorMode, c.colorMode);
        set(keys::IsSound, c.muted);
        set(keys::Levels, 12);
        MenuInputs& mi = enterAndStart(scenes::Level2);
        EXPECT_EQ(mi.LevImage->sprite, mi.LevImg[static_cast<size_t>(c.badge)]);
        for (const Handle<Image>& image : mi.BgObj) EXPECT_EQ(image->sprite, mi.LevImage->sprite);
        EXPECT_EQ(mi.ColorPalette->interactable, c.paletteUsable);
        EXPECT_EQ(mi.levelNum->text, "12");
        EXPECT_TRUE(shown(c.icon));
        EXPECT_EQ(mi.arc->enabled(), c.muted == 0);
        EXPECT_EQ(mi.arc2->enabled(), c.muted == 0);
        press("PaletteSelection");
        EXPECT_EQ(shown(c.palette), c.paletteUsable);
    }
}

// The stored tint is a zero-based index into colors, while the buttons are named from one: 9 picks
// colors[9], and OnColorClick1 picks colors[0] and stores 0.
TEST_F(ModeSetUp, TintsComeFromTheStoredColourAndTheButtonsNumberThemFromOne) {
    set(keys::CubeColor, 9);  // the first-run default
    MenuInputs& mi = enterAndStart();
    EXPECT_EQ(cubeMaterial->color, mi.colors[9]);
    press("PaletteSelection");
    press("OnColorClick1");
    EXPECT_EQ(cubeMaterial->color, mi.colors[0]);
    EXPECT_EQ(key(keys::CubeColor), 0);
}

TEST_F(ModeSetUp, AStoredTintOutsideTheListLeavesTheCubesAsTheyAre) {
    cubeMaterial->color = Vec4(0.5f);
    set(keys::CubeColor, 40);
    enter();
    EXPECT_EQ(cubeMaterial->color, Vec4(0.5f));
}

using MenuDialogs = MenuFixture;

struct FlagCase {
    const char* name;
    std::vector<const char*> presses;  // visible buttons, in order
    bool levelUI, menuOpen;
    const char* dialog;  // shown afterwards, or null
};

// Dialogs differ in the flag they hold: home, restart, level select and time attack set
// islevelUIOpen and end with isMenuOpen off, while the Genius and Chromatic dialogs and the
// palette leave isMenuOpen set and islevelUIOpen off. Going from the palette to the home dialog
// swaps one for the other. The cancels listed clear both.
TEST_F(MenuDialogs, HandlersKeepTheFlags) {
    const FlagCase cases[] = {
        {"home dialog", {"HomeClick"}, true, false, "HomeMessage"},
        {"home cancel", {"HomeClick", "HomeMessageCancle"}, false, false, nullptr},
        {"restart dialog", {"SubMenuOpenNClose", "CubeResetMessage"}, true, false, "CubeconfirmMessage"},
        {"restart cancel", {"SubMenuOpenNClose", "CubeResetMessage", "MessageCancle"}, false, false, nullptr},
        {"level select", {"SubMenuOpenNClose", "OnLevelSelectionClick"}, true, false, "LevelSelect"},
        {"level select back",
         {"SubMenuOpenNClose", "OnLevelSelectionClick", "OnLevelBackClick"},
         false,
         false,
         nullptr},
        {"palette", {"PaletteSelection"}, false, true, "PaletteBg"},
        {"palette then home", {"PaletteSelection", "HomeClick"}, true, false, "HomeMessage"},
        {"time attack dialog", {"SubMenuOpenNClose", "TimeAttackMessage"}, true, false, "TimeAttackDialog"},
        {"time attack cancel",
         {"SubMenuOpenNClose", "TimeAttackMessage", "TimeMessageCancle"},
         false,
         false,
         nullptr},
        {"genius dialog", {"SubMenuOpenNClose", "SinglePlayerMessage"}, false, true, "SinglePlayerDialog"},
        {"genius cancel",
         {"SubMenuOpenNClose", "SinglePlayerMessage", "SingleMessageCancle"},
         false,
         false,
         nullptr},
        {"chromatic dialog", {"SubMenuOpenNClose", "ColorModeMessage"}, false, true, "ColorModeDialog"},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.name);
        MenuInputs& mi = enterAndStart();
        for (const char* p : c.presses) press(p);
        EXPECT_EQ(mi.islevelUIOpen, c.levelUI);
        EXPECT_EQ(mi.isMenuOpen, c.menuOpen);
        // Rows ending in a cancel name no dialog, because a cancelled one can still be visible
        // while it fades.
        if (c.dialog) {
            EXPECT_TRUE(shown(c.dialog));
        }
    }
}

TEST_F(MenuDialogs, WithoutAPaletteBackgroundTheHomeDialogKeepsTheMenuFlag) {
    // The switch has to be set before the level is entered, since the fixture clears PaletteBg
    // while building the menu. Without a PaletteBg, HomeClick raises islevelUIOpen but does not
    // drop isMenuOpen, so both are on until the cancel clears them.
    withPalette = false;
    MenuInputs& mi = enterAndStart();
    press("HomeClick");
    EXPECT_TRUE(mi.islevelUIOpen);
    EXPECT_TRUE(mi.isMenuOpen);
    press("HomeMessageCancle");
    EXPECT_FALSE(mi.islevelUIOpen);
    EXPECT_FALSE(mi.isMenuOpen);
}

TEST_F(MenuDialogs, ClosedDialogsHideAfterTheirFade) {
    MenuInputs& mi = enterAndStart();
    press("SubMenuOpenNClose");
    press("CubeResetMessage");
    press("MessageCancle");
    seconds(0.9f);
    EXPECT_TRUE(shown("CubeconfirmMessage"));
    mi.islevelUIOpen = true;  // set by something else meanwhile: the fade's end clears it again
    seconds(0.2f);
    EXPECT_FALSE(shown("CubeconfirmMessage"));
    EXPECT_FALSE(mi.islevelUIOpen);
}

// A dialog reopened while its last close is still fading stays up with its flag.
TEST_F(MenuDialogs, ReopeningWithinTheFadeKeepsTheDialog) {
    struct Case {
        const char* name;
        std::vector<const char*> open;
        const char* close;
        const char* dialog;
        // The credits are the exception: they open without raising islevelUIOpen.
        bool levelUI;
    };
    const Case cases[] = {
        {"home", {"HomeClick"}, "HomeMessageCancle", "HomeMessage", true},
        {"restart", {"SubMenuOpenNClose", "CubeResetMessage"}, "MessageCancle", "CubeconfirmMessage", true},
        {"level select",
         {"SubMenuOpenNClose", "OnLevelSelectionClick"},
         "OnLevelBackClick",
         "LevelSelect",
         true},
        {"credits", {"SubMenuOpenNClose", "CreditMessage"}, "CreditMessageOk", "CreditsMessage", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuInputs& mi = enterAndStart();
        for (const char* p : c.open) press(p);
        press(c.close);
        // Reopening at 0.5 s falls inside the fade of about 1 s. The check comes 2 s after the
        // close, well past the moment when the first fade would have hidden the dialog and cleared
        // its flag.
        seconds(0.5f);
        press(c.open.back());
        seconds(1.5f);
        EXPECT_TRUE(shown(c.dialog));
        EXPECT_EQ(mi.islevelUIOpen, c.levelUI);
    }
}

TEST_F(MenuDialogs, NoticesReopenedWithinTheirFadeStay) {
    struct Case {
        const char* dialog;
        std::function<void(MenuInputs&)> open;
        const char* close;
    };
    const Case cases[] = {
        {"UnlockMessage", [](MenuInputs& mi) { mi.OnLevelClick(5); }, "OnUnlockNo"},  // a locked level
        {"SkipLevelMessage", [](MenuInputs& mi) { mi.SkipMessage(); }, "OnSkipNo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        MenuInputs& mi = enterAndStart();
        c.open(mi);
        ASSERT_TRUE(shown(c.dialog));
        press(c.close);
        seconds(0.5f);
        c.open(mi);
        // At 1.5 s after the close the old fade has run out and the notice must still be up.
        // Closing it again then checks that an interrupted fade does not stop a later one from
        // hiding the notice.
        seconds(1.0f);
        EXPECT_TRUE(shown(c.dialog));
        press(c.close);
        seconds(1.1f);
        EXPECT_FALSE(shown(c.dialog));
    }
}

TEST_F(MenuDialogs, SubmenuOpensOnTheFirstPressAndClosesASecondLater) {
    set(keys::TimeAttack, 1);
    MenuInputs& mi = enterAndStart();
    press("SubMenuOpenNClose");
    EXPECT_TRUE(shown("SubMenuPanalTime"));
    EXPECT_TRUE(shown("MenuBg"));
    mi.islevelUIOpen = true;
    // The background goes at once, the panel only when the closing ends about a second later. That
    // end also clears islevelUIOpen, raised by hand above to show it.
    press("SubMenuOpenNClose");
    EXPECT_FALSE(shown("MenuBg"));
    press("SubMenuOpenNClose");  // a third press while closing does nothing
    seconds(1.1f);
    EXPECT_FALSE(shown("SubMenuPanalTime"));
    EXPECT_FALSE(mi.islevelUIOpen);
    press("SubMenuOpenNClose");
    EXPECT_TRUE(shown("SubMenuPanalTime"));
}

TEST_F(MenuDialogs, HomeAndLevelPanelClosedBeforeItAppearsStaysClosed) {
    enterAndStart();
    press("HomeAndLevelSelection");
    seconds(1.1f);
    EXPECT_TRUE(shown("H_and_LPanal"));
    press("HomeAndLevelSelection");
    seconds(1.1f);
    // Turned off by hand so that the panel can be visible at the end only if the third press
    // brings it up. The fourth press comes 0.3 s after the third, before the panel has appeared,
    // and the 1.5 s wait outlasts the opening, seen complete within 1.1 s above.
    object("H_and_LPanal").setActive(false);
    press("HomeAndLevelSelection");
    seconds(0.3f);
    press("HomeAndLevelSelection");
    seconds(1.5f);
    EXPECT_FALSE(shown("H_and_LPanal"));
}

TEST_F(MenuDialogs, CloseMenuSettlesTheMenuButtonUpright) {
    MenuInputs& mi = enterAndStart();
    // Half a turn about z: w is 0, so keeping it would leave no rotation at all.
    mi.MenuBtn->transform().setLocalRotation(Quat(0.0f, 0.0f, 0.0f, 1.0f));
    press("CloseMenu");
    const Quat q = mi.MenuBtn->transform().localRotation();
    // A quaternion and its negation are the same rotation, so upright may come out with w as 1 or
    // -1. In a unit quaternion that leaves nothing for the other parts.
    EXPECT_FLOAT_EQ(std::abs(q.w), 1.0f);
    EXPECT_FLOAT_EQ(q.x, 0.0f);
    EXPECT_FLOAT_EQ(q.z, 0.0f);
}

TEST_F(MenuDialogs, MenuToggleFlipsBetweenItsTwoAnimations) {
    MenuInputs& mi = enterAndStart();
    press("ShownHideMenu");
    EXPECT_TRUE(mi.isUIOpen);
    EXPECT_EQ(mi.Menu->getComponent<Animator>()->currentState(), "MenuFadeAnimRev");
    press("ShownHideMenu");
    EXPECT_FALSE(mi.isUIOpen);
    EXPECT_EQ(mi.Menu->getComponent<Animator>()->currentState(), "MenuFadeAnim");
}

TEST_F(MenuDialogs, AndroidBackKeyShowsTheHomeDialogWithoutFlags) {
    recordingDevice(*world).setPlatform(Platform::Android);
    MenuInputs& mi = enterAndStart();
    // The back press is input and takes effect when the next frame runs, unlike press(), which
    // clicks the button directly. It shows the same dialog as HomeClick but leaves islevelUIOpen
    // off.
    world->input().pressBack();
    frames(1);
    EXPECT_TRUE(shown("HomeMessage"));
    EXPECT_FALSE(mi.islevelUIOpen);
}

using CameraAndHome = MenuFixture;

TEST_F(CameraAndHome, CameraResetMovesTheMainCameraAndMarksTheLevel) {
    MenuInputs& mi = enterAndStart();
    EXPECT_EQ(key(keys::ResetUsed), 0);
    Transform& camera = world->mainCamera()->transform();
    camera.setPosition(Vec3(30, 0, 0));
    press("SubMenuOpenNClose");
    press("CubeResetClick");
    EXPECT_EQ(camera.position(), mi.CamPos);
    // Compared by angle, because a rotation built from Euler angles can differ by rounding from an
    // equal one.
    EXPECT_LT(angleBetween(camera.rotation(), fromEuler(mi.CamRot)), 0.01f);
    EXPECT_EQ(key(keys::ResetUsed), 1);
}

TEST_F(CameraAndHome, RestartReloadsTheLevelASecondLater) {
    MenuInputs& mi = enterAndStart(scenes::Level3);
    // A reload keeps the scene name, so the name alone proves nothing. The handle goes empty once
    // the old menu is destroyed, which marks the moment of the reload; mi must not be used after
    // that.
    Handle<MenuInputs> before = handleOf(mi);
    press("SubMenuOpenNClose");
    press("CubeResetMessage");
    press("MessageOK");
    EXPECT_FALSE(mi.islevelUIOpen);
    seconds(0.9f);
    EXPECT_TRUE(before);
    seconds(0.2f);
    EXPECT_FALSE(before);
    EXPECT_EQ(world->sceneName(), scenes::Level3);
}

TEST_F(CameraAndHome, HomeOkLeavesForTheMenuASecondLater) {
    enterAndStart();
    press("HomeClick");
    press("HomeMessageOK");
    seconds(0.9f);
    EXPECT_EQ(world->sceneName(), scenes::Level1);
    seconds(0.2f);
    EXPECT_EQ(world->sceneName(), scenes::Menu);
    EXPECT_EQ(key(keys::FromMenu), 1);
}

using LevelLoaders = MenuFixture;

TEST_F(LevelLoaders, LevelSelectLoadsUnlockedLevelsOfTheCurrentMode) {
    struct Case {
        int timeAttack, colorMode;
        KeyFamily unlocked;  // the flag set for the level
        int level;
        std::string_view scene;  // empty: stays
        int currentLevel;
    };
    const Case cases[] = {
        {0, 0, families::UnlockedLevel, 1, scenes::Level1, 1},
        {0, 0, families::UnlockedLevel, 7, scenes::Level1, 1},
        {0, 0, families::UnlockedLevel, 8, scenes::Level2, 2},
        {0, 0, families::UnlockedLevel, 16, scenes::Level2, 2},
        {0, 0, families::UnlockedLevel, 17, scenes::Level3, 3},
        {0, 0, families::UnlockedLevel, 26, scenes::Level4, 4},
        {0, 0, families::UnlockedLevel, 34, scenes::Level4, 4},
        {1, 0, families::TimeUnlockedLevel, 9, scenes::Level2, 2},
        {1, 0, families::UnlockedLevel, 9, {}, 0},  // the Genius flag does not open Blitz
        {0, 1, families::ColorUnlockedLevel, 25, scenes::Level3, 3},
        {0, 1, families::TimeUnlockedLevel, 25, {}, 0},
        {0, 0, families::UnlockedLevel, 35, {}, 0},  // past the last level nothing loads
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "level " << c.level << " blitz " << c.timeAttack << " colour " << c.colorMode);
        // A kept store would spoil the locked rows: one Blitz row sets the TimeUnlockedLevel flag
        // for 9, and the next needs that level locked. The new world has no scenes yet, so SetUp
        // is run again by hand, which also marks the player as rated.
        world = makeHeadlessWorld();
        SetUp();
        set(keys::TimeAttack, c.timeAttack);
        set(keys::isColorMode, c.colorMode);
        set(keys::Levels, 4);
        set(keys::CurrentLevel, 1);
        set(familyKey(c.unlocked, c.level), 1);
        MenuInputs& mi = enterAndStart();
        mi.OnLevelClick(c.level);
        // After this frame another scene may be loaded and mi gone, so only the world and the
        // store are read below.
        frames(1);
        // The clicked number is kept in videoUnlock whether or not the level opens, even for 35.
        EXPECT_EQ(key(keys::videoUnlock), c.level);
        if (c.scene.empty()) {
            EXPECT_EQ(world->sceneName(), scenes::Level1);
            EXPECT_EQ(key(keys::Levels), 4) << "the level on screen keeps its number";
            EXPECT_EQ(key(keys::CurrentLevel), 1);
        } else {
            EXPECT_EQ(world->sceneName(), c.scene);
            EXPECT_EQ(key(keys::Levels), c.level);
            EXPECT_EQ(key(keys::CurrentLevel), c.currentLevel);
        }
    }
}

TEST_F(LevelLoaders, ALockedLevelShowsTheNotice) {
    MenuInputs& mi = enterAndStart();
    mi.OnLevelClick(3);
    frames(1);
    EXPECT_TRUE(shown("UnlockMessage"));
    EXPECT_EQ(world->sceneName(), scenes::Level1);
}

TEST_F(LevelLoaders, FlatBoardButtonsLoadTheirBoards) {
    struct Case {
        int index;
        std::string_view scene;  // empty: stays
        int currentLevel;
    };
    const Case cases[] = {
        {1, scenes::Level1_1, 1},
        {3, scenes::Level1_3, 1},
        {4, scenes::Level2_1, 2},
        {5, scenes::Level2_2, 2},
        {7, scenes::Level3_1, 3},
        {8, scenes::Level3_2, 3},
        {9, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        set(keys::CurrentLevel, 1);
        set(keys::AutoLevels, 2);
        MenuInputs& mi = enterAndStart();
        mi.OnAutoLevelClick(c.index);
        frames(1);
        // Written only for a board that is loaded.
        EXPECT_EQ(key(keys::AutoLevels), c.scene.empty() ? 2 : c.index);
        EXPECT_EQ(world->sceneName(), c.scene.empty() ? scenes::Level1 : c.scene);
        if (!c.scene.empty()) {
            EXPECT_EQ(key(keys::CurrentLevel), c.currentLevel);
        }
    }
}

TEST_F(LevelLoaders, FlatBoardButtonsSitInTheLevelSelect) {
    enterAndStart();
    press("SubMenuOpenNClose");
    press("OnLevelSelectionClick");
    press("OnAutoLevelClick5");
    frames(1);
    EXPECT_EQ(world->sceneName(), scenes::Level2_2);
}

TEST_F(LevelLoaders, TheBoardTutorialButtonBesideTheBoardsOpensItsScene) {
    set(keys::CurrentLevel, 1);
    set(keys::AutoLevels, 2);
    enterAndStart();
    press("SubMenuOpenNClose");
    press("OnLevelSelectionClick");
    // Not in this build yet: the level stays, and so do the keys it reads.
    press("OnBoardTutorialClick");
    frames(1);
    EXPECT_EQ(world->sceneName(), scenes::Level1);
    EXPECT_EQ(key(keys::AutoLevels), 2);
    EXPECT_EQ(key(keys::CurrentLevel), 1);

    world->scenes().add(std::string(scenes::BoardTutorial), [](World&) {});
    press("OnBoardTutorialClick");
    frames(1);
    EXPECT_EQ(world->sceneName(), scenes::BoardTutorial);
}

TEST_F(LevelLoaders, ModeDialogsSwitchTheModeAndLoadItsNextLevel) {
    struct Case {
        const char* name;
        const char* open;
        const char* ok;
        // Unlike the per-level flags, this key holds a level number, which the mode switch loads:
        // 17 gives Level3 and Levels 17.
        std::string_view unlockKey;
        int unlocked;
        // Seconds from the confirming press to the load; Blitz waits 0.4 s, the other two modes 1
        // s.
        float delay;
        int colorMode, timeAttack;
        std::string_view scene;  // empty: stays
    };
    const Case cases[] = {
        {"genius", "SinglePlayerMessage", "SingleMessageOk", keys::UnlockedLevel, 17, 1.0f, 0, 0,
         scenes::Level3},
        {"chromatic", "ColorModeMessage", "ColorMessageOk", keys::ColorUnlockedLevel, 26, 1.0f, 1, 0,
         scenes::Level4},
        {"blitz", "TimeAttackMessage", "TimeMessageOK", keys::TimeUnlockedLevel, 8, 0.4f, 0, 1,
         scenes::Level2},
        {"genius past the end",
         "SinglePlayerMessage",
         "SingleMessageOk",
         keys::UnlockedLevel,
         35,
         1.0f,
         0,
         0,
         {}},
        {"blitz past the end",
         "TimeAttackMessage",
         "TimeMessageOK",
         keys::TimeUnlockedLevel,
         35,
         0.4f,
         0,
         1,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set(keys::isColorMode, 0);
        set(keys::TimeAttack, 0);
        set(keys::isHotseat, 0);
        set(keys::Levels, 2);
        set(c.unlockKey, c.unlocked);
        MenuInputs& mi = enterAndStart();
        press("SubMenuOpenNClose");
        press(c.open);
        press(c.ok);
        EXPECT_FALSE(mi.isMenuOpen);
        seconds(c.delay - 0.1f);
        EXPECT_EQ(world->sceneName(), scenes::Level1);
        seconds(0.2f);
        EXPECT_EQ(key(keys::isColorMode), c.colorMode);
        EXPECT_EQ(key(keys::TimeAttack), c.timeAttack);
        // With 35 there is no level to load. The mode keys are switched all the same, but the
        // scene and Levels stay as they were and islevelUIOpen is off. Reading mi is still valid
        // here because no load took place.
        if (c.scene.empty()) {
            EXPECT_EQ(world->sceneName(), scenes::Level1);
            EXPECT_EQ(key(keys::Levels), 2);
            EXPECT_FALSE(mi.islevelUIOpen) << "with nowhere to go the level is played on";
        } else {
            EXPECT_EQ(world->sceneName(), c.scene);
            EXPECT_EQ(key(keys::Levels), c.unlocked);
        }
    }
}

TEST_F(LevelLoaders, OnlyTheBlitzLoadClicksWhateverTheSoundSwitchSays) {
    struct Case {
        const char* open;
        const char* ok;
        float delay;
        int clicks;
    };
    const Case cases[] = {
        {"TimeAttackMessage", "TimeMessageOK", 0.4f, 1},
        {"SinglePlayerMessage", "SingleMessageOk", 1.0f, 0},
        {"ColorModeMessage", "ColorMessageOk", 1.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        set(keys::IsSound, 0);
        set(keys::UnlockedLevel, 3);
        set(keys::ColorUnlockedLevel, 3);
        set(keys::TimeUnlockedLevel, 3);
        enterAndStart();
        press("SubMenuOpenNClose");
        set(keys::IsSound, 1);  // switched off after the HUD's sources were enabled
        const int before = clicks();
        press(c.open);
        press(c.ok);
        seconds(c.delay - 0.1f);
        // With IsSound at 1 the two button presses stay silent. A click that comes only after the
        // delay therefore belongs to the load: one for Blitz, none for the others.
        EXPECT_EQ(clicks(), before);
        seconds(0.2f);
        EXPECT_EQ(clicks(), before + c.clicks);
    }
}

TEST_F(LevelLoaders, TwoPlayersStartTheHotSeatMatchASecondAfterOk) {
    set(keys::Levels, 2);
    set(keys::isHotseat, 0);
    MenuInputs& mi = enterAndStart();
    press("SubMenuOpenNClose");
    press("LocalMultiPlayerMessage");
    EXPECT_TRUE(shown("LocalMultiPlayerDialog"));
    press("LocalMultiPlayerMessageOK");
    EXPECT_FALSE(shown("LocalMultiPlayerDialog"));
    EXPECT_FALSE(mi.isMenuOpen);
    seconds(0.9f);
    EXPECT_EQ(world->sceneName(), scenes::Level1);
    seconds(0.2f);
    EXPECT_EQ(world->sceneName(), scenes::Hotseat);
    EXPECT_EQ(key(keys::Levels), 11);
    EXPECT_EQ(key(keys::isHotseat), 1);
}

TEST_F(LevelLoaders, TwoPlayersCancelledStayInTheLevel) {
    MenuInputs& mi = enterAndStart();
    press("SubMenuOpenNClose");
    press("LocalMultiPlayerMessage");
    press("LocalMultiPlayerMessageCancle");
    EXPECT_FALSE(shown("LocalMultiPlayerDialog"));
    EXPECT_FALSE(mi.isMenuOpen);
    seconds(2.0f);
    EXPECT_EQ(world->sceneName(), scenes::Level1);
}

class WithoutTheMatch : public MenuFixture {
protected:
    WithoutTheMatch() { withHotseat = false; }
};

TEST_F(WithoutTheMatch, ARefusedLoadWritesNoKeyOfTheMatch) {
    set(keys::Levels, 2);
    set(keys::isHotseat, 0);
    enterAndStart();
    press("SubMenuOpenNClose");
    press("LocalMultiPlayerMessage");
    press("LocalMultiPlayerMessageOK");
    seconds(1.5f);
    EXPECT_EQ(world->sceneName(), scenes::Level1);
    EXPECT_EQ(key(keys::Levels), 2);
    EXPECT_EQ(key(keys::isHotseat), 0);
}

using SoundButton = MenuFixture;

TEST_F(SoundButton, FlipsTheKeyAndTheHudSourcesAndClicksOnlyWhileOn) {
    MenuInputs& mi = enterAndStart();
    press("SubMenuOpenNClose");
    const int before = clicks();
    // The handler looks at IsSound before flipping it. The first press finds 0, clicks and stores
    // 1; the second finds 1, stays silent and stores 0, so two presses add one click.
    press("OnSoundClick");
    EXPECT_EQ(key(keys::IsSound), 1);
    EXPECT_FALSE(mi.arc->enabled());
    EXPECT_FALSE(mi.arc2->enabled());
    EXPECT_EQ(clicks(), before + 1) << "the click is read before the switch";
    press("OnSoundClick");
    EXPECT_EQ(key(keys::IsSound), 0);
    EXPECT_TRUE(mi.arc->enabled());
    EXPECT_TRUE(mi.arc2->enabled());
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_TRUE(shown("SoundOn")) << "the icons are left alone";
}

}  // namespace
}  // namespace mv::test
