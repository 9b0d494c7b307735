// A cube scene plays its own board whatever keys other scenes' loaders left in the store: a button that
// cannot load its scene writes nothing, and the board's size comes from the scene itself.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "board/swipe_plane_map.h"
#include "game/blue_count_table.h"
#include "game/layers.h"
#include "scenes/cube_scene_fixture.h"

namespace mv::test {
namespace {

const std::string_view kCubeScenes[] = {scenes::Level1, scenes::Level2, scenes::Level3, scenes::Level4};

int firstLevelOf(std::string_view scene) {
    return BlueCountTable::forScene(scene)->firstLevel;
}

// Every small cube rests on a cell of the board's own lattice, and no two share one.
void expectEveryCubeOnItsOwnCell(const CubeSceneWorld& w) {
    const BoardParts& board = w.built.board;
    const float h = static_cast<float>(board.n - 1) / 2.0f;
    std::set<std::tuple<int, int, int>> cells;
    for (const Handle<Object>& cube : board.cubes) {
        ASSERT_TRUE(cube);
        EXPECT_EQ(cube->transform().parent(), board.body.get()) << cube->name() << " is still on a plane";
        const Vec3 at = cube->transform().localPosition() + Vec3(h);
        const std::tuple<int, int, int> cell{static_cast<int>(std::lround(at.x)),
                                             static_cast<int>(std::lround(at.y)),
                                             static_cast<int>(std::lround(at.z))};
        for (int c : {std::get<0>(cell), std::get<1>(cell), std::get<2>(cell)}) {
            EXPECT_GE(c, 0) << cube->name() << " left the board";
            EXPECT_LT(c, board.n) << cube->name() << " left the board";
        }
        EXPECT_TRUE(cells.insert(cell).second) << cube->name() << " shares a cell";
    }
    EXPECT_EQ(cells.size(), board.cubes.size());
}

TEST(OwnBoard, FlatBoardButtonsThatLoadNothingLeaveTheCubeBeingPlayedWhole) {
    for (std::string_view name : kCubeScenes) {
        SCOPED_TRACE(name);
        CubeSceneWorld w({.levels = firstLevelOf(name)});
        CubeLevelManager& m = w.manager();
        m.Bg1->setActive(false);
        w.seconds(3);
        const int row = w.prefInt(keys::CurrentLevel);
        const int autoLevels = w.prefInt(keys::AutoLevels);
        w.click("SubMenuOpenNClose");
        w.seconds(1);
        w.click("OnLevelSelectionClick");
        w.seconds(1);
        for (int k = 1; k <= 8; ++k) {
            ASSERT_TRUE(w.named("OnAutoLevelClick" + std::to_string(k))->activeInHierarchy());
            w.click("OnAutoLevelClick" + std::to_string(k));
            w.frames(1);
        }
        w.click("OnLevelBackClick");
        w.seconds(1);
        w.click("SubMenuOpenNClose");
        w.seconds(1);
        EXPECT_EQ(w.scene(), name);
        EXPECT_EQ(w.prefInt(keys::CurrentLevel), row);
        EXPECT_EQ(w.prefInt(keys::AutoLevels), autoLevels);

        // A row and a column of every face the camera shows.
        const int n = w.built.board.n;
        int turns = 0;
        for (Face face : kFaces) {
            const auto& tiles = w.built.board.face(face);
            if (!w.inSight(*tiles.front())) continue;
            w.drag(*tiles.front(), *tiles[static_cast<size_t>(n - 1)]);
            w.drag(*tiles.front(), *tiles[static_cast<size_t>(n * (n - 1))]);
            turns += 2;
        }
        EXPECT_GE(turns, 4);
        EXPECT_GT(w.prefInt(keys::Moves), 0);
        expectEveryCubeOnItsOwnCell(w);
    }
}

TEST(OwnBoard, AStoredLevelOfAnotherSceneGivesWayToTheScenesFirstLevel) {
    for (std::string_view name : kCubeScenes) {
        SCOPED_TRACE(name);
        const int first = firstLevelOf(name);
        const int foreign = first == 1 ? 30 : 5;
        CubeSceneWorld w({.levels = first, .prefs = [foreign](PreferenceStore& p) {
                              p.setInt(keys::Levels, foreign);
                              p.setInt(keys::CurrentLevel, 4);
                          }});
        w.seconds(1);
        EXPECT_EQ(w.prefInt(keys::Levels), first);
        EXPECT_EQ(w.prefInt(keys::CurrentLevel), w.built.board.n - 2);
        int blue = 0;
        for (const Handle<Object>& cube : w.built.board.cubes)
            if (cube->layer() == layers::WalkableCubeLayer) ++blue;
        EXPECT_GT(blue, 0) << "no blue cube drawn";
    }
}

}  // namespace
}  // namespace mv::test
