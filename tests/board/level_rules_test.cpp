// The rules of a single-player cube level: gems earned with time, the gem hint, the Blitz clock, where the
// gem lands and the draws of blue cubes and colours. A seeded run must repeat its draws, so each draw is
// also checked against the plain sequence of the same seed: draw over the whole range, draw again on a miss.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "board/level_rules.h"
#include "core/random.h"

namespace mv {
namespace {

// The values the sequence of `seed` gives over [0, range) that `keep` accepts, until `count` are kept.
std::vector<int> keptFromSequence(std::uint64_t seed, int range, int count,
                                  const std::function<bool(const std::vector<int>&, int)>& keep) {
    // A second generator with the same seed replays the numbers the tested code received, without
    // moving that code's own generator.
    Random raw(seed);
    std::vector<int> kept;
    // Ends only if keep can accept count values. The tests below therefore skip this call in the
    // cases where no draw is possible.
    while (static_cast<int>(kept.size()) < count) {
        const int v = raw.range(0, range);
        if (keep(kept, v)) kept.push_back(v);
    }
    return kept;
}

// True when `used` has taken exactly `draws` values from the sequence of `seed`.
bool tookDraws(Random& used, std::uint64_t seed, int draws) {
    Random raw(seed);
    for (int i = 0; i < draws; ++i) raw.range(0, 1 << 20);
    // Equal next values mean equal positions in the sequence. The range of 1 << 20 = 1048576 makes
    // a chance match very unlikely. The check itself takes a value from `used`, so that generator
    // has moved on afterwards.
    return used.range(0, 1 << 20) == raw.range(0, 1 << 20);
}

TEST(LevelRules, AGemEveryThreeHundredSecondsWhileFourOrFewerAreHeld) {
    struct Case {
        float left, frame, after;
        bool ranOut;
    };
    const Case cases[] = {
        {300.0f, 0.5f, 299.5f, false}, {1.0f, 0.5f, 0.5f, false}, {0.5f, 0.5f, 300.0f, true},
        {0.2f, 0.5f, 300.0f, true},    {0.2f, 0.0f, 0.2f, false},  // paused: the countdown stands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " - " << c.frame);
        const GemCountdown next = countDownGem(c.left, c.frame);
        EXPECT_FLOAT_EQ(next.left, c.after);
        EXPECT_EQ(next.ranOut, c.ranOut);
    }
    // The series' longer period restarts at its own length.
    EXPECT_FLOAT_EQ(countDownGem(0.5f, 0.5f, 900.0f).left, 900.0f);
    EXPECT_FLOAT_EQ(countDownGem(300.0f, 0.5f, 900.0f).left, 299.5f);
    for (int held : {-1, 0, 3, 4}) EXPECT_TRUE(earnsGem(held)) << held;
    for (int held : {5, 9}) EXPECT_FALSE(earnsGem(held)) << held;
}

TEST(LevelRules, TheGemHintWaitsForTwiceTheReferenceMovesOnEarlyLevels) {
    struct Case {
        int gemUsed, moves, reference, levels, maxLevel;
        bool shows;
    };
    // The hint needs moves >= 2 x reference: with reference 10, 19 moves are too few and 20 are
    // enough. The last hinted level is included, so level 8 of 8 shows it and level 9 of 8 does
    // not. Only a gemUsed above 0 blocks it, as the row with -2 shows.
    const Case cases[] = {
        {0, 19, 10, 1, 8, false}, {0, 20, 10, 1, 8, true},
        {0, 35, 10, 1, 8, true},  {1, 20, 10, 1, 8, false},  // a gem was spent once: never again
        {-2, 20, 10, 1, 8, true}, {0, 40, 20, 8, 8, true},
        {0, 40, 20, 9, 8, false}, {0, 40, 20, 9, 16, true},  // another scene's last hinted level
        {0, 0, 0, 1, 8, true},                               // no reference: at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "used " << c.gemUsed << " moves " << c.moves << "/" << c.reference
                                        << " level " << c.levels << "/" << c.maxLevel);
        EXPECT_EQ(showsGemHint(c.gemUsed, c.moves, c.reference, c.levels, c.maxLevel), c.shows);
    }
}

TEST(LevelRules, BlitzWarnsTheLastTenSecondsUnderTheRecordAndEndsAtTheLimit) {
    struct Case {
        float elapsed;
        int record;
        float limit;
        int seconds;
        bool warning, timedOut;
    };
    // The warning covers the ten seconds before the record, with the record itself outside: for 50
    // s it is on at 40 and 49.99 and off at 50. The seconds are cut, not rounded, so 79.99 reads
    // 79 and is not yet timed out. Warning and time-out are decided separately, which is why the
    // last row has both.
    const Case cases[] = {
        // Level 1: record 50 s, limit 80 s.
        {0.0f, 50, 80.0f, 0, false, false},
        {39.99f, 50, 80.0f, 39, false, false},
        {40.0f, 50, 80.0f, 40, true, false},
        {49.99f, 50, 80.0f, 49, true, false},
        {50.0f, 50, 80.0f, 50, false, false},
        {79.99f, 50, 80.0f, 79, false, false},
        {80.0f, 50, 80.0f, 80, false, true},
        {80.5f, 50, 80.0f, 80, false, true},
        // A stored record of 45 s moves the window to 35..44 s.
        {34.99f, 45, 80.0f, 34, false, false},
        {35.0f, 45, 80.0f, 35, true, false},
        {44.99f, 45, 80.0f, 44, true, false},
        {45.0f, 45, 80.0f, 45, false, false},
        // A record under ten seconds warns from the start.
        {0.0f, 6, 30.0f, 0, true, false},
        // A limit below the record ends the run inside the window.
        {40.0f, 50, 40.0f, 40, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.elapsed << " s, record " << c.record << ", limit " << c.limit);
        const BlitzClock clock = blitzClock(c.elapsed, c.record, c.limit);
        EXPECT_EQ(clock.seconds, c.seconds);
        EXPECT_EQ(clock.warning, c.warning);
        EXPECT_EQ(clock.timedOut, c.timedOut);
    }
}

TEST(LevelRules, TheSeriesCountdownWarnsTheLastTenSecondsAndEndsAtNothingLeft) {
    struct Case {
        float left, limit;
        int shown, elapsed;
        bool warning, timeUp;
    };
    const Case cases[] = {
        // Series level 7: a limit of 70 s.
        {70.0f, 70.0f, 70, 0, false, false},
        {69.99f, 70.0f, 70, 0, false, false},
        {69.4f, 70.0f, 69, 0, false, false},
        {60.5f, 70.0f, 60, 9, false, false},  // a half goes to the even second
        {59.5f, 70.0f, 60, 10, false, false},
        {10.01f, 70.0f, 10, 59, false, false},
        {10.0f, 70.0f, 10, 60, true, false},
        {0.4f, 70.0f, 0, 69, true, false},
        {0.0f, 70.0f, 0, 70, true, true},
        {-0.01f, 70.0f, 0, 70, true, true},  // the frame that crosses nothing shows 00s and 70 s gone
        // A limit under ten seconds warns from the start.
        {8.0f, 8.0f, 8, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " s of " << c.limit);
        const BlitzCountdown clock = blitzCountdown(c.left, c.limit);
        EXPECT_EQ(clock.shown, c.shown);
        EXPECT_EQ(clock.elapsed, c.elapsed);
        EXPECT_EQ(clock.warning, c.warning);
        EXPECT_EQ(clock.timeUp, c.timeUp);
    }
}

TEST(LevelRules, TimeTexts) {
    struct Case {
        int seconds;
        const char* clock;
        const char* plain;
    };
    // The clock text pads to two digits, so 7 becomes "07s", and longer numbers are not cut: 125
    // stays "125s". The plain text never pads.
    const Case cases[] = {{0, "00s", "0s"}, {7, "07s", "7s"}, {42, "42s", "42s"}, {125, "125s", "125s"}};
    for (const Case& c : cases) {
        EXPECT_EQ(clockText(c.seconds), c.clock);
        EXPECT_EQ(secondsText(c.seconds), c.plain);
    }
}

// Describes nine tiles with goal, character and missing all given as tile numbers from 1, while
// hasTile is indexed from 0: missing tile 5 clears entry 4. Numbers in `missing` must lie in 1 to
// 9, since the write is not range-checked.
GemPlacement nineTiles(int goal, int character, std::vector<int> missing = {}) {
    GemPlacement p{std::vector<bool>(9, true), goal, character};
    for (int tile : missing) p.hasTile[static_cast<size_t>(tile - 1)] = false;
    return p;
}

std::set<int> candidateTiles(const GemPlacement& p) {
    std::set<int> tiles;
    // Probes one index beyond each end as well. For nine tiles a wrongly accepted -1 or 9 would
    // appear as tile 0 or tile 10 and break the comparison of the sets.
    for (int a = -1; a <= static_cast<int>(p.hasTile.size()); ++a)
        if (gemCandidate(p, a)) tiles.insert(a + 1);
    return tiles;
}

TEST(LevelRules, TheGemSkipsTheGoalTheCharactersTileAndMissingTiles) {
    struct Case {
        const char* name;
        GemPlacement placement;
        std::set<int> tiles;
    };
    const Case cases[] = {
        {"level start", nineTiles(7, 3), {1, 2, 4, 5, 6, 8, 9}},
        {"character moved on", nineTiles(7, 9), {1, 2, 3, 4, 5, 6, 8}},
        {"character on the goal", nineTiles(7, 7), {1, 2, 3, 4, 5, 6, 8, 9}},
        {"goal allowed", nineTiles(0, 3), {1, 2, 4, 5, 6, 7, 8, 9}},
        {"tiles missing", nineTiles(7, 3, {1, 5, 9}), {2, 4, 6, 8}},
        {"fewer tiles", GemPlacement{std::vector<bool>(4, true), 13, 4}, {1, 2, 3}},
        {"nowhere", GemPlacement{{true, false}, 0, 1}, {}},
        {"two characters", GemPlacement{std::vector<bool>(9, true), 0, 3, 8}, {1, 2, 4, 5, 6, 7, 9}},
        {"no tiles", GemPlacement{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(candidateTiles(c.placement), c.tiles);
        std::set<int> landed;
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            Random random(seed);
            const std::optional<int> a = drawGemTile(c.placement, random);
            ASSERT_EQ(a.has_value(), !c.tiles.empty());
            if (!a) {
                EXPECT_TRUE(tookDraws(random, seed, 0)) << "nothing to draw for";
                continue;
            }
            landed.insert(*a + 1);
            const int tiles = static_cast<int>(c.placement.hasTile.size());
            const std::vector<int> first = keptFromSequence(
                seed, tiles, 1, [&](const std::vector<int>&, int v) { return gemCandidate(c.placement, v); });
            EXPECT_EQ(*a, first[0]) << "seed " << seed;
        }
        EXPECT_EQ(landed, c.tiles) << "every candidate can take the gem";
    }
}

TEST(LevelRules, BlueCubesAreDistinctMembersDrawnAgainOnARepeat) {
    struct Case {
        int count, range;
        bool draws;
    };
    // A draw needs 1 <= count <= range. Five distinct members of four do not exist, so redrawing
    // on a repeat could not finish; 4 of 4 is the largest draw that can.
    const Case cases[] = {
        {0, 4, false}, {1, 4, true},   {4, 4, true},
        {3, 5, true},  {6, 12, true},  {5, 4, false},  // more than the group holds: none, and no draw
        {1, 0, false}, {-1, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " of " << c.range);
        std::set<int> reached;
        for (std::uint64_t seed = 1; seed <= 100; ++seed) {
            Random random(seed);
            const std::vector<int> drawn = drawDistinct(random, c.count, c.range);
            if (!c.draws) {
                EXPECT_TRUE(drawn.empty());
                // Refused requests must not use up a value, or whatever is drawn next from the
                // same seed would shift.
                EXPECT_TRUE(tookDraws(random, seed, 0));
                continue;
            }
            ASSERT_EQ(static_cast<int>(drawn.size()), c.count);
            EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), drawn.size());
            const std::vector<int> sequence =
                keptFromSequence(seed, c.range, c.count, [](const std::vector<int>& kept, int v) {
                    return std::find(kept.begin(), kept.end(), v) == kept.end();
                });
            // Vectors are compared, so the order of the draws counts too. Even 4 of 4, where the
            // set of members is certain, must come out in the order of the seed's sequence.
            EXPECT_EQ(drawn, sequence) << "seed " << seed;
            reached.insert(drawn.begin(), drawn.end());
        }
        if (c.draws) {
            EXPECT_EQ(static_cast<int>(reached.size()), c.range) << "every member can turn blue";
        }
    }
}

