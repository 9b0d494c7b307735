// The answers of the two gem popups, the start panels and tips, Next, Restart and Back, and the social
// buttons of "Level1".
#include <gtest/gtest.h>

#include "board/level_fixture.h"
#include "core/animator.h"
#include "core/clip_names.h"
#include "core/ui_image.h"
#include "game/share_links.h"

namespace mv::test {
namespace {

// A top tile whose small cube is not blue, other than the character's and the goal.
int blockedTile(LevelFixture& f) {
    // Tile 3 is the character's and tile 7 the goal's, so neither is tried.
    for (int t : {1, 2, 4, 5, 6, 8, 9}) {
        const WalkScript* sensor = f.tile(Face::Top, t).getComponent<WalkScript>();
        // A sensor may have no cube recorded yet, hence the null check before the layer is read.
        if (sensor && sensor->triggerObj && sensor->triggerObj->layer() != layers::WalkableCubeLayer)
            return t;
    }
    // No tile has the number 0, so callers can use it to mean that none was found.
    return 0;
}

// What the character does on a second tap on a blocked tile.
void openPopup(LevelFixture& f, const Handle<Object>& popup) {
    popup->setActive(true);
    if (popup == f.manager->board.ObsPopup) ++f.manager->board.popupShows;
    f.menu->islevelUIOpen = true;
}

Image& highlightOf(LevelFixture& f, std::string_view button) {
    // The highlight is the button's second child, index 1.
    return *f.button(button).transform().child(1).object().getComponent<Image>();
}

// A level in which one blocked tile has been tapped once, so the manager has an obstacle recorded
// while no popup is open. The tests open the popup themselves and need no double tap.
struct PopupFixture : LevelFixture {
    int t = 0;
    Object* cube = nullptr;

