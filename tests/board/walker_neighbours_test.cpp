// Which top tiles a character may step to, and from where it reaches the goal.
#include <gtest/gtest.h>

#include "board/walker_neighbours.h"

namespace mv {
namespace {

TEST(WalkerNeighbours, OrthogonalNeighboursOnlyAndRowsNeverWrap) {
    struct Case {
        int n, from, to;
        bool neighbour;
    };
    const Case cases[] = {
        // First column of a 4-board.
        {4, 5, 6, true},
        {4, 5, 1, true},
        {4, 5, 9, true},
        {4, 5, 4, false},
        // Last column.
        {4, 8, 7, true},
        {4, 8, 4, true},
        {4, 8, 12, true},
        {4, 8, 9, false},
        // Inside, and diagonals.
        {4, 6, 5, true},
        {4, 6, 7, true},
        {4, 6, 2, true},
        {4, 6, 10, true},
        {4, 6, 1, false},
        {4, 6, 3, false},
        {4, 6, 9, false},
        {4, 6, 11, false},
        {4, 6, 6, false},
        {4, 6, 8, false},
        // The 3-board from its start tile, and the last column's ends.
        {3, 3, 2, true},
        {3, 3, 6, true},
        {3, 3, 4, false},
        {3, 3, 5, false},
        {3, 1, 3, false},
        {3, 4, 3, false},
        {3, 6, 7, false},
        // Larger boards keep their first column to itself too.
        {6, 31, 30, false},
        {6, 31, 25, true},
        {7, 43, 42, false},
        {7, 42, 43, false},
        // A stored tile at either end of int reaches nothing across the wrap.
        {3, 2147483647, -2147483647 + 1, false},
        {3, -2147483647 - 1, 2147483647 - 2, false},
        {3, 2147483647, -2147483647 - 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << ' ' << c.from << "->" << c.to);
        EXPECT_EQ(isStepNeighbour(c.n, c.from, c.to), c.neighbour);
    }
}

TEST(WalkerNeighbours, TheGoalIsReachedFromBeforeAboveAndBelowItAndAfterItUnlessARowEnds) {
    struct Case {
        int n, from, goal;
        bool reached;
    };
    const Case cases[] = {
        {3, 4, 7, true},
        {3, 8, 7, true},
        {3, 5, 7, false},
        {3, 6, 7, false},
        {4, 9, 13, true},
        {4, 14, 13, true},
        {4, 12, 13, false},
        {4, 10, 13, false},
        {5, 16, 21, true},
        {5, 22, 21, true},
        {6, 25, 31, true},
        {6, 32, 31, true},
        {6, 30, 31, false},
        // A stored tile at either end of int reaches nothing across the wrap.
        {3, 2147483647, -2147483647 + 1, false},
        {3, -2147483647 - 1, 2147483647 - 2, false},
        {3, -2147483647 - 1, 2147483647, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << ' ' << c.from << "->" << c.goal);
        EXPECT_EQ(isGoalNeighbour(c.n, c.from, c.goal), c.reached);
    }
}

TEST(WalkerNeighbours, EightWayAddsTheDiagonalsAndStillNeverWrapsARow) {
    struct Case {
        int n, from, to;
        bool neighbour;
    };
    const Case cases[] = {
        // The top right corner of the 3-board: the next row's first tile is no neighbour.
        {3, 3, 2, true},
        {3, 3, 5, true},
        {3, 3, 6, true},
        {3, 3, 4, false},
        {3, 3, 1, false},
        {3, 3, 3, false},
        // The left edge: the end of the row above and its own row's third tile are not.
        {3, 4, 1, true},
        {3, 4, 2, true},
        {3, 4, 5, true},
        {3, 4, 7, true},
        {3, 4, 8, true},
        {3, 4, 3, false},
        {3, 4, 6, false},
        {3, 4, 9, false},
        // Inside a 4-board, all eight around it and nothing two away.
        {4, 6, 1, true},
        {4, 6, 3, true},
        {4, 6, 9, true},
        {4, 6, 11, true},
        {4, 6, 4, false},
        {4, 6, 8, false},
        {4, 6, 14, false},
        // Nothing below the first tile, nothing past the last.
        {3, 2, 0, false},
        {3, 1, -1, false},
        {3, 9, 12, false},
        {3, 12, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << ' ' << c.from << "->" << c.to);
        EXPECT_EQ(isNeighbour(NeighbourRule::eightWay, c.n, c.from, c.to), c.neighbour);
    }
}

TEST(WalkerNeighbours, EachRuleIsItsOwnTest) {
    // From the first tile of a row, the end of the row above is reached only by the goal's rule.
    EXPECT_FALSE(isNeighbour(NeighbourRule::orthogonal, 3, 4, 3));
    EXPECT_FALSE(isNeighbour(NeighbourRule::eightWay, 3, 4, 3));
    EXPECT_TRUE(isNeighbour(NeighbourRule::goalApproach, 3, 4, 3));
    // A diagonal tile only by eight ways.
    EXPECT_FALSE(isNeighbour(NeighbourRule::orthogonal, 3, 5, 7));
    EXPECT_TRUE(isNeighbour(NeighbourRule::eightWay, 3, 5, 7));
    EXPECT_FALSE(isNeighbour(NeighbourRule::goalApproach, 3, 5, 7));
    // No board, no neighbours.
    for (NeighbourRule rule :
         {NeighbourRule::orthogonal, NeighbourRule::eightWay, NeighbourRule::goalApproach})
        EXPECT_FALSE(isNeighbour(rule, 0, 1, 2));
}

}  // namespace
}  // namespace mv
