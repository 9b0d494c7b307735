// The hot-seat match played on its real scene: the intro, the turns and what passes them, the budgets, the
// plane turns, the popups, the goal and the time-out.
#include <gtest/gtest.h>

#include "core/clip_names.h"
#include "twoplayer/hotseat_fixture.h"

namespace mv::test {
namespace {

TEST(HotseatIntro, TheMatchStartsOnceWithWhiteOnTurn) {
    HotseatWorld h;
    h.frames(2);
    EXPECT_TRUE(h.shown("Bg1"));
    // End turn before the match does nothing.
    h.manager().EndTurn();
    h.click("Bg1");
    h.click("Bg1");
    h.seconds(0.6f);
    EXPECT_TRUE(h.shown("Bg2"));
    h.click("Bg2");
    h.frames(5);
    h.click("Bg2");  // a second tap in the page's fade
    h.seconds(0.6f);
    EXPECT_FALSE(h.shown("HotseatBg"));
    EXPECT_TRUE(h.manager().isTutOver);
    EXPECT_FALSE(h.manager().isGameStarted);
    EXPECT_EQ(h.manager().turns.serial(), 0);
    h.seconds(4.0f);
    h.frames(2);
    EXPECT_TRUE(h.manager().isGameStarted);
    EXPECT_EQ(h.manager().turns.serial(), 1);
    EXPECT_EQ(h.onTurn(), HotseatSide::white);
    EXPECT_TRUE(h.shown("Timer1"));
    EXPECT_FALSE(h.shown("Timer2"));
    EXPECT_TRUE(h.shown("P1Turn"));
    EXPECT_TRUE(h.walker(HotseatSide::white).enabled());
    EXPECT_FALSE(h.walker(HotseatSide::red).enabled());
    EXPECT_EQ(h.text("minLabel"), "09");
    EXPECT_EQ(h.text("secLabel"), "59");
    EXPECT_EQ(h.text("secTxt"), "30");
    EXPECT_EQ(h.prefInt(keys::PCurrentIndex), 5);
    EXPECT_EQ(h.prefInt(keys::ACurrentIndex), 1);
    EXPECT_EQ(h.prefInt(keys::isHotseat), 1);
    EXPECT_EQ(h.prefInt(keys::CurrentLevel), 3);
    h.seconds(2.0f);
    EXPECT_FALSE(h.shown("P1Turn"));
    // Both characters faded in before the first turn.
    EXPECT_TRUE(h.walker(HotseatSide::white).isVisible);
    EXPECT_TRUE(h.walker(HotseatSide::red).isVisible);
    EXPECT_TRUE(h.shown("HUD"));
}

TEST(HotseatSteps, StepsAreSpentAtTheTapAndTheLastWithPlaneTurnsSpentPassesTheTurn) {
    HotseatWorld h;
    h.startMatch();
    h.onlyWalkable({10, 15, 20});
    h.tap(4);  // not walkable: no step
    EXPECT_EQ(h.prefInt(keys::Moves), 3);
    h.step(10);
    EXPECT_EQ(h.prefInt(keys::Moves), 2);
    EXPECT_EQ(h.text("Moves1"), "2");
    EXPECT_EQ(h.text("Moves2"), "2");
    EXPECT_EQ(h.tileOf(HotseatSide::white), 10);
    // Three plane turns of the top layer, which no tile locks.
    for (int k = 0; k < 3; ++k) {
        h.swipe(Face::Front, 1, 2);
        h.seconds(1.1f);
    }
    EXPECT_TRUE(h.manager().isSwipedOnce());
    EXPECT_EQ(h.text("Swipes1"), "0");
    h.onlyWalkable({15, 20});
    h.step(15);
    EXPECT_EQ(h.onTurn(), HotseatSide::white);
    h.step(20);
    EXPECT_EQ(h.onTurn(), HotseatSide::red);
    EXPECT_EQ(h.prefInt(keys::Moves), 3);
    EXPECT_EQ(h.tileOf(HotseatSide::white), 20);
    EXPECT_TRUE(h.walker(HotseatSide::red).enabled());
    EXPECT_FALSE(h.walker(HotseatSide::white).enabled());
}

TEST(HotseatSteps, NoTapIsTakenWithTheStepsSpentUntilTheSideIsOnTurnAgain) {
    HotseatWorld h;
    h.startMatch();
    h.onlyWalkable({4, 3, 2, 8});
    h.step(4);
    h.step(3);
    h.step(8);
    EXPECT_EQ(h.prefInt(keys::Moves), 0);
    h.onlyWalkable({7, 9, 13});
    h.step(7);
    EXPECT_EQ(h.tileOf(HotseatSide::white), 8);
    EXPECT_EQ(h.onTurn(), HotseatSide::white);  // its plane turns are left: the turn goes on
    h.manager().EndTurn();
    EXPECT_EQ(h.onTurn(), HotseatSide::red);
    h.manager().EndTurn();
    EXPECT_EQ(h.onTurn(), HotseatSide::white);
    EXPECT_EQ(h.prefInt(keys::Moves), 3);
    h.step(7);
    EXPECT_EQ(h.tileOf(HotseatSide::white), 7);
}

TEST(HotseatSteps, AStepAskedForWithinASecondOfAPlaneTurnIsDroppedAndStillSpent) {
    HotseatWorld h;
    h.startMatch();
    h.swipe(Face::Front, 1, 2);
    EXPECT_TRUE(h.manager().board.swipe.canMove);
    h.onlyWalkable({10});
    h.tap(10);
    h.seconds(0.5f);
    EXPECT_EQ(h.prefInt(keys::Moves), 2);
    EXPECT_EQ(h.tileOf(HotseatSide::white), 5);
    EXPECT_FALSE(h.walker(HotseatSide::white).checkTouch);
    h.seconds(0.6f);
    // The lock is over: the side walks on.
    h.step(10);
    EXPECT_EQ(h.tileOf(HotseatSide::white), 10);
    EXPECT_EQ(h.prefInt(keys::Moves), 1);
}

TEST(HotseatTurns, EndTurnDuringAWalkPassesOnceTheWalkIsOverAndHoldsTheOldSidesTaps) {
    HotseatWorld h;
    h.startMatch();
    h.onlyWalkable({10, 15});
    h.tap(10);
    h.frames(8);  // the walk has begun
    ASSERT_TRUE(h.walker(HotseatSide::white).checkTouch);
    h.manager().EndTurn();
    EXPECT_EQ(h.prefInt(keys::Moves), 3);
    EXPECT_EQ(h.text("Swipes1"), "3");
    EXPECT_EQ(h.onTurn(), HotseatSide::white);
    h.seconds(0.6f);
    // The budgets are fresh, but the turn is ending: no new step for white.
    h.tap(15);
    h.seconds(0.4f);
    EXPECT_EQ(h.tileOf(HotseatSide::white), 10);
    EXPECT_EQ(h.onTurn(), HotseatSide::white);
    h.manager().EndTurn();  // the same turn change, not a second one
    h.seconds(0.4f);
    EXPECT_EQ(h.onTurn(), HotseatSide::red);
    h.seconds(2.0f);
    EXPECT_EQ(h.onTurn(), HotseatSide::red);
    EXPECT_EQ(h.tileOf(HotseatSide::red), 1);
    EXPECT_EQ(h.tileOf(HotseatSide::white), 10);
    EXPECT_TRUE(h.walker(HotseatSide::red).enabled());
    EXPECT_FALSE(h.walker(HotseatSide::white).enabled());
    EXPECT_FALSE(h.walker(HotseatSide::white).checkTouch);
}

TEST(HotseatTurns, TheTurnClockPassesTheTurnAfterThirtySeconds) {
    HotseatWorld h;
    h.startMatch();
    h.seconds(20.3f);
    EXPECT_EQ(h.text("secTxt"), "10");
    h.seconds(1.0f);
    EXPECT_EQ(h.text("secTxt"), "09");
    EXPECT_EQ(h.onTurn(), HotseatSide::white);
    h.seconds(9.0f);
    EXPECT_EQ(h.onTurn(), HotseatSide::red);
    EXPECT_TRUE(h.shown("Timer2"));
    EXPECT_EQ(h.text("sec2Txt"), "30");
}

TEST(HotseatTurns, NoMovesAfterTheLastPlaneTurnPassTheTurnAndEndTurnCancelsThat) {
    for (bool endTurnMeanwhile : {false, true}) {
        SCOPED_TRACE(endTurnMeanwhile);
        HotseatWorld h;
        h.startMatch();
        h.onlyWalkable({});
        for (int k = 0; k < 2; ++k) {
            h.swipe(Face::Front, 1, 2);
            h.seconds(1.1f);
            h.onlyWalkable({});
        }
        h.swipe(Face::Front, 1, 2);
        h.frames(3);
        h.onlyWalkable({});
        h.seconds(1.05f);  // the test 1 s after the turn, the message 0.1 s after that
        EXPECT_EQ(h.manager().moveCount(), 0);
        EXPECT_TRUE(h.shown("NoMoves"));
        EXPECT_EQ(h.onTurn(), HotseatSide::white);
        if (endTurnMeanwhile) {
            h.manager().EndTurn();
            EXPECT_EQ(h.onTurn(), HotseatSide::red);
        }
        h.seconds(1.2f);
        EXPECT_FALSE(h.shown("NoMoves"));
        // Either way red is on turn, and stays on turn.
        EXPECT_EQ(h.onTurn(), HotseatSide::red);
        h.seconds(2.0f);
        EXPECT_EQ(h.onTurn(), HotseatSide::red);
    }
}

TEST(HotseatPlanes, ALockedPlaneRefusesEvenWhenSpentAndTheBottomLayerDoesNothing) {
    HotseatWorld h;
    h.startMatch();
    // White on tile 5 locks the top face's first row plane and last column plane.
    h.swipe(Face::Top, 2, 4);
    h.frames(3);
    EXPECT_TRUE(h.shown("IncorrectSwipe"));
    EXPECT_EQ(h.manager().turns.budget.swipeCount, 3);
    h.seconds(0.7f);
    // The bottom layer: the last row of the front face.
    h.swipe(Face::Front, 21, 22);
    h.frames(3);
    EXPECT_FALSE(h.shown("IncorrectSwipe"));
    EXPECT_FALSE(h.manager().board.swipe.canMove);
    EXPECT_EQ(h.manager().turns.budget.swipeCount, 3);
    for (int k = 0; k < 3; ++k) {
        h.swipe(Face::Front, 1, 2);
        h.seconds(1.1f);
    }
    ASSERT_TRUE(h.manager().isSwipedOnce());
    // A fourth plane turn is ignored without a word; a locked one still says why.
    h.swipe(Face::Front, 1, 2);
    h.frames(3);
    EXPECT_FALSE(h.manager().board.swipe.canMove);
    EXPECT_FALSE(h.shown("IncorrectSwipe"));
    h.swipe(Face::Top, 2, 4);
    h.frames(3);
    EXPECT_TRUE(h.shown("IncorrectSwipe"));
}

TEST(HotseatGoal, AWinEndsTheMatchForGood) {
    struct Case {
        HotseatSide winner;
        const char* text;
        int ach7;
    };
    for (const Case& c : {Case{HotseatSide::white, "WHITE WINS", 1}, Case{HotseatSide::red, "RED WINS", 0}}) {
        SCOPED_TRACE(c.text);
        HotseatWorld h;
        h.startMatch();
        if (c.winner == HotseatSide::red) h.manager().EndTurn();
        // The figure is carried next to the goal, as turns of the cube would bring it there.
        const int nextToGoal = c.winner == HotseatSide::white ? 18 : 22;
        h.world->prefs().setInt(h.manager().tileKeyOf(c.winner), nextToGoal);
        h.walker(c.winner).transform().setPosition(h.top(nextToGoal).transform().position());
        h.frames(2);
        h.tap(*h.built.goal);
        h.seconds(1.5f);
        EXPECT_TRUE(h.shown("GameOver"));
        EXPECT_EQ(h.text("WinnerText"), c.text);
        EXPECT_EQ(h.prefInt(keys::Ach7), c.ach7);
        EXPECT_TRUE(h.manager().matchOver());
        const std::string clock = h.text("secLabel");
        const int serial = h.manager().turns.serial();
        h.manager().EndTurn();
        h.seconds(40.0f);
        EXPECT_EQ(h.text("secLabel"), clock);
        EXPECT_EQ(h.manager().turns.serial(), serial);
        EXPECT_EQ(h.text("WinnerText"), c.text);
        EXPECT_FALSE(h.shown("LevelFailed"));
    }
}

TEST(HotseatPopups, ASecondYesInTheFadeSpendsNothingMoreAndAnEarlyAnswerNeverPauses) {
    HotseatWorld h(1, 2);
    h.startMatch();
    h.onlyWalkable({});
    h.tap(4);
    h.tap(4);
    ASSERT_TRUE(h.shown("ObsPopup"));
    h.seconds(0.3f);
    h.click("OnYesClick");
    h.frames(5);
    h.click("OnYesClick");
    EXPECT_EQ(h.prefInt(keys::Gems), 1);
    EXPECT_EQ(h.text("GemsTxt"), "1");
    h.seconds(1.0f);
    EXPECT_FALSE(h.shown("ObsPopup"));
    EXPECT_EQ(h.world->timeScale(), 1.0f);
    EXPECT_TRUE(h.walkable(4));
    h.step(4);
    EXPECT_EQ(h.tileOf(HotseatSide::white), 4);
}

TEST(HotseatPopups, AnUnansweredPopupPausesAfterHalfASecondUntilItIsAnswered) {
    HotseatWorld h(1, 1);
    h.startMatch();
    h.onlyWalkable({});
    h.tap(10);
    h.tap(10);
    ASSERT_TRUE(h.shown("ObsPopup"));
    h.seconds(0.6f);
    EXPECT_EQ(h.world->timeScale(), 0.0f);
    const std::string clock = h.text("secTxt");
    h.seconds(3.0f);
    EXPECT_EQ(h.text("secTxt"), clock);
    h.click("OnNoClick");
    EXPECT_EQ(h.world->timeScale(), 1.0f);
    EXPECT_EQ(h.prefInt(keys::Gems), 1);
}

TEST(HotseatPopups, WithNoGemTheSecondTapOffersNone) {
    HotseatWorld h(1, 0);
    h.startMatch();
    h.onlyWalkable({});
    h.tap(10);
    h.tap(10);
    EXPECT_TRUE(h.shown("CrystalPopup"));
    EXPECT_FALSE(h.shown("ObsPopup"));
    h.seconds(1.0f);
    EXPECT_EQ(h.world->timeScale(), 1.0f);
    h.click("OnCrystalYesClick");
    h.seconds(0.6f);
    EXPECT_FALSE(h.shown("CrystalPopup"));
}

}  // namespace
}  // namespace mv::test

