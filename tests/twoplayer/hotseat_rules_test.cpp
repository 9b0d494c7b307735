// The hot-seat match's plain rules: turns, budgets, clock texts, steps, the no-move test, distances and the
// answer to a plane turn.
#include <gtest/gtest.h>

#include <set>

#include "twoplayer/hotseat_rules.h"

namespace mv {
namespace {

TEST(HotseatTurns, TheFirstChangeGivesWhiteTheTurnAndEachChangeFlipsIt) {
    TurnMachine machine;
    EXPECT_EQ(machine.onTurn(), HotseatSide::red);
    const HotseatSide expected[] = {HotseatSide::white, HotseatSide::red, HotseatSide::white,
                                    HotseatSide::red};
    for (HotseatSide side : expected) {
        EXPECT_EQ(machine.request(false), TurnMachine::Switch::now);
        EXPECT_EQ(machine.onTurn(), side);
    }
    EXPECT_EQ(machine.turn, 0);
    EXPECT_EQ(machine.serial(), 4);
}

TEST(HotseatTurns, TheBudgetsResetBeforeTheChangeIsDecided) {
    struct Case {
        bool walking;
        TurnMachine::Switch result;
        HotseatSide afterRequest;
    };
    const Case cases[] = {
        {false, TurnMachine::Switch::now, HotseatSide::red},
        {true, TurnMachine::Switch::deferred, HotseatSide::white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walking);
        TurnMachine machine;
        machine.turn = 1;
        machine.budget.spendPlaneTurn();
        machine.budget.spendPlaneTurn();
        machine.budget.spendPlaneTurn();
        machine.budget.turnTimer = 4.0f;
        machine.budget.isTurnStarted = false;
        ASSERT_TRUE(machine.budget.isSwipedOnce);
        EXPECT_EQ(machine.request(c.walking), c.result);
        EXPECT_EQ(machine.onTurn(), c.afterRequest);
        EXPECT_EQ(machine.budget.swipeCount, kTurnPlaneTurns);
        EXPECT_FALSE(machine.budget.isSwipedOnce);
        EXPECT_EQ(machine.budget.turnTimer, kTurnSeconds);
        EXPECT_TRUE(machine.budget.isTurnStarted);
    }
}

TEST(HotseatTurns, ADeferredChangePassesOnceAndSwallowsRequestsMeanwhile) {
    TurnMachine machine;
    machine.turn = 1;
    ASSERT_EQ(machine.request(true), TurnMachine::Switch::deferred);
    EXPECT_TRUE(machine.pending());
    EXPECT_EQ(machine.serial(), 0);
    // A second End turn, the clock or the no-move message while it is pending end the same turn.
    EXPECT_EQ(machine.request(false), TurnMachine::Switch::ignored);
    EXPECT_EQ(machine.onTurn(), HotseatSide::white);
    EXPECT_TRUE(machine.completeDeferred());
    EXPECT_EQ(machine.onTurn(), HotseatSide::red);
    EXPECT_EQ(machine.serial(), 1);
    EXPECT_FALSE(machine.completeDeferred());
    EXPECT_EQ(machine.onTurn(), HotseatSide::red);
}

TEST(HotseatTurns, ThePlaneTurnsAreSpentByTheThird) {
    TurnBudget budget;
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(budget.isSwipedOnce);
        budget.spendPlaneTurn();
        EXPECT_EQ(budget.swipeCount, 3 - k);
    }
    EXPECT_TRUE(budget.isSwipedOnce);
}

TEST(HotseatClocks, TheTurnClockRoundsHalvesToEven) {
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {
        {30.0f, "30"}, {29.99f, "30"}, {10.5f, "10"}, {11.5f, "12"}, {10.49f, "10"}, {9.5f, "10"},
        {9.49f, "09"}, {8.5f, "08"},   {0.5f, "00"},  {1.5f, "02"},  {0.2f, "00"},   {-0.01f, "00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(turnClockText(c.seconds), c.text);
    }
}

TEST(HotseatClocks, TheMatchClockCutsToWholeSeconds) {
    struct Case {
        float seconds;
        const char* minutes;
        const char* secs;
    };
    const Case cases[] = {
        {600.0f, "10", "00"}, {599.98f, "09", "59"}, {60.9f, "01", "00"}, {59.99f, "00", "59"},
        {10.0f, "00", "10"},  {0.99f, "00", "00"},   {-0.3f, "00", "00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        const MatchClockText text = matchClockText(c.seconds);
        EXPECT_EQ(text.minutes, c.minutes);
        EXPECT_EQ(text.seconds, c.secs);
    }
}

TEST(HotseatBoard, StepsAndTheGoalAreTheFourOrthogonalNeighbours) {
    struct Case {
        int from, to;
        bool neighbour;
    };
    const Case cases[] = {
        {6, 5, false},   {10, 11, false}, {7, 6, true},   {7, 8, true},   {7, 2, true},
        {7, 12, true},   {7, 1, false},   {7, 13, false}, {5, 10, true},  {5, 4, true},
        {1, 2, true},    {1, 6, true},    {22, 23, true}, {24, 23, true}, {18, 23, true},
        {17, 23, false}, {23, 28, false}, {21, 16, true}, {0, 1, false},  {25, 26, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "->" << c.to);
        EXPECT_EQ(isHotseatNeighbour(c.from, c.to), c.neighbour);
    }
}

TEST(HotseatBoard, TheNoMoveTestLooksOnlyAtOnBoardNeighbours) {
    struct Case {
        int tile;
        std::set<int> walkable;
        int count;
    };
    const Case cases[] = {
        {6, {5, 1, 7, 11}, 3},     // 5 is the end of the row above, no neighbour of 6
        {21, {16, 22, 26}, 2},     // nothing below the last row
        {13, {8, 12, 14, 18}, 4},  //
        {13, {7, 9, 17, 19}, 0},   // diagonals never count
        {1, {}, 0},
        {25, {20, 24}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        EXPECT_EQ(walkableNeighbours(c.tile, [&](int t) { return c.walkable.count(t) > 0; }), c.count);
    }
}

TEST(HotseatBoard, NoMovesEndTheTurnOnlyAfterTheLastPlaneTurnWithTimeLeft) {
    struct Case {
        bool spent;
        int moves;
        float timer;
        bool ends;
    };
    const Case cases[] = {
        {true, 0, 20.0f, true},  {true, 0, 2.01f, true},   {true, 0, 2.0f, false},
        {true, 1, 20.0f, false}, {false, 0, 20.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spent << ' ' << c.moves << ' ' << c.timer);
        EXPECT_EQ(noMovesEndTurn(c.spent, c.moves, c.timer), c.ends);
    }
}

TEST(HotseatBoard, DistancesCountOrthogonalStepsToTileTwentyThree) {
    for (int tile = 1; tile <= kHotseatTiles; ++tile) {
        const int row = (tile - 1) / 5, column = (tile - 1) % 5;
        EXPECT_EQ(distanceToGoal(tile), std::abs(row - 4) + std::abs(column - 2)) << tile;
    }
    EXPECT_EQ(distanceToGoal(kWhiteStartTile), 6);
    EXPECT_EQ(distanceToGoal(kRedStartTile), 6);
    EXPECT_GT(distanceToGoal(0), 6);
    EXPECT_GT(distanceToGoal(26), 6);
}

TEST(HotseatBoard, TheTimeOutGoesToTheCloserSideAndEqualDistancesDraw) {
    struct Case {
        int white, red;
        MatchResult result;
        const char* text;
    };
    const Case cases[] = {
        {5, 1, MatchResult::draw, ""},
        {18, 22, MatchResult::draw, ""},
        {12, 17, MatchResult::redWon, "RED WON"},
        {13, 2, MatchResult::whiteWon, "WHITE WON"},
        {23, 24, MatchResult::whiteWon, "WHITE WON"},
        {0, 3, MatchResult::redWon, "RED WON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.white << " vs " << c.red);
        EXPECT_EQ(timeOutResult(c.white, c.red), c.result);
        EXPECT_EQ(timeOutWinnerText(c.result), c.text);
    }
    EXPECT_EQ(goalWinnerText(HotseatSide::white), "WHITE WINS");
    EXPECT_EQ(goalWinnerText(HotseatSide::red), "RED WINS");
}

TEST(HotseatPlanes, LockBeforeBudgetAndTheBottomLayerNeverAnswers) {
    struct Case {
        int plane, val1, val2;
        bool spent;
        PlaneAnswer answer;
    };
    const Case cases[] = {
        {3, 3, 9, false, PlaneAnswer::refused},
        {9, 3, 9, true, PlaneAnswer::refused},  // refused with feedback even when spent
        {4, 3, 9, true, PlaneAnswer::spent},
        {4, 3, 9, false, PlaneAnswer::turns},
        {10, 10, 9, false, PlaneAnswer::ignored},  // the bottom layer, even when locked
        {10, 3, 9, true, PlaneAnswer::ignored},
        {15, 3, 9, false, PlaneAnswer::ignored},
        {-1, 3, 9, false, PlaneAnswer::ignored},
        {14, 3, 9, false, PlaneAnswer::turns},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "plane " << c.plane << " spent " << c.spent);
        EXPECT_EQ(hotseatPlaneAnswer(c.plane, c.val1, c.val2, c.spent), c.answer);
    }
}

}  // namespace
}  // namespace mv
