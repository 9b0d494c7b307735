// Where a teleporter sends the character. A seeded run must repeat its draws, so each draw is also checked
// against the plain sequence of the same seed: draw over the whole board, draw again on a miss.
#include <gtest/gtest.h>

#include <set>

#include "core/random.h"
#include "flatboard/teleport_draw.h"

namespace mv {
namespace {

TeleportDraw board(int n, int current, int start, std::vector<int> missing = {}) {
    TeleportDraw d{std::vector<bool>(static_cast<size_t>(n * n), true), teleportBarredTile(n), current,
                   start};
    for (int tile : missing) d.hasTile[static_cast<size_t>(tile - 1)] = false;
    return d;
}

std::set<int> candidateTiles(const TeleportDraw& d) {
    std::set<int> tiles;
    for (int t = -1; t <= static_cast<int>(d.hasTile.size()) + 1; ++t)
        if (teleportCandidate(d, t)) tiles.insert(t);
    return tiles;
}

// The first value of the sequence of `seed` over 1..tiles that is a candidate.
int firstCandidate(std::uint64_t seed, const TeleportDraw& d) {
    Random raw(seed);
    int t = 0;
    do {
        t = raw.range(1, static_cast<int>(d.hasTile.size()) + 1);
    } while (!teleportCandidate(d, t));
    return t;
}

bool tookNoDraw(Random& used, std::uint64_t seed) {
    Random raw(seed);
    return used.range(0, 1 << 20) == raw.range(0, 1 << 20);
}

TEST(TeleportDraw, TheBarredTileIsTheFirstOfTheLastRow) {
    EXPECT_EQ(teleportBarredTile(3), 7);
    EXPECT_EQ(teleportBarredTile(4), 13);
    EXPECT_EQ(teleportBarredTile(5), 21);
}

TEST(TeleportDraw, NeverTheBarredCurrentOrStartTileNorAMissingOne) {
    struct Case {
        const char* name;
        TeleportDraw draw;
        std::set<int> tiles;
    };
    const Case cases[] = {
        {"3 x 3 started on 3, caught on 5", board(3, 5, 3), {1, 2, 4, 6, 8, 9}},
        {"3 x 3 caught on the start tile", board(3, 3, 3), {1, 2, 4, 5, 6, 8, 9}},
        {"3 x 3 tiles missing", board(3, 5, 3, {1, 9}), {2, 4, 6, 8}},
        {"4 x 4", board(4, 6, 1), {2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 14, 15, 16}},
        {"5 x 5 corners",
         board(5, 25, 5, {2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23}),
         {1, 24}},
        {"only barred tiles stand", board(3, 5, 3, {1, 2, 4, 6, 8, 9}), {}},
        {"no tiles", TeleportDraw{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(candidateTiles(c.draw), c.tiles);
        std::set<int> landed;
        for (std::uint64_t seed = 1; seed <= 400; ++seed) {
            Random random(seed);
            const std::optional<int> t = drawTeleportTile(c.draw, random);
            ASSERT_EQ(t.has_value(), !c.tiles.empty());
            if (!t) {
                EXPECT_TRUE(tookNoDraw(random, seed)) << "nothing to draw for";
                continue;
            }
            EXPECT_EQ(c.tiles.count(*t), 1u) << "seed " << seed << " landed on " << *t;
            EXPECT_EQ(*t, firstCandidate(seed, c.draw)) << "seed " << seed;
            landed.insert(*t);
        }
        EXPECT_EQ(landed, c.tiles) << "every candidate can take the character";
    }
}

}  // namespace
}  // namespace mv
