/*
 * Drives the in-level menu by simulated pointer presses and checks which panels show and which
 * flags the menu sets. A test enters a level through the fixture, and those that open panels also
 * get past the level start first. A tap looks up an element by name, takes the centre of its
 * rectangle and presses and releases there over two frames, so the press has to reach the element
 * through whatever lies above it. Fixed points such as {360, 760} stand for places without an
 * element of their own and depend on the fixture's screen size and the panel layout.
 */
#include <gtest/gtest.h>

#include "core/rect_transform.h"
#include "frontend/menu_fixture.h"

namespace mv::test {
namespace {

class InLevelMenuScene : public MenuFixture {
protected:
    // A press and release at the centre of the named visible element, through the UI.
    void tap(std::string_view name) {
        Object* o = world->find(name);
        // A failed assertion leaves this helper alone; the calling test runs on and its later
        // checks may fail as a consequence.
        ASSERT_NE(o, nullptr) << name;
        tapAt(o->getComponent<RectTransform>()->screenRect().center());
    }
    void tapAt(Vec2 at) {
        // Press and release each get a frame of their own, as a press undone within the same frame
        // might never be seen by the UI.
        world->input().pressPointer(at);
        frames(1);
        world->input().releasePointer();
        frames(1);
    }
};

TEST_F(InLevelMenuScene, EveryReferenceTheMenuUsesIsSet) {
    MenuInputs& mi = enter();
    for (const Handle<Object>* h : {&mi.rateMenu,
                                    &mi.LevelsStart,
                                    &mi.MeunAppear,
                                    &mi.LeftPanel1,
                                    &mi.LeftPanel2,
                                    &mi.RightPanel,
                                    &mi.subMenuFlicker,
                                    &mi.MenuBg,
                                    &mi.SubMenuPanal,
                                    &mi.SubMenuPanalTime,
                                    &mi.SubMenuPanalColor,
                                    &mi.H_and_LFlicker,
                                    &mi.H_and_LPanal,
                                    &mi.Menu,
                                    &mi.MenuBtn,
                                    &mi.PaletteBg,
                                    &mi.PaletteMessage,
                                    &mi.SinglePaletteMessage,
                                    &mi.TimePaletteMessage,
                                    &mi.ColorPaletteMessage,
                                    &mi.SoundOn,
                                    &mi.SoundOff,
                                    &mi.TimeSoundOn,
                                    &mi.TimeSoundOff,
                                    &mi.ColorSoundOn,
                                    &mi.ColorSoundOff,
                                    &mi.CubeconfirmMessage,
                                    &mi.HomeMessage,
                                    &mi.LevelSelect,
                                    &mi.PopUp,
                                    &mi.CreditsMessage,
                                    &mi.SkipLevelMessage,
                                    &mi.UnlockMessage})
        EXPECT_TRUE(*h);
    EXPECT_TRUE(mi.ColorPalette && mi.LevImage && mi.levelNum && mi.arc && mi.arc2);
    EXPECT_TRUE(mi.buttonClick);
    EXPECT_EQ(mi.BgObj.size(), 11u);
    EXPECT_EQ(mi.LevImg.size(), 3u);
    EXPECT_GE(mi.colors.size(), 10u);
    // The very material the fixture made, not merely one that is set.
    EXPECT_EQ(mi.blackCubes, cubeMaterial);
    EXPECT_NE(world->mainCamera(), nullptr);
}

TEST_F(InLevelMenuScene, PlayStartsUnderTheLevelStartBanner) {
    enter();
    frames(2);
    ASSERT_TRUE(shown("LevelsStart"));
    world->input().pressPointer({360.0f, 760.0f});  // the banner's middle
    frames(1);
    // The banner is visible at this point but must not catch the press, or the level could not be
    // started with a touch there.
    EXPECT_FALSE(world->input().isPointerOverUI());
}

TEST_F(InLevelMenuScene, ThePaletteClosesByATapBesideItAndShowsItsTintsAgain) {
    MenuInputs& mi = enterAndStart();
    tap("PaletteSelection");
    ASSERT_TRUE(mi.isMenuOpen);
    tap("OnColorClick4");
    // The tints are stored counting from 0, so button 4 writes 3.
    EXPECT_EQ(key(keys::CubeColor), 3);
    tapAt({360.0f, 1100.0f});  // on the dim above the palette
    EXPECT_FALSE(mi.isMenuOpen);
    EXPECT_FALSE(shown("PaletteBg"));
    // Waits out the closing, since the message is hidden later than the palette itself.
    seconds(1.1f);
    EXPECT_FALSE(shown("SinglePaletteMessage"));
    tap("PaletteSelection");
    // Reopening must bring back the tint buttons as well as the panel.
    EXPECT_TRUE(shown("OnColorClick4"));
}

TEST_F(InLevelMenuScene, TheSubmenuHoldsPressesButItsButtonClosesIt) {
    MenuInputs& mi = enterAndStart();
    tap("SubMenuOpenNClose");
    ASSERT_TRUE(shown("SubMenuPanal"));
    world->input().pressPointer({360.0f, 200.0f});  // over the cube, under the dim
    // Whether the pointer is over the UI is judged after a frame has processed the press.
    frames(1);
    EXPECT_TRUE(world->input().isPointerOverUI());
    // Released before the next tap, which has to begin with a new press.
    world->input().releasePointer();
    frames(1);
    tap("SubMenuOpenNClose");
    seconds(1.1f);
    EXPECT_FALSE(shown("SubMenuPanal"));
    EXPECT_FALSE(shown("MenuBg"));
    EXPECT_FALSE(mi.isMenuOpen);
}

TEST_F(InLevelMenuScene, ModeButtonsShowTheirDialogsAndTheAnswersHideThem) {
    MenuInputs& mi = enterAndStart();
    tap("SubMenuOpenNClose");
    tap("TimeAttackMessage");
    EXPECT_TRUE(shown("TimeAttackDialog"));
    // The flag follows the dialog: set while it asks, cleared by the answer. Left set, it would
    // keep the level waiting on a closed dialog.
    EXPECT_TRUE(mi.islevelUIOpen);
    tap("TimeMessageCancle");
    // No waiting here, unlike for the submenu: the dialog is gone within the tap's own two frames.
    EXPECT_FALSE(shown("TimeAttackDialog"));
    EXPECT_FALSE(mi.islevelUIOpen);
}

}  // namespace
}  // namespace mv::test
