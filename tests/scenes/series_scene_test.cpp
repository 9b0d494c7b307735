// The two-player series through the cube scenes: the recipe of "Level2" gives two players who went on from
// the race the series manager and a character of their own series, their win counts a round and stores no
// single-player result, and their way on leads through "Level1" and "Level2" and ends after level 12.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "board/auto_player_movement.h"
#include "board/level2_manager.h"
#include "board/walk_script.h"
#include "game/layers.h"
#include "scenes/cube_scene_fixture.h"
#include "twoplayer/series_fixture.h"

namespace mv::test {
namespace {

TEST(SeriesScene, TwoPlayersPlayLevel2OnTheSeriesManagerAndItsLevelStart) {
    for (bool twoPlayers : {false, true}) {
        SCOPED_TRACE(twoPlayers ? "two players" : "one player");
        CubeSceneWorld w({.levels = 8, .prefs = [twoPlayers](PreferenceStore& p) {
                              p.setInt(keys::isHotseat, twoPlayers ? 1 : 0);
                          }});
        const PlayKind kind = twoPlayers ? PlayKind::series : PlayKind::single;
        EXPECT_EQ(w.built.kind, kind);
        EXPECT_EQ(dynamic_cast<MPLevel2Manager*>(&w.manager()) != nullptr, twoPlayers);
        EXPECT_EQ(dynamic_cast<Level2Manager*>(&w.manager()) != nullptr, !twoPlayers);
        AutoPlayerMovement& walker = *w.built.character.walker;
        EXPECT_EQ(walker.kind, kind);
        EXPECT_EQ(w.built.menu->kind, kind);
        w.seconds(3.0f);
        // Level 8 of either series lies on this cube: the character, on since its fade-in, aims at tile 13.
        EXPECT_EQ(walker.goalTile(), 13);
        // The series' clock waits for the level start, so it runs for two players as well.
        EXPECT_TRUE(w.built.menu->StartTimer);
        const Object* spawn = w.named("SpawnEffect");
        EXPECT_EQ(spawn && spawn->activeSelf(), twoPlayers);
    }
}

TEST(SeriesScene, TheSeriesCharacterAimsAtTheGoalOfItsOwnCube) {
    for (int levels = 7; levels <= 12; ++levels) {
        SCOPED_TRACE(levels);
        SeriesWorld w({.levels = levels});
        w.seconds(2.0f);
        EXPECT_EQ(w.built.character.walker->goalTile(), 13);
        EXPECT_EQ(w.built.character.walker->settings().series, &PlayedSeriesMap);
    }
}

TEST(SeriesScene, AWinCountsARoundAndStoresNoSinglePlayerResult) {
    SeriesWorld w({.prefs = [](PreferenceStore& p) {
        p.setInt(keys::UnlockedLevel, 3);
        p.setInt("Record7", 9);
    }});
    w.frames(3);  // the sensors see their cubes
    // Every top tile gets a blue cube.
    for (const Handle<Object>& tile : w.built.board.face(Face::Top))
        if (Object* cube = tile->getComponent<WalkScript>()->triggerObj.get())
            cube->setLayer(layers::WalkableCubeLayer);
    w.seconds(2.0f);
    for (int t : {3, 2, 1, 5, 9, 13}) {
        w.tap(w.tile(Face::Top, t));
        w.seconds(0.8f);
    }
    EXPECT_EQ(w.prefInt(keys::CurrentIndex), 13);
    EXPECT_TRUE(w.built.character.walker->hasReached);
    EXPECT_EQ(w.prefInt(keys::PlayedFrames), 1);
    EXPECT_EQ(w.prefInt("Player1Win1"), 1);
    EXPECT_TRUE(w.named("FrameComplete")->activeSelf());
    for (std::string_view key : {"UnlockedLevel", "Record7", "BestMoves7", "CompletedLevel7",
                                 "UnlockedLevel8", "PScoreGenius7", "LevelsCompleted", "RecordCounter"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(w.prefInt(key), key == "UnlockedLevel" ? 3 : key == "Record7" ? 9 : 0);
    }
    // The next round on the same level.
    w.seconds(2.2f);
    EXPECT_EQ(w.scene(), scenes::Level2);
    EXPECT_EQ(w.prefInt(keys::Levels), 7);
    EXPECT_FALSE(w.named("FrameComplete")->activeSelf());
}

TEST(SeriesScene, TheWayOnFromLevel1LeadsIntoTheSeriesOnLevel2) {
    struct Case {
        int levels;
        bool next;
        std::string_view scene;
        int levelsAfter, row;
    };
    const Case cases[] = {
        {2, true, scenes::Level1, 3, 1},
        {5, true, scenes::Level1, 6, 1},
        {6, true, scenes::Level2, 7, 2},  // not the single players' level 7 on "Level1"
        {6, false, scenes::Level1, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.next ? "Next" : "Restart") << " on " << c.levels);
        CubeSceneWorld w(
            {.levels = c.levels, .prefs = [](PreferenceStore& p) { p.setInt(keys::isHotseat, 1); }});
        w.frames(1);
        EXPECT_EQ(w.prefInt(keys::Levels), c.levels);
        if (c.next)
            w.manager().OnNextClick({});
        else
            w.manager().OnRestartClick({});
        w.frames(1);
        EXPECT_EQ(w.scene(), c.scene);
        EXPECT_EQ(w.prefInt(keys::Levels), c.levelsAfter);
        EXPECT_EQ(w.prefInt(keys::CurrentLevel), c.row);
        EXPECT_EQ(w.built.kind, c.scene == scenes::Level2 ? PlayKind::series : PlayKind::single);
    }
}

TEST(SeriesScene, NoSeriesNumberReachesTheTablesOfTheLargerCubes) {
    struct Case {
        std::string_view scene;
        int entered, plays;
    };
    // Their single-player managers read their tables from levels 17 and 26 on; 18 is one of them.
    const Case cases[] = {{scenes::Level3, 13, 17},
                          {scenes::Level3, 18, 18},
                          {scenes::Level4, 19, 26},
                          {scenes::Level4, 24, 26}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << ' ' << c.entered);
        CubeSceneWorld w({.levels = 1, .prefs = [](PreferenceStore& p) { p.setInt(keys::isHotseat, 1); }});
        w.world->prefs().setInt(keys::Levels, c.entered);
        w.world->loadSceneNow(c.scene);
        w.frames(1);
        EXPECT_EQ(w.prefInt(keys::Levels), c.plays);
        int blue = 0;
        for (const Handle<Object>& cube : w.built.board.cubes)
            if (cube && cube->layer() == layers::WalkableCubeLayer) ++blue;
        EXPECT_GT(blue, 0);
        // Two players have no levels here: their Next leaves the series.
        w.manager().OnNextClick({});
        w.frames(1);
        EXPECT_EQ(w.scene(), scenes::Menu);
        EXPECT_EQ(w.prefInt(keys::FromMenu), 1);
    }
}

}  // namespace
}  // namespace mv::test