    explicit PopupFixture(LevelSetup setup = {}) : LevelFixture(std::move(setup)) {
        fadeIn();
        t = blockedTile(*this);
        // Leaves cube null, so a test must assert that t is not 0 before using either.
        if (t == 0) return;
        // Taken before the tap, so the tests can follow this very cube through the conversion.
        cube = tile(Face::Top, t).getComponent<WalkScript>()->triggerObj.get();
        press(Face::Top, t);
        release();
    }
};

TEST(LevelManagerPopups, YesSpendsAGemAndTurnsTheCubeUnderThePressedTileBlue) {
    PopupFixture f({.prefs = [](PreferenceStore& p) { p.setInt(keys::Gems, 2); }});
    ASSERT_NE(f.t, 0);
    ASSERT_EQ(f.manager->board.swipe.Obstacle.get(), &f.tile(Face::Top, f.t));
    const int moves = f.prefInt(keys::Moves);
    openPopup(f, f.manager->board.ObsPopup);
    f.world->setTimeScale(0.0f);  // the character's pause
    f.click("OnYesClick");
    EXPECT_EQ(f.prefInt(keys::Gems), 1);
    EXPECT_EQ(f.manager->GemsTxt->text, "1");
    EXPECT_EQ(f.prefInt(keys::Moves), moves + 3);
    EXPECT_EQ(f.manager->decoder.shared.MovesTxt->text, std::to_string(moves + 3));
    EXPECT_EQ(f.prefInt(keys::GemUsed), 1);
    EXPECT_EQ(f.cube->layer(), layers::WalkableCubeLayer);
    EXPECT_EQ(LevelFixture::materialOf(*f.cube), f.manager->blueMat.get());
    EXPECT_FALSE(f.menu->islevelUIOpen);
    EXPECT_FLOAT_EQ(f.world->timeScale(), 1.0f);
    EXPECT_EQ(f.manager->board.ObsPopup->getComponent<Animator>()->currentState(), "FadeOut");
    // A second press while the popup fades out answers nothing more.
    f.seconds(0.3f);
    f.click("OnYesClick");
    EXPECT_EQ(f.prefInt(keys::Gems), 1);
    EXPECT_EQ(f.prefInt(keys::Moves), moves + 3);
    f.seconds(0.6f);
    EXPECT_TRUE(f.manager->board.ObsPopup->activeSelf());
    f.seconds(0.2f);
    EXPECT_FALSE(f.manager->board.ObsPopup->activeSelf());
    EXPECT_TRUE(f.tile(Face::Top, f.t).getComponent<WalkScript>()->isActive);
}

TEST(LevelManagerPopups, ChromaticYesGivesTheLevelColour) {
    PopupFixture f({.chromatic = true, .prefs = [](PreferenceStore& p) { p.setInt(keys::Gems, 1); }});
    ASSERT_NE(f.t, 0);
    openPopup(f, f.manager->board.ObsPopup);
    f.click("OnYesClick");
    EXPECT_EQ(LevelFixture::materialOf(*f.cube),
              f.manager->ColorMat.at(static_cast<size_t>(f.manager->levelColor())).get());
}

TEST(LevelManagerPopups, BlitzYesPutsTheClockThreeSecondsAhead) {
    PopupFixture f({.blitz = true, .prefs = [](PreferenceStore& p) { p.setInt(keys::Gems, 1); }});
    ASSERT_NE(f.t, 0);
    f.seconds(4.0f);
    openPopup(f, f.manager->board.ObsPopup);
    const float before = f.manager->elapsed();
    f.click("OnYesClick");
    EXPECT_NEAR(f.manager->elapsed(), before + 3.0f, 1e-4f);
}

TEST(LevelManagerPopups, YesWithoutAGemStillConvertsAndNeverGoesNegative) {
    PopupFixture f;
    ASSERT_NE(f.t, 0);
    openPopup(f, f.manager->board.ObsPopup);
    f.click("OnYesClick");
    EXPECT_EQ(f.prefInt(keys::Gems), 0);
    EXPECT_EQ(f.cube->layer(), layers::WalkableCubeLayer);
}

TEST(LevelManagerPopups, YesBeforeAnyRecordedPressSpendsNothing) {
    LevelFixture f({.prefs = [](PreferenceStore& p) { p.setInt(keys::Gems, 2); }});
    f.fadeIn();
    openPopup(f, f.manager->board.ObsPopup);
    f.audio().clear();
    f.click("OnYesClick");
    EXPECT_EQ(f.audio().timesPlayed(clip_names::kClick), 1);
    EXPECT_FALSE(f.menu->islevelUIOpen);
    EXPECT_EQ(f.prefInt(keys::Gems), 2);
    EXPECT_EQ(f.prefInt(keys::GemUsed), 0);
    f.seconds(1.5f);
    EXPECT_TRUE(f.manager->board.ObsPopup->activeSelf());
}

TEST(LevelManagerPopups, YesConvertsTheTileOfTheLastPressTheDecoderSaw) {
    PopupFixture f({.prefs = [](PreferenceStore& p) { p.setInt(keys::Gems, 2); }});
    ASSERT_NE(f.t, 0);
    const int other = f.t == 5 ? 9 : 5;
    f.walker->checkTouch = true;  // a press behind a closed gate is not recorded
    f.seconds(0.7f);
    f.press(Face::Top, other);
    f.release();
    f.walker->checkTouch = false;
    EXPECT_EQ(f.manager->board.swipe.Obstacle.get(), &f.tile(Face::Top, f.t));
}

TEST(LevelManagerPopups, NoChangesNothingButClosesThePopup) {
    PopupFixture f({.prefs = [](PreferenceStore& p) { p.setInt(keys::Gems, 2); }});
    ASSERT_NE(f.t, 0);
    const int moves = f.prefInt(keys::Moves);
    const int layer = f.cube->layer();
    openPopup(f, f.manager->board.ObsPopup);
    f.world->setTimeScale(0.0f);
    f.click("OnNoClick");
    EXPECT_EQ(f.prefInt(keys::Gems), 2);
    EXPECT_EQ(f.prefInt(keys::Moves), moves);
    EXPECT_EQ(f.prefInt(keys::GemUsed), 0);
    EXPECT_EQ(f.cube->layer(), layer);
    EXPECT_FALSE(f.menu->islevelUIOpen);
    EXPECT_FLOAT_EQ(f.world->timeScale(), 1.0f);
    f.seconds(1.1f);
    EXPECT_FALSE(f.manager->board.ObsPopup->activeSelf());
}

TEST(LevelManagerPopups, TheNoGemPopupClosesHalfASecondAfterItsButton) {
    LevelFixture f;
    f.fadeIn();
    openPopup(f, f.manager->board.CrystalPopup);
    Image& glow = highlightOf(f, "OnCrystalYesClick");
    f.click("OnCrystalYesClick");
    EXPECT_FLOAT_EQ(glow.color.a, 1.0f);
    EXPECT_FALSE(f.menu->islevelUIOpen);
    f.seconds(0.4f);
    EXPECT_TRUE(f.manager->board.CrystalPopup->activeSelf());
    f.seconds(0.2f);
    EXPECT_FALSE(f.manager->board.CrystalPopup->activeSelf());
    EXPECT_FLOAT_EQ(glow.color.a, 0.0f);
}

TEST(LevelManagerPopups, AnAnswerCountsSoALatePauseCanTellItsPopupIsGone) {
    PopupFixture f({.prefs = [](PreferenceStore& p) { p.setInt(keys::Gems, 2); }});
    ASSERT_NE(f.t, 0);
    const int before = f.manager->board.popupAnswers;
    openPopup(f, f.manager->board.ObsPopup);
    f.click("OnNoClick");
    openPopup(f, f.manager->board.ObsPopup);
    f.click("OnYesClick");
    EXPECT_EQ(f.manager->board.popupAnswers, before + 2);
}

// The character opens the popup from a double tap; the manager's answer ends the pause it sets a second
// later.
struct DoubleTapFixture : LevelFixture {
    int t = 0;

