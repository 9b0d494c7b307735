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
        {3, 4, 7, true},   {3, 8, 7, true},    {3, 5, 7, false},   {3, 6, 7, false},  {4, 9, 13, true},
        {4, 14, 13, true}, {4, 12, 13, false}, {4, 10, 13, false}, {5, 16, 21, true}, {5, 22, 21, true},
        {6, 25, 31, true}, {6, 32, 31, true},  {6, 30, 31, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << ' ' << c.from << "->" << c.goal);
        EXPECT_EQ(isGoalNeighbour(c.n, c.from, c.goal), c.reached);
    }
}

}  // namespace
}  // namespace mv