TEST(LevelRules, ChromaticSurfaceColoursAvoidTheLevelColour) {
    struct Case {
        int levelColour, colours;
        std::set<int> fits;
    };
    // Colours are indices below both the number available and six, without the level colour. With
    // 2 colours and level colour 0 only index 1 is left. Level colour 4 of 3 lies outside the list
    // and so removes nothing, while a single colour that is also the level colour leaves nothing
    // to draw.
    const Case cases[] = {
        {3, 6, {0, 1, 2, 4, 5}},
        {0, 6, {1, 2, 3, 4, 5}},
        {5, 9, {0, 1, 2, 3, 4}},  // only six count
        {0, 2, {1}},
        {4, 3, {0, 1, 2}},
        {1, 1, {0}},
        {0, 1, {}},
        {2, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level colour " << c.levelColour << " of " << c.colours);
        std::set<int> reached;
        for (std::uint64_t seed = 1; seed <= 100; ++seed) {
            Random random(seed);
            const std::optional<int> k = drawSurfaceColour(random, c.levelColour, c.colours);
            ASSERT_EQ(k.has_value(), !c.fits.empty());
            if (!k) {
                EXPECT_TRUE(tookDraws(random, seed, 0));
                continue;
            }
            reached.insert(*k);
            // The sequence runs over all kChromaticColours even when fewer colours exist. With 2
            // colours and level colour 0, values are drawn from the whole range and thrown away
            // until a 1 comes up. Narrowing the range to c.colours would change what each seed
            // gives.
            const std::vector<int> first =
                keptFromSequence(seed, kChromaticColours, 1,
                                 [&](const std::vector<int>&, int v) { return c.fits.count(v) > 0; });
            EXPECT_EQ(*k, first[0]) << "seed " << seed;
        }
        EXPECT_EQ(reached, c.fits);
    }
    // The level colour is drawn without looking at how many colours exist, so all six indices have
    // to turn up over the 100 seeds.
    std::set<int> levelColours;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        Random random(seed);
        levelColours.insert(drawLevelColour(random));
    }
    EXPECT_EQ(levelColours, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace mv
