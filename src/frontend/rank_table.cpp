/*
 * Works out the rank screen's numbers from the stored scores and rank: rankTotal gives the sum,
 * rankAfterRun holds it against one threshold, and rankRow looks up the texts for the resulting
 * rank.
 */
#include "frontend/rank_table.h"

#include <algorithm>

#include "core/preference_store.h"
#include "game/family_key.h"

namespace mv {
namespace {

// An empty name at each end keeps index rank + 1 valid at rank 8.
constexpr std::array<std::string_view, kTopRank + 2> kRankNames{"",
                                                                "MUSICAL RHYTHMIC",
                                                                "VISUAL-SPATIAL",
                                                                "VERBAL-LINGUISTIC",
                                                                "LOGICAL-MATHEMATICAL",
                                                                "BODILY-KINESTHETIC",
                                                                "INTERPERSONAL",
                                                                "INTRAPERSONAL",
                                                                "NATURALISTIC",
                                                                ""};

constexpr int kLevels = 34;

bool known(int rank) {
    return rank >= 0 && rank <= kTopRank;
}

}  // namespace

std::optional<RankRow> rankRow(int playerRank) {
    if (!known(playerRank)) return std::nullopt;
    const auto r = static_cast<size_t>(playerRank);
    // Rank 2 gives VISUAL-SPATIAL, VERBAL-LINGUISTIC and 1350. Rank 8 has no threshold of its own,
    // so the index is held at 7 and 3600 stays.
    return RankRow{kRankNames[r], kRankNames[r + 1], kRankScore[std::min(r, kRankScore.size() - 1)]};
}

int rankAfterRun(int playerRank, int total) {
    // A negative stored rank would index the thresholds out of range; it is left for the player to see.
    if (playerRank < 0 || playerRank >= kTopRank) return playerRank;
    // The threshold at index r is the one for leaving rank r: at rank 1, 899 stays and 900 gives
    // 2.
    return total >= kRankScore[static_cast<size_t>(playerRank)] ? playerRank + 1 : playerRank;
}

int rankTotal(const PreferenceStore& prefs) {
    int total = 0;
    // Levels count from 1 and the last is included, so three modes make 102 reads.
    for (int level = 1; level <= kLevels; ++level)
        for (KeyFamily family : {families::PScoreGenius, families::PScoreBlitz, families::PScoreChromatic})
            total += prefs.getInt(familyKey(family, level));
    return total;
}

}  // namespace mv