namespace mv::test {
namespace {

TEST(HotseatTimeOut, TheCloserSideWinsOnceAndEqualDistancesDraw) {
    struct Case {
        int white, red;
        const char* panel;
        const char* text;
    };
    const Case cases[] = {
        {5, 1, "LevelFailed", ""},
        {18, 22, "LevelFailed", ""},
        {12, 17, "GameOver", "RED WON"},
        {13, 2, "GameOver", "WHITE WON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.white << " vs " << c.red);
        HotseatWorld h;
        h.startMatch();
        h.seconds(590.0f);
        EXPECT_FALSE(h.manager().matchOver());
        EXPECT_EQ(h.text("minLabel"), "00");
        h.world->prefs().setInt(keys::PCurrentIndex, c.white);
        h.world->prefs().setInt(keys::ACurrentIndex, c.red);
        const int chimes = h.played(clip_names::kChime);
        h.seconds(10.5f);
        EXPECT_TRUE(h.manager().matchOver());
        EXPECT_TRUE(h.shown(c.panel));
        EXPECT_FALSE(h.shown(std::string(c.panel) == "GameOver" ? "LevelFailed" : "GameOver"));
        if (*c.text) {
            EXPECT_EQ(h.text("WinnerText"), c.text);
        }
        EXPECT_EQ(h.text("secLabel"), "00");
        h.seconds(1.0f);
        EXPECT_EQ(h.world->timeScale(), 0.0f);
        h.frames(120);
        EXPECT_EQ(h.played(clip_names::kChime), chimes + 1);
    }
}

}  // namespace
}  // namespace mv::test

namespace mv::test {
namespace {

TEST(HotseatWalker, ASecondTapOnAnyRefusedTileOffersItAndAnotherTileInBetweenOnlyRemembersThat) {
    HotseatWorld h(1, 2);
    h.startMatch();
    h.onlyWalkable({13, 17});
    // Far walkable tiles count as refused taps too.
    h.tap(13);
    h.tap(17);
    h.seconds(5.0f);
    EXPECT_FALSE(h.shown("ObsPopup"));
    h.tap(17);
    EXPECT_TRUE(h.shown("ObsPopup"));
    EXPECT_EQ(h.prefInt(keys::Moves), 3);
}

TEST(HotseatWalker, AGoalTapWhileAPlaneTurnsIsSpentAndDroppedAndTheSideWalksOn) {
    HotseatWorld h;
    h.startMatch();
    h.world->prefs().setInt(keys::PCurrentIndex, 18);
    h.walker(HotseatSide::white).transform().setPosition(h.top(18).transform().position());
    h.frames(2);
    h.swipe(Face::Front, 6, 7);
    ASSERT_TRUE(h.manager().board.swipe.canMove);
    h.tap(*h.built.goal);
    h.seconds(0.5f);
    EXPECT_EQ(h.prefInt(keys::Moves), 2);
    EXPECT_EQ(h.tileOf(HotseatSide::white), 18);
    EXPECT_FALSE(h.manager().matchOver());
    h.seconds(0.6f);
    h.tap(*h.built.goal);
    h.seconds(1.5f);
    EXPECT_TRUE(h.manager().matchOver());
    EXPECT_EQ(h.text("WinnerText"), "WHITE WINS");
}

}  // namespace
}  // namespace mv::test
