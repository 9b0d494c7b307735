// The eight flat boards as drawn: each can be won from its start and from wherever a teleporter may drop the
// character, without clearing a crate and without stepping on a teleporter, and clearing a crate always
// saves steps.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "board/walker_neighbours.h"
#include "core/random.h"
#include "flatboard/teleport_draw.h"
#include "game/level_scene_map.h"
#include "scenes/flat_board_layouts.h"

namespace mv {
namespace {

bool passable(FlatCell c, bool crateCleared) {
    return c == FlatCell::free || (crateCleared && c == FlatCell::obstacle);
}

// Steps from `from` to the goal over the tiles a walk may cross, or none when no way leads there. A step is
// orthogonal and never wraps a row; any tile may be the first (a teleporter can drop the character on a
// crate).
std::optional<int> stepsToGoal(const FlatBoardLayout& b, int from, bool crateCleared) {
    const int tiles = b.n * b.n;
    std::vector<int> steps(static_cast<std::size_t>(tiles + 1), -1);
    std::deque<int> queue{from};
    steps[static_cast<std::size_t>(from)] = 0;
    while (!queue.empty()) {
        const int t = queue.front();
        queue.pop_front();
        for (int next = 1; next <= tiles; ++next) {
            if (steps[static_cast<std::size_t>(next)] >= 0 ||
                !isNeighbour(NeighbourRule::orthogonal, b.n, t, next))
                continue;
            const int taken = steps[static_cast<std::size_t>(t)] + 1;
            if (next == b.goalTile) return taken;
            if (!passable(b.cell(next), crateCleared)) continue;
            steps[static_cast<std::size_t>(next)] = taken;
            queue.push_back(next);
        }
    }
    return std::nullopt;
}

// What a teleporter's draw sees: every numbered tile stands, the goal (named, not numbered) and holes do not.
TeleportDraw drawOn(const FlatBoardLayout& b, int current) {
    TeleportDraw d;
    for (int t = 1; t <= b.n * b.n; ++t) d.hasTile.push_back(b.stands(t) && b.cell(t) != FlatCell::goal);
    d.barredTile = teleportBarredTile(b.n);
    d.currentTile = current;
    d.startTile = b.startTile;
    return d;
}

int count(const FlatBoardLayout& b, FlatCell c) {
    int k = 0;
    for (const FlatCell cell : b.cells) k += cell == c ? 1 : 0;
    return k;
}

TEST(FlatBoardLayouts, EveryBoardReadsAtItsSizeAndIsTheMapsBoard) {
    int autoLevel = 0;
    for (const FlatBoardPicture& picture : flatBoardPictures()) {
        SCOPED_TRACE(std::string(picture.scene));
        EXPECT_EQ(picture.autoLevel, ++autoLevel);
        EXPECT_EQ(AutoLevelSceneMap::enter(picture.autoLevel), (SceneLoad{picture.scene, picture.row}));
        const FlatBoardLayout b = readFlatBoard(picture);
        ASSERT_EQ(b.n, picture.row + 2);
        ASSERT_EQ(b.cells.size(), static_cast<std::size_t>(b.n * b.n));
        EXPECT_EQ(b.cell(b.startTile), FlatCell::free);
        EXPECT_EQ(b.cell(b.goalTile), FlatCell::goal);
        EXPECT_GT(count(b, FlatCell::obstacle), 0);
        // Teleporters join from the second board on.
        EXPECT_EQ(count(b, FlatCell::teleporter) > 0, picture.autoLevel > 1);
    }
    EXPECT_EQ(autoLevel, AutoLevelSceneMap::kBoardCount);
}

TEST(FlatBoardLayouts, APictureThatDoesNotFitReadsAsNoBoard) {
    const FlatBoardPicture bad[] = {
        {"short row", 1, 1, {"S..", "..", "..G"}},
        {"two starts", 1, 1, {"S..", "..S", "..G"}},
        {"no goal", 1, 1, {"S..", "...", "..."}},
        {"too large", 1, 4, {"S....", ".....", ".....", ".....", "....G"}},
    };
    for (const FlatBoardPicture& p : bad) {
        SCOPED_TRACE(std::string(p.scene));
        EXPECT_EQ(readFlatBoard(p).n, 0);
    }
}

TEST(FlatBoardLayouts, EveryBoardIsWonFromItsStartAndFromEveryTeleportLanding) {
    for (const FlatBoardPicture& picture : flatBoardPictures()) {
        SCOPED_TRACE(std::string(picture.scene));
        const FlatBoardLayout b = readFlatBoard(picture);
        const std::optional<int> around = stepsToGoal(b, b.startTile, false);
        ASSERT_TRUE(around) << "no way from the start";
        // Holding a crate is worth it: the way through one is shorter than the way round.
        const std::optional<int> through = stepsToGoal(b, b.startTile, true);
        ASSERT_TRUE(through);
        EXPECT_LT(*through, *around);

        for (int current = 1; current <= b.n * b.n; ++current) {
            if (b.cell(current) != FlatCell::teleporter) continue;
            const TeleportDraw draw = drawOn(b, current);
            for (int landing = 1; landing <= b.n * b.n; ++landing) {
                if (!teleportCandidate(draw, landing)) continue;
                EXPECT_TRUE(stepsToGoal(b, landing, false)) << "landing on " << landing;
            }
        }
    }
}

TEST(FlatBoardLayouts, TheTeleportDrawHasALandingFromEveryTile) {
    for (const FlatBoardPicture& picture : flatBoardPictures()) {
        SCOPED_TRACE(std::string(picture.scene));
        const FlatBoardLayout b = readFlatBoard(picture);
        Random random(7);
        for (int current = 1; current <= b.n * b.n; ++current) {
            if (!b.stands(current) || b.cell(current) == FlatCell::goal) continue;
            const TeleportDraw draw = drawOn(b, current);
            const std::optional<int> landing = drawTeleportTile(draw, random);
            ASSERT_TRUE(landing) << "from " << current;
            EXPECT_TRUE(teleportCandidate(draw, *landing)) << "from " << current;
        }
    }
}

}  // namespace
}  // namespace mv