    DoubleTapFixture() : LevelFixture({.prefs = [](PreferenceStore& p) { p.setInt(keys::Gems, 1); }}) {
        fadeIn();
        // Puts some time between the fade-in and the first tap.
        seconds(0.5f);
        t = blockedTile(*this);
        if (t == 0) return;
        press(Face::Top, t);
        release();
        // 12 frames here and 2 for the first tap put the presses about 0.23 s apart, close enough
        // to count as a double tap.
        seconds(0.2f);
        press(Face::Top, t);
        release();
        // Leaves time for the popup to open but stays well short of the second after which the
        // pause sets in.
        seconds(0.2f);
    }
};

TEST(LevelManagerPopups, TheOpenPopupPausesASecondLaterUntilItIsAnswered) {
    DoubleTapFixture f;
    ASSERT_NE(f.t, 0);
    ASSERT_TRUE(f.manager->board.ObsPopup->activeSelf());
    ASSERT_TRUE(f.menu->islevelUIOpen);
    f.seconds(1.0f);
    EXPECT_FLOAT_EQ(f.world->timeScale(), 0.0f);
    f.click("OnYesClick");
    EXPECT_FLOAT_EQ(f.world->timeScale(), 1.0f);
    EXPECT_EQ(f.prefInt(keys::Gems), 0);
    EXPECT_EQ(f.tile(Face::Top, f.t).getComponent<WalkScript>()->triggerObj->layer(),
              layers::WalkableCubeLayer);
    f.seconds(1.1f);
    EXPECT_FALSE(f.manager->board.ObsPopup->activeSelf());
}

TEST(LevelManagerPopups, AnAnswerWithinTheSecondKeepsTheGameRunningEvenWithAnotherDialogOpen) {
    DoubleTapFixture f;
    ASSERT_NE(f.t, 0);
    ASSERT_TRUE(f.manager->board.ObsPopup->activeSelf());
    f.click("OnNoClick");
    f.menu->islevelUIOpen = true;  // another dialog opens before the second is over
    f.seconds(1.5f);
    EXPECT_FLOAT_EQ(f.world->timeScale(), 1.0f);
}

TEST(LevelManagerPanels, TipsShowOncePerModeAndAgainAfterTheOffersNo) {
    LevelFixture f;
    // The tips appear between 0.1 and 0.3 s after the load.
    f.seconds(0.1f);
    EXPECT_FALSE(f.manager->Tips->activeSelf());
    f.seconds(0.2f);
    EXPECT_TRUE(f.manager->Tips->activeSelf());
    // They stay for about 30 s: 0.3 + 29.8 = 30.1 s still shows them, 30.3 s does not. The
    // preference is written only when they go, so tips cut short are not marked as shown.
    f.seconds(29.8f);
    EXPECT_TRUE(f.manager->Tips->activeSelf());
    EXPECT_EQ(f.prefInt(keys::IsTipsShown3), 0);
    f.seconds(0.2f);
    EXPECT_FALSE(f.manager->Tips->activeSelf());
    EXPECT_EQ(f.prefInt(keys::IsTipsShown3), 1);

    f.manager->Bg->setActive(true);
    // Declining the tutorial brings the tips back although they are already marked as shown. The
    // offer itself stays active for a moment and is gone by 0.6 s.
    f.click("StartNoClick");
    EXPECT_EQ(f.prefInt(keys::isTutorialShown3), 1);
    f.seconds(0.3f);
    EXPECT_TRUE(f.manager->Tips->activeSelf());
    EXPECT_TRUE(f.manager->Bg->activeSelf());
    f.seconds(0.3f);
    EXPECT_FALSE(f.manager->Bg->activeSelf());
}

TEST(LevelManagerPanels, NoTipsOnceShownInThatMode) {
    // Blitz keeps its mark under IsTipsShown1, apart from the IsTipsShown3 of the standard mode.
    LevelFixture f({.blitz = true, .prefs = [](PreferenceStore& p) { p.setInt(keys::IsTipsShown1, 1); }});
    f.seconds(1.0f);
    EXPECT_FALSE(f.manager->Tips->activeSelf());
}

TEST(LevelManagerPanels, TheObjectiveLeadsToTheTutorialOffer) {
    for (bool blitz : {false, true}) {
        SCOPED_TRACE(blitz);
        LevelFixture f({.blitz = blitz});
        // Blitz has its own objective card, Bg2; the fixture switched both cards off, so the right
        // one is shown again here.
        Object& objective = *(blitz ? f.manager->Bg2 : f.manager->Bg1);
        objective.setActive(true);
        f.frames(1);
        f.click("ObjectiveYesClick");
        EXPECT_EQ(objective.getComponent<Animator>()->currentState(), "FadeOut");
        // By now the card has faded out and the offer has taken its place, in both modes.
        f.seconds(0.6f);
        EXPECT_FALSE(f.manager->Bg1->activeSelf());
        EXPECT_FALSE(f.manager->Bg2->activeSelf());
        EXPECT_TRUE(f.manager->Bg->activeSelf());
        EXPECT_EQ(f.manager->Bg->getComponent<Animator>()->currentState(), "FadeIn");
    }
}

TEST(LevelManagerPanels, TheOffersYesLeadsToTheModesTutorial) {
    for (bool chromatic : {false, true}) {
        SCOPED_TRACE(chromatic);
        LevelFixture f({.chromatic = chromatic});
        f.manager->Bg->setActive(true);
        f.frames(1);
        f.click("StartYesClick");
        // The mark is written at the click, before the scene changes, under a key that depends on
        // the mode.
        EXPECT_EQ(f.prefInt(chromatic ? keys::isTutorialShown2 : keys::isTutorialShown3), 1);
        // The tutorial loads about half a second after the click, between 0.4 and 0.6 s.
        f.seconds(0.4f);
        EXPECT_EQ(f.scene(), scenes::Level1);
        f.seconds(0.2f);
        EXPECT_EQ(f.scene(), chromatic ? scenes::ColorTutorial : scenes::Tutorial);
        EXPECT_EQ(f.prefInt(keys::Tutorial), 1);
    }
}

TEST(LevelManagerNavigation, NextGoesToTheNextLevelsScene) {
    struct Case {
        int levels;
        std::string_view scene;
        int row, nextLevels;
    };
    const Case cases[] = {
        {3, scenes::Level1, 1, 4},   {6, scenes::Level1, 1, 7},   {7, scenes::Level2, 2, 8},
        {16, scenes::Level3, 3, 17}, {25, scenes::Level4, 4, 26}, {33, scenes::Level4, 4, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        LevelFixture f;
        f.frames(1);
        f.playingLevel(c.levels);
        Image& glow = highlightOf(f, "OnNextClick");
        f.manager->OnNextClick(handleOf(glow));
        EXPECT_FLOAT_EQ(glow.color.a, 1.0f);
        f.frames(1);
        EXPECT_EQ(f.scene(), c.scene);
        EXPECT_EQ(f.prefInt(keys::CurrentLevel), c.row);
        EXPECT_EQ(f.prefInt(keys::Levels), c.nextLevels);
    }
}

TEST(LevelManagerNavigation, NextAfterTheLastLevelReturnsToTheMenu) {
    LevelFixture f;
    f.manager->GameOver->setActive(true);
    f.frames(1);
    f.playingLevel(34);
    f.click("OnNextClick");
    f.frames(1);
    EXPECT_EQ(f.scene(), scenes::Menu);
    EXPECT_EQ(f.prefInt(keys::FromMenu), 1);
    EXPECT_EQ(f.prefInt(keys::Levels), 34);
}

TEST(LevelManagerNavigation, RestartReloadsTheLevelsSceneAndKeepsTheLevel) {
    struct Case {
        int levels;
        std::string_view scene;
        int row;
    };
    for (const Case& c :
         {Case{5, scenes::Level1, 1}, Case{16, scenes::Level2, 2}, Case{34, scenes::Level4, 4}}) {
        SCOPED_TRACE(c.levels);
        LevelFixture f;
        f.manager->GameOver->setActive(true);
        f.frames(1);
        f.playingLevel(c.levels);
        const Handle<Level1Manager> before = handleOf(*f.manager);
        f.click("OnRestartClick");
        f.frames(1);
        EXPECT_FALSE(before);  // the scene was loaded afresh
        EXPECT_EQ(f.prefInt(keys::CurrentLevel), c.row);
        EXPECT_EQ(f.prefInt(keys::Levels), c.levels);
        EXPECT_EQ(f.scene(), c.scene);
    }
}

TEST(LevelManagerNavigation, RestartPastTheSeriesDoesNothing) {
    // 35 belongs to no scene, so the click must leave both the scene and the stored row alone.
    LevelFixture f({.levels = 35});
    f.manager->GameOver->setActive(true);
    f.frames(1);
    f.click("OnRestartClick");
    f.frames(1);
    EXPECT_EQ(f.scene(), scenes::Level1);
    EXPECT_EQ(f.prefInt(keys::CurrentLevel), 1);
}

TEST(LevelManagerNavigation, BackFadesThePanelAndLeavesASecondLater) {
    LevelFixture f({.levels = 4});
    f.manager->GameOver->setActive(true);
    f.frames(1);
    f.click("OnBackClick");
    EXPECT_EQ(f.manager->GameOver->getComponent<Animator>()->currentState(), "FadeOut");
    // FromMenu is written only on leaving, so it is still 0 while the panel fades at 0.9 s and 1
    // once the menu has loaded by 1.1 s.
    f.seconds(0.9f);
    EXPECT_EQ(f.scene(), scenes::Level1);
    EXPECT_EQ(f.prefInt(keys::FromMenu), 0);
    f.seconds(0.2f);
    EXPECT_EQ(f.scene(), scenes::Menu);
    EXPECT_EQ(f.prefInt(keys::FromMenu), 1);
}

TEST(LevelManagerShareLinks, TheFourButtons) {
    for (bool muted : {false, true}) {
        SCOPED_TRACE(muted);
        // IsSound is 1 when the sound is off, so the muted case expects no clicks at all.
        LevelFixture f({.prefs = [muted](PreferenceStore& p) { p.setInt(keys::IsSound, muted ? 1 : 0); }});
        f.frames(1);
        f.audio().clear();
        f.manager->OnRateUsClick();
        f.manager->OnTwitterClick();
        f.manager->OnShareClick();
        f.manager->OnFBClick();
        const std::vector<std::string> expected = {
            "market://details?id=com.velnor.morravelgame",
            "https://twitter.com/intent/tweet?text=Hello%20%20.....",
        };
        // Only the rating and Twitter buttons open an address. Share goes through a share intent,
        // and the fourth button adds neither, only its click sound.
        EXPECT_EQ(f.device().openedUrls(), expected);
        ASSERT_EQ(f.device().shares().size(), 1u);
        const ShareIntent& intent = f.device().shares()[0];
        EXPECT_EQ(intent.action, "ACTION_SEND");
        EXPECT_EQ(intent.type, "text/plain");
        EXPECT_EQ(intent.subject, "Morravel");
        EXPECT_EQ(intent.text, "https://play.google.com/store/apps/details?id=com.velnor.morravelgame");
        EXPECT_EQ(f.audio().timesPlayed(clip_names::kClick), muted ? 0 : 4);
    }
}

}  // namespace
}  // namespace mv::test
