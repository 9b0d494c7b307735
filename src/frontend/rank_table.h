// The player's rank: named after eight kinds of intelligence, reached at every 450 points of the summed
// level scores of all three modes. Rank 0 has no name.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace mv {

class PreferenceStore;

inline constexpr int kTopRank = 8;
inline constexpr std::array<int, kTopRank> kRankScore{450, 900, 1350, 1800, 2250, 2700, 3150, 3600};
inline constexpr int kRankBarMaximum = 3600;

struct RankRow {
    std::string_view current;  // empty for rank 0
    std::string_view next;     // empty for the top rank
    int nextScore = 0;
};

// The texts of a stored rank 0..8; none outside, so a damaged store leaves the screen as it was.
std::optional<RankRow> rankRow(int playerRank);

// The rank after one run with this total: at most one step up, never past the top. A rank outside 0..8
// stays as it is.
int rankAfterRun(int playerRank, int total);

// The sum of the per-level scores of Genius, Blitz and Chromatic over the 34 levels.
int rankTotal(const PreferenceStore& prefs);

}  // namespace mv
