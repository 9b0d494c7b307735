// The layout files of the four cube scenes, as scripts/make_level_layouts.py writes them: every top tile
// locks its Top row plane and its Top column plane, so the floor under the character stays put.
#include <gtest/gtest.h>

#include "board/board_fixture.h"
#include "board/swipe_plane_map.h"
#include "game/level_layout.h"

namespace mv::test {
namespace {

TEST(LevelLayoutFiles, LockTheTwoVerticalPlanesThroughEveryTopTile) {
    for (int n = 3; n <= 6; ++n) {
        SCOPED_TRACE(layoutFile(n));
        const std::string text = readAsset(layoutFile(n));
        ASSERT_FALSE(text.empty());
        const ParsedLayout parsed = LevelLayout::parse(text);
        ASSERT_TRUE(std::holds_alternative<LevelLayout>(parsed));
        const LevelLayout& layout = std::get<LevelLayout>(parsed);
        ASSERT_EQ(layout.entries().size(), static_cast<size_t>(n * n));
        for (int t = 1; t <= n * n; ++t) {
            const int row = rowTurn(n, Face::Top, (t - 1) / n).plane;
            const int column = columnTurn(n, Face::Top, (t - 1) % n).plane;
            const TileLookup lookup = layout.positions(t);
            ASSERT_TRUE(std::holds_alternative<PosValues>(lookup)) << "tile " << t;
            EXPECT_EQ(std::get<PosValues>(lookup), (PosValues{row, column, row, column})) << "tile " << t;
            EXPECT_EQ(layout.entries()[static_cast<size_t>(t - 1)].name, std::to_string(t));
        }
    }
}

}  // namespace
}  // namespace mv::test
