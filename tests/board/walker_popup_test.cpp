// The character's double tap on a top tile with no blue cube under it: which popup opens, when the second tap
// counts, and the pause a second after the tile-conversion popup opens.
#include <gtest/gtest.h>

#include "board/walker_fixture.h"
#include "core/clip_names.h"

namespace mv::test {
namespace {

TEST(WalkerPopup, ASecondTapOnAGreyTileOpensThePopupForTheGemsHeld) {
    struct Case {
        int gems;
        int tile;        // near or far, it does not matter
        float secondAt;  // seconds after the first tap
        bool obstacle, crystal;
    };
    const Case cases[] = {
        {1, 2, 0.3f, true, false},  {0, 2, 0.3f, false, true},  {2, 9, 0.3f, true, false},
        {1, 2, 0.6f, false, false}, {0, 9, 0.6f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "gems " << c.gems << " tile " << c.tile << " after " << c.secondAt);
        WalkerFixture f({.gems = c.gems});
        f.fadeIn();
        f.paint({6});
        f.tap(c.tile);
        f.seconds(c.secondAt - 2.0f / 60.0f);
        f.tap(c.tile);
        f.seconds(0.15f);
        EXPECT_EQ(f.obstaclePopup->activeSelf(), c.obstacle);
        EXPECT_EQ(f.crystalPopup->activeSelf(), c.crystal);
        EXPECT_EQ(f.menu->islevelUIOpen, c.obstacle || c.crystal);
        EXPECT_EQ(f.audio().timesPlayed(clip_names::kChime), c.obstacle || c.crystal ? 1 : 0);
        EXPECT_EQ(f.prefInt(keys::Moves), 0);
        // The tile Yes would convert is the one the swipe decoder saw pressed.
        EXPECT_EQ(f.manager->board.swipe.Obstacle.get(), &f.top(c.tile));
    }
}

TEST(WalkerPopup, ABlueTileThatIsNoNeighbourOpensNothing) {
    WalkerFixture f({.gems = 1});
    f.fadeIn();
    f.paint({9});
    f.tap(9);
    f.seconds(0.2f);
    f.tap(9);
    f.seconds(0.3f);
    EXPECT_FALSE(f.obstaclePopup->activeSelf());
    EXPECT_FALSE(f.menu->islevelUIOpen);
}

TEST(WalkerPopup, ATurningPlaneForgetsTheFirstTap) {
    WalkerFixture f({.gems = 1});
    f.fadeIn();
    f.paint({});
    f.tap(2);
    f.manager->board.swipe.canMove = true;
    f.seconds(0.15f);
    f.manager->board.swipe.canMove = false;
    f.tap(2);
    f.seconds(0.15f);
    EXPECT_FALSE(f.obstaclePopup->activeSelf());
    EXPECT_EQ(f.walker->rememberedTap(), 2);
}

struct PopupOpen : WalkerFixture {
    PopupOpen() : WalkerFixture({.gems = 1}) {
        fadeIn();
        paint({});
        tap(2);
        seconds(0.2f);
        tap(2);
        seconds(0.15f);
        EXPECT_TRUE(obstaclePopup->activeSelf());
    }
};

TEST(WalkerPopup, LeftOpenForASecondThePopupPausesTheGameUntilAnswered) {
    PopupOpen f;
    f.seconds(1.0f);
    EXPECT_EQ(f.world->timeScale(), 0.0f);
    f.manager->OnNoClick();
    EXPECT_EQ(f.world->timeScale(), 1.0f);
}

TEST(WalkerPopup, AnAnswerWithinTheSecondLeavesTheGameRunning) {
    PopupOpen f;
    f.seconds(0.5f);
    f.manager->OnNoClick();
    f.seconds(1.0f);
    EXPECT_EQ(f.world->timeScale(), 1.0f);
}

TEST(WalkerPopup, AnotherDialogOpenedAfterTheAnswerIsNotPausedForGood) {
    PopupOpen f;
    f.seconds(0.3f);
    f.manager->OnNoClick();
    f.frames(1);
    f.menu->islevelUIOpen = true;  // the menu opens a dialog of its own
    f.seconds(1.0f);
    EXPECT_EQ(f.world->timeScale(), 1.0f);
}

TEST(WalkerPopup, NoPauseWithTwoPlayers) {
    WalkerFixture f({.gems = 1, .hotseat = 1});
    f.fadeIn();
    f.paint({});
    f.tap(2);
    f.seconds(0.2f);
    f.tap(2);
    f.seconds(1.3f);
    EXPECT_TRUE(f.obstaclePopup->activeSelf());
    EXPECT_EQ(f.world->timeScale(), 1.0f);
}

TEST(WalkerPopup, BlitzTellsTheTimePenaltyOnThePopup) {
    WalkerFixture genius;
    genius.fadeIn();
    // Genius keeps the scene's own text.
    EXPECT_EQ(genius.popupMessage->text, "Convert tile color ? \n Penalty - 3 extra moves will be added");
    WalkerFixture blitz({.blitz = true});
    blitz.fadeIn();
    EXPECT_EQ(blitz.popupMessage->text, "Convert tile color ? \n Penalty - 3 extra seconds will be added");
}

}  // namespace
}  // namespace mv::test
