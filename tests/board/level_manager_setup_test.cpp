// Level start of "Level1": keys, HUD by mode, the blue-cube draw, Chromatic's colours and the fade-in.
#include <gtest/gtest.h>

#include <set>

#include "board/level_fixture.h"
#include "game/blue_count_table.h"
#include "game/family_key.h"

namespace mv::test {
namespace {

// Builds a whole level through LevelFixture, runs a number of frames and then reads what the level
// manager left behind in the stored keys, the HUD objects, the cube groups and the materials. The
// options given to the fixture choose the level, the mode, the preset keys and edits to the scene,
// while a seed fixes the draws. Start values are read after a single frame; the fade-in tests run
// further, to the point where the character is switched on. Blue counts are compared with the
// game's own table, so a change to that table needs no change here.
int countTagged(const World& world, std::string_view tag) {
    return static_cast<int>(world.findAllWithTag(tag).size());
}

TEST(LevelManagerSetup, WritesTheLevelKeysAndStartsOnTileThree) {
    // Presets are unlike the values expected below, so a start that left one of these keys alone
    // would fail: 17 moves must become 0 and index 9 must become 3.
    LevelFixture f({.levels = 4, .prefs = [](PreferenceStore& p) {
                        p.setInt(keys::Moves, 17);
                        p.setInt(keys::isAuto, 1);
                        p.setInt(keys::Time, 66);
                        p.setInt(keys::CurrentIndex, 9);
                    }});
    f.frames(1);
    EXPECT_EQ(f.prefInt(keys::Moves), 0);
    // Stays 1 although the fixture asks for level 4, so this key does not follow the chosen level.
    EXPECT_EQ(f.prefInt(keys::CurrentLevel), 1);
    EXPECT_EQ(f.prefInt(keys::isAuto), 0);
    EXPECT_EQ(f.prefInt(keys::CurrentIndex), 3);
    // A goal reached before the clock runs must not keep the last run's time.
    EXPECT_EQ(f.prefInt(keys::Time), 0);
    EXPECT_FLOAT_EQ(f.world->timeScale(), 1.0f);
}

TEST(LevelManagerSetup, SurfaceGroupsBecomeGatherableCubes) {
    LevelFixture f;
    f.frames(1);
    for (std::string_view group : {"Corner", "Center", "Edge", "Rest"})
        EXPECT_EQ(countTagged(*f.world, group), 0);
    EXPECT_EQ(countTagged(*f.world, tags::Cube), 27);  // 26 surface cubes and the hidden one
    EXPECT_EQ(f.manager->board.CubeObj.size(), 7u);
    EXPECT_EQ(f.manager->board.CubeObj2.size(), 5u);
    EXPECT_EQ(f.manager->board.CubeObj3.size(), 12u);
    EXPECT_EQ(f.manager->board.CubeObj4.size(), 2u);
}

TEST(LevelManagerSetup, DrawsEachLevelsBlueCountsWithinTheDrawRanges) {
    const BlueCountTable& table = *BlueCountTable::forScene(scenes::Level1);
    for (bool chromatic : {false, true})
        for (int level = 1; level <= 7; ++level)
            for (std::uint64_t seed : {1u, 7u, 42u}) {
                SCOPED_TRACE(testing::Message()
                             << "level " << level << " chromatic " << chromatic << " seed " << seed);
                LevelFixture f({.levels = level, .chromatic = chromatic}, seed);
                f.frames(1);
                EXPECT_EQ(static_cast<int>(f.blueCubes().size()), *table.totalBlueCount(level));
                const std::array<std::pair<const std::vector<Handle<Object>>*, CubeGroup>, 4> groups = {{
                    {&f.manager->board.CubeObj, table.groups[0]},
                    {&f.manager->board.CubeObj2, table.groups[1]},
                    {&f.manager->board.CubeObj3, table.groups[2]},
                    {&f.manager->board.CubeObj4, table.groups[3]},
                }};
                for (const auto& [members, group] : groups) {
                    int blue = 0;
                    for (size_t i = 0; i < members->size(); ++i)
                        if ((*members)[i]->layer() == layers::WalkableCubeLayer) {
                            ++blue;
                            EXPECT_LT(static_cast<int>(i), group.drawableCount) << group.tag;
                        }
                    EXPECT_EQ(blue, table.blueCount(group.tag, level).value_or(0)) << group.tag;
                }
            }
}

TEST(LevelManagerSetup, BlueCubesWearTheBlueMaterialOutsideChromatic) {
    LevelFixture f({.levels = 2});
    f.frames(1);
    // With no blue cubes the loop below would check nothing and still pass.
    ASSERT_FALSE(f.blueCubes().empty());
    // Compares pointers, so the cube must wear the manager's own material; a copy with the same
    // colour would fail.
    for (Object* cube : f.blueCubes()) EXPECT_EQ(LevelFixture::materialOf(*cube), f.manager->blueMat.get());
}

TEST(LevelManagerSetup, ChromaticShowsTheLevelColourOnlyOnTheDrawnCubesAndTheCharacter) {
    for (std::uint64_t seed : {1u, 3u, 11u, 99u}) {
        SCOPED_TRACE(seed);
        LevelFixture f({.levels = 3, .chromatic = true}, seed);
        f.frames(1);
        const Material* level = f.manager->ColorMat.at(static_cast<size_t>(f.manager->levelColor())).get();
        const std::vector<Object*> blue = f.blueCubes();
        const std::set<Object*> drawn(blue.begin(), blue.end());
        for (const auto* group : {&f.manager->board.CubeObj, &f.manager->board.CubeObj2,
                                  &f.manager->board.CubeObj3, &f.manager->board.CubeObj4})
            for (const Handle<Object>& cube : *group) {
                const Material* worn = LevelFixture::materialOf(*cube);
                if (drawn.count(cube.get())) {
                    EXPECT_EQ(worn, level);
                } else {
                    EXPECT_NE(worn, level);
                    bool isColour = false;
                    for (const auto& c : f.manager->ColorMat) isColour |= c.get() == worn;
                    EXPECT_TRUE(isColour) << cube->name();
                }
            }
        EXPECT_EQ(LevelFixture::materialOf(*f.manager->PlayerCube), level);
        EXPECT_EQ(LevelFixture::materialOf(*f.manager->PlayerBase), level);
    }
}

TEST(LevelManagerSetup, HudAndWorldRecordByMode) {
    struct Case {
        const char* name;
        bool blitz, chromatic;
        // Null in the built-in and Chromatic cases, which store no record of their own.
        std::function<void(PreferenceStore&)> prefs;
        std::string worldRecord;
        int colorTutorial;
        bool movesTitle, timeTitle, timeObj, skip;
    };
    // A stored record replaces the built-in one in the text: 8 is shown instead of 10, and 45 as
    // "45s" instead of "50s". The moves title and the skip button go with the two untimed modes,
    // the time title and time object with Blitz.
    const Case cases[] = {
        {"genius built-in", false, false, nullptr, "10", 0, true, false, false, true},
        {"genius stored", false, false,
         [](PreferenceStore& p) { p.setInt(familyKey(families::Record, 1), 8); }, "8", 0, true, false, false,
         true},
        {"chromatic", false, true, nullptr,
         std::to_string(WorldRecordTable::singlePlayer().level(1)->ColorRecord), 1, true, false, false, true},
        {"blitz built-in", true, false, nullptr, "50s", 0, false, true, true, false},
        {"blitz stored", true, false,
         [](PreferenceStore& p) { p.setInt(familyKey(families::TimeRecord, 1), 45); }, "45s", 0, false, true,
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelFixture f({.levels = 1, .blitz = c.blitz, .chromatic = c.chromatic, .prefs = c.prefs});
        f.frames(1);
        Level1Manager& m = *f.manager;
        EXPECT_EQ(m.WorldRecordTxt->text, c.worldRecord);
        EXPECT_EQ(f.prefInt(keys::isColorTutorial), c.colorTutorial);
        EXPECT_EQ(m.MovesTitle->activeSelf(), c.movesTitle);
        EXPECT_EQ(m.TimeTitle->activeSelf(), c.timeTitle);
        EXPECT_EQ(m.TimeObj->activeSelf(), c.timeObj);
        EXPECT_EQ(m.SkipBtn->activeSelf(), c.skip);
        if (c.blitz) {
            EXPECT_EQ(m.geniusText->text, "Genius \n Time");
            // Both Blitz cases expect 80, so the stored record of 45 s changes the record text but
            // not this value.
            EXPECT_FLOAT_EQ(m.currentTime, 80.0f);
        }
    }
}

TEST(LevelManagerSetup, BestBlitzTimeAndGemsShowAtStart) {
    LevelFixture f({.levels = 2, .prefs = [](PreferenceStore& p) {
                        // Best times are stored per level, so the 2 in the key has to match
                        // .levels; the gem count is one key for all levels.
                        p.setInt(familyKey(families::TimeBestMoves, 2), 37);
                        p.setInt(keys::Gems, 3);
                    }});
    f.frames(1);
    EXPECT_EQ(f.manager->TimeText->text, "37s");
    EXPECT_EQ(f.manager->GemsTxt->text, "3");
}

TEST(LevelManagerSetup, FadeInCountsFramesAndThenSwitchesTheCharacterOn) {
    // The fade has to take the same number of frames whichever time scale was set before the first
    // frame.
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        LevelFixture f;
        f.world->setTimeScale(scale);
        f.frames(30);
        EXPECT_FALSE(f.manager->faded());
        EXPECT_FALSE(f.walker->enabled());
        EXPECT_FALSE(f.manager->HUD->activeSelf());
        EXPECT_GT(f.manager->PlayerMat->color.a, 0.6f);
        // 30 + 12 = 42 frames in all, so the fade must end after frame 30 and no later than frame
        // 42.
        f.frames(12);
        EXPECT_TRUE(f.manager->faded());
        EXPECT_TRUE(f.walker->enabled());
        EXPECT_TRUE(f.manager->HUD->activeSelf());
    }
}

TEST(LevelManagerSetup, NoSwipeBeforeTheFadeInEnds) {
    LevelFixture f;
    f.frames(2);
    // The same drag is made again after the fade-in and then counts as one move, which shows that
    // it was ignored here for its timing and not for its path.
    f.drag(Face::Top, 4, 6);
    EXPECT_EQ(f.prefInt(keys::Moves), 0);
    f.fadeIn();
    f.drag(Face::Top, 4, 6);
    EXPECT_EQ(f.prefInt(keys::Moves), 1);
}

}  // namespace
}  // namespace mv::test

namespace mv::test {
namespace {

TEST(LevelManagerSetup, TwoPlayersKeepTheScenesGroupsAndHaveNoClock) {
    std::vector<Handle<Object>> given;
    LevelFixture f({.blitz = true,
                    .prefs = [](PreferenceStore& p) { p.setInt(keys::isHotseat, 1); },
                    .scene =
                        [&given](Level1Manager& m) {
                            // The scene's own order: the corners found last come first.
                            for (Object* o : m.world().allObjects())
                                if (o->tag() == "Corner") given.insert(given.begin(), o->handle());
                            m.board.CubeObj = given;
                        }});
    f.seconds(5.0f);
    EXPECT_EQ(f.manager->board.CubeObj, given);
    EXPECT_FALSE(f.menu->StartTimer);
    EXPECT_FLOAT_EQ(f.manager->elapsed(), 0.0f);
}

}  // namespace
}  // namespace mv::test
