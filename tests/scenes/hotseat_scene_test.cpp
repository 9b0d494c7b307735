// The scene "Hotseat" as its recipe builds it, and a match its layout lets either side win, not on the
// first turn.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/material.h"
#include "core/mesh_renderer.h"
#include "game/tags.h"
#include "scenes/scene_list.h"
#include "twoplayer/hotseat_fixture.h"

namespace mv::test {
namespace {

TEST(HotseatScene, HoldsTheCubeTheGoalAndBothFigures) {
    HotseatWorld h;
    // The groups before the first frame retags them.
    std::map<std::string, int> tagged;
    for (const Handle<Object>& cube : h.built.board.cubes) ++tagged[cube->tag()];
    EXPECT_EQ(tagged["Corner"], 8);
    EXPECT_EQ(tagged["Center"], 45);
    EXPECT_EQ(tagged["Edge"], 36);
    EXPECT_EQ(tagged["Rest"], 9);
    EXPECT_EQ(tagged["Cube"], 27);
    EXPECT_EQ(h.built.board.planes.size(), 15u);
    EXPECT_EQ(h.manager().board.swipe.TouchPlane.size(), 15u);
    ASSERT_EQ(h.manager().board.TopObj.size(), 25u);
    for (int t = 1; t <= 25; ++t) {
        const Object& tile = *h.manager().board.TopObj[static_cast<size_t>(t - 1)];
        EXPECT_EQ(tile.name(), std::to_string(t));
        EXPECT_EQ(tile.tag(), t == 23 ? tags::Objective : tags::Top) << t;
    }
    EXPECT_EQ(h.built.goal.get(), h.manager().board.TopObj[22].get());

    const Object& white = *h.manager().Player;
    const Object& red = *h.manager().AI;
    EXPECT_EQ(white.name(), "Player");
    EXPECT_EQ(red.name(), "AI");
    EXPECT_EQ(white.tag(), tags::Player);
    EXPECT_EQ(red.tag(), tags::Player);
    EXPECT_NE(h.walker(HotseatSide::white).PlayerMat, h.walker(HotseatSide::red).PlayerMat);
    EXPECT_EQ(white.transform().position().x, h.top(5).transform().position().x);
    EXPECT_EQ(red.transform().position().z, h.top(1).transform().position().z);
    for (const char* name :
         {"P1Turn",       "P2Turn",         "Timer1",        "Timer2",         "minLabel",
          "secLabel",     "NoMoves",        "GameOver",      "LevelFailed",    "ObsPopup",
          "CrystalPopup", "EndTurn",        "OnBackClick",   "OnRestartClick", "OnNextClick",
          "OnFBClick",    "OnTwitterClick", "OnRateUsClick", "OnShareClick",   "Bg1",
          "Bg2",          "HotseatBg"})
        EXPECT_TRUE(h.named(name)) << name;
    EXPECT_NE(std::find(sceneDataFiles().begin(), sceneDataFiles().end(), kHotseatLayoutFile),
              sceneDataFiles().end());
}

TEST(HotseatScene, EveryMatchDrawsThirteenBlueCubes) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        HotseatWorld h(seed);
        h.frames(2);
        int blue = 0;
        for (const Handle<Object>& cube : h.built.board.cubes) {
            EXPECT_EQ(cube->tag(), tags::Cube);
            if (cube->layer() == layers::WalkableCubeLayer) ++blue;
        }
        EXPECT_EQ(blue, 13) << seed;
    }
}

TEST(HotseatScene, TheGemAvoidsBothFiguresAndTheGoal) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        HotseatWorld h(seed);
        h.frames(2);
        h.world->prefs().setInt(keys::PCurrentIndex, 3);
        h.world->prefs().setInt(keys::ACurrentIndex, 4);
        h.seconds(21.0f);
        const Object* gem = h.world->findWithTag(tags::Gem);
        ASSERT_TRUE(gem) << seed;
        int under = 0;
        for (int t = 1; t <= 25; ++t) {
            const Vec3 at = h.top(t).transform().position();
            if (std::abs(at.x - gem->transform().position().x) < 0.01f &&
                std::abs(at.z - gem->transform().position().z) < 0.01f)
                under = t;
        }
        EXPECT_GE(under, 1) << seed;
        EXPECT_LE(under, 16) << seed;
        EXPECT_NE(under, 3) << seed;
        EXPECT_NE(under, 4) << seed;
    }
}

// Each side walks its own way to the goal, the cube under its next tile made blue just ahead of it (as the
// turns of the cube or a gem would): three steps of the first turn leave both sides in play, and whichever
// side gets there first wins.
TEST(HotseatScene, EitherSideCanWinAndTheFirstTurnDecidesNothing) {
    const int whitePath[] = {10, 15, 20, 25, 24};
    const int redPath[] = {6, 11, 16, 21, 22};
    for (HotseatSide winner : {HotseatSide::white, HotseatSide::red}) {
        SCOPED_TRACE(winner == HotseatSide::white ? "white" : "red");
        HotseatWorld h(1, 20);
        h.startMatch();
        const auto walk = [&h](const int* path, int from, int count) {
            for (int k = from; k < from + count; ++k) {
                h.onlyWalkable({path[k]});
                h.step(path[k]);
            }
        };
        walk(whitePath, 0, 3);
        EXPECT_EQ(h.tileOf(HotseatSide::white), 20);
        EXPECT_FALSE(h.manager().matchOver());
        h.manager().EndTurn();
        walk(redPath, 0, 3);
        EXPECT_EQ(h.tileOf(HotseatSide::red), 16);
        h.manager().EndTurn();
        if (winner == HotseatSide::red) {
            // White dawdles: it spends its turn away from the goal.
            h.manager().EndTurn();
            walk(redPath, 3, 2);
            h.tap(*h.built.goal);
        } else {
            walk(whitePath, 3, 2);
            h.tap(*h.built.goal);
        }
        h.seconds(1.5f);
        EXPECT_TRUE(h.manager().matchOver());
        EXPECT_EQ(h.text("WinnerText"), winner == HotseatSide::white ? "WHITE WINS" : "RED WINS");
        EXPECT_EQ(h.tileOf(winner), kHotseatGoalTile);
    }
}

}  // namespace
}  // namespace mv::test
