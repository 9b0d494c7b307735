#include <gtest/gtest.h>

#include <set>
#include <variant>
#include <vector>

#include "linegame/hint_count.h"
#include "linegame/level_file.h"
#include "linegame/line_win_test.h"
#include "platform/source_assets.h"

namespace mv {
namespace {

// The shipped file: every level has its entries, each a distinct segment of the grid, and drawing exactly
// them wins while leaving any one out does not.
TEST(LineLevelFileAsset, EveryLevelIsDistinctSegmentsThatWinWhenDrawn) {
    const AssetText file = test::sourceAssets()->readText(kLineLevelFile);
    ASSERT_TRUE(file.ok()) << file.error;
    const auto read = readCheckedLevelFile(file.text, kLineLevelFile);
    ASSERT_TRUE(std::holds_alternative<std::vector<HintForm>>(read))
        << std::get<LevelFileError>(read).message;
    for (int level = 1; level <= kLineLevelCount; ++level) {
        SCOPED_TRACE(level);
        const auto solution = readLevelSolution(file.text, level, kLineLevelFile);
        ASSERT_TRUE(std::holds_alternative<std::vector<int>>(solution));
        const auto& segments = std::get<std::vector<int>>(solution);
        ASSERT_EQ(segments.size(), static_cast<size_t>(HintCount[static_cast<size_t>(level - 1)]));
        EXPECT_EQ(std::set<int>(segments.begin(), segments.end()).size(), segments.size());
        SegmentMarks marks;
        for (int s : segments) marks.inSolution[static_cast<size_t>(s - 1)] = true;
        marks.drawn = marks.inSolution;
        EXPECT_TRUE(isLevelWon(segments, marks));
        marks.drawn[static_cast<size_t>(segments.back() - 1)] = false;
        EXPECT_FALSE(isLevelWon(segments, marks));
    }
}

}  // namespace
}  // namespace mv
