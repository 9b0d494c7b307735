// Which markers light up around the character on a flat board, and which taps walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "board/walker_neighbours.h"
#include "flatboard/flat_tiles.h"

namespace mv {
namespace {

TEST(FlatTiles, MarkersLightTheStepNeighboursAndNeverWrapARow) {
    struct Case {
        int n, tile;
        std::vector<int> lit;
    };
    const Case cases[] = {
        // 3 x 3: corners, row ends and the middle.
        {3, 1, {2, 4}},
        {3, 3, {2, 6}},
        {3, 4, {1, 5, 7}},
        {3, 6, {3, 5, 9}},
        {3, 5, {2, 4, 6, 8}},
        {3, 7, {4, 8}},
        {3, 9, {6, 8}},
        // 4 x 4
        {4, 4, {3, 8}},
        {4, 5, {1, 6, 9}},
        {4, 8, {4, 7, 12}},
        {4, 9, {5, 10, 13}},
        {4, 6, {2, 5, 7, 10}},
        {4, 13, {9, 14}},
        {4, 16, {12, 15}},
        // 5 x 5
        {5, 5, {4, 10}},
        {5, 10, {5, 9, 15}},
        {5, 11, {6, 12, 16}},
        {5, 13, {8, 12, 14, 18}},
        {5, 21, {16, 22}},
        {5, 25, {20, 24}},
        // Off the board nothing is lit.
        {3, 0, {}},
        {3, 10, {}},
        {5, 26, {}},
        {5, -4, {}},
        {0, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " tile " << c.tile);
        EXPECT_EQ(markerTiles(c.n, c.tile), c.lit);
    }
}

TEST(FlatTiles, EveryMarkerIsOneStepAwayInTheSameRowOrColumnAndLightsBack) {
    for (int n : {3, 4, 5}) {
        for (int tile = 1; tile <= n * n; ++tile) {
            SCOPED_TRACE(testing::Message() << "n " << n << " tile " << tile);
            const std::vector<int> lit = markerTiles(n, tile);
            for (int t : lit) {
                const int rows = std::abs((t - 1) / n - (tile - 1) / n);
                const int columns = std::abs((t - 1) % n - (tile - 1) % n);
                EXPECT_EQ(rows + columns, 1) << t;
                const std::vector<int> back = markerTiles(n, t);
                EXPECT_NE(std::find(back.begin(), back.end(), tile), back.end()) << t;
            }
        }
    }
}

TEST(FlatTiles, ATapWalksOnlyToAStepNeighbourNeverAcrossARowEnd) {
    struct Case {
        int n, from, to;
        bool walks;
    };
    const Case cases[] = {
        {3, 4, 3, false}, {3, 3, 4, false},   {3, 3, 6, true},   {3, 4, 7, true},   {3, 5, 9, false},
        {4, 4, 5, false}, {4, 9, 8, false},   {4, 8, 12, true},  {4, 13, 9, true},  {4, 12, 13, false},
        {5, 5, 6, false}, {5, 16, 15, false}, {5, 21, 22, true}, {5, 20, 25, true}, {5, 25, 24, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << ' ' << c.from << "->" << c.to);
        EXPECT_EQ(isNeighbour(NeighbourRule::orthogonal, c.n, c.from, c.to), c.walks);
    }
}

}  // namespace
}  // namespace mv
