/*
 * Checks the segment numbering of the dot grid in both directions, and samples the table of hint
 * counts. One test pins the ends of each numbering block, and another walks all the segments to
 * show that together they are exactly the links between neighbouring dots. dotsOf, segmentBetween
 * and hintCountOf return an empty optional for input outside their range.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

#include "linegame/hint_count.h"
#include "linegame/line_grid.h"

namespace mv {
namespace {

using namespace linegrid;

// The first and last link of every block of the segment numbering.
TEST(LineGrid, SegmentBlocksStartAndEndWhereTheLevelFilesNumberThem) {
    struct Case {
        int segment, first, second;
    };
    // Dots run 1 to 35 in rows of seven. Segments 1 to 28 join a dot to the one seven further on,
    // 29 to 58 join neighbours in a row, 59 to 82 join dots eight apart and 83 to 106 dots six
    // apart. The diagonal blocks of six alternate in direction: 59 to 64 start at dots 27 down to
    // 22, 65 to 70 at 15 up to 20.
    const Case cases[] = {
        {1, 1, 8},    {28, 28, 35}, {29, 1, 2},   {34, 6, 7},   {35, 8, 9},   {58, 34, 35},
        {59, 27, 35}, {64, 22, 30}, {65, 15, 23}, {70, 20, 28}, {71, 13, 21}, {76, 8, 16},
        {77, 1, 9},   {82, 6, 14},  {83, 28, 34}, {88, 23, 29}, {89, 16, 22}, {94, 21, 27},
        {95, 14, 20}, {100, 9, 15}, {101, 2, 8},  {106, 7, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segment);
        const auto dots = dotsOf(c.segment);
        ASSERT_TRUE(dots);
        EXPECT_EQ(dots->first, c.first);
        EXPECT_EQ(dots->second, c.second);
    }
    EXPECT_FALSE(dotsOf(0));
    EXPECT_FALSE(dotsOf(107));
}

TEST(LineGrid, EverySegmentJoinsTwoNeighboursAndEveryNeighbourPairOnce) {
    // Pairs are stored with the smaller dot first, so a link listed once each way would count as a
    // duplicate.
    std::set<std::pair<int, int>> links;
    for (int n = 1; n <= kSegmentCount; ++n) {
        SCOPED_TRACE(n);
        const auto dots = dotsOf(n);
        ASSERT_TRUE(dots);
        const int a = dots->first;
        const int b = dots->second;
        ASSERT_TRUE(a >= 1 && a <= kDotCount && b >= 1 && b <= kDotCount);
        const int dr = std::abs(rowOf(a) - rowOf(b));
        const int dc = std::abs(columnOf(a) - columnOf(b));
        // A step of at most one row and one column allows diagonals; the sum above zero rules out
        // a dot joined to itself.
        EXPECT_TRUE(dr <= 1 && dc <= 1 && dr + dc > 0);
        EXPECT_TRUE(links.insert({std::min(a, b), std::max(a, b)}).second) << "a link listed twice";
        // The dots are passed in reverse order on purpose: the lookup must not depend on
        // direction.
        EXPECT_EQ(segmentBetween(b, a), n);
    }
    // 4 x 7 verticals, 5 x 6 horizontals and 2 x 4 x 6 diagonals: all there are.
    EXPECT_EQ(links.size(), 28u + 30u + 48u);
    // Dots 1 and 3 share a row but are two columns apart, so no single segment joins them.
    EXPECT_FALSE(segmentBetween(1, 3));
    EXPECT_FALSE(segmentBetween(7, 8));  // the end of one row and the start of the next
    EXPECT_FALSE(segmentBetween(1, 1));
}

TEST(HintCountTable, LevelsOneToThirtyNine) {
    // Samples from both ends and the middle of the table; levels 0 and 40, just outside it, must
    // give no count.
    const std::pair<int, int> cases[] = {{1, 4}, {10, 19}, {19, 38}, {21, 44}, {34, 26}, {39, 52}};
    for (auto [level, count] : cases) EXPECT_EQ(hintCountOf(level), count) << level;
    EXPECT_FALSE(hintCountOf(0));
    EXPECT_FALSE(hintCountOf(40));
}

}  // namespace
}  // namespace mv
