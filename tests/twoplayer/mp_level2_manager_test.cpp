// The series manager on "Level2": its tables, its countdown and time-up, its gems, its turn lock, its
// sounds, its popup answers and its way on.
#include <gtest/gtest.h>

#include <string>

#include "board/cube_rotation.h"
#include "board/walk_script.h"
#include "core/animator.h"
#include "core/clip_names.h"
#include "core/ui_text.h"
#include "game/layers.h"
#include "game/world_record_table.h"
#include "twoplayer/series_fixture.h"

namespace mv::test {
namespace {

int blueCubes(const SeriesWorld& w) {
    int blue = 0;
    for (const Handle<Object>& cube : w.built.board.cubes)
        if (cube && cube->layer() == layers::WalkableCubeLayer) ++blue;
    return blue;
}

TEST(MPLevel2Manager, PlaysTheSeriesTablesOnItsLevelsSevenToTwelve) {
    struct Case {
        int entered, plays, blue;
    };
    // A number outside 7..12 would read the tables out of their range: the scene plays level 7.
    const Case cases[] = {{7, 7, 12}, {9, 9, 6}, {12, 12, 4}, {3, 7, 12}, {13, 7, 12}, {0, 7, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        SeriesWorld w({.levels = c.entered});
        w.frames(1);
        EXPECT_EQ(w.prefInt(keys::Levels), c.plays);
        EXPECT_EQ(w.prefInt(keys::CurrentLevel), 2);
        EXPECT_EQ(blueCubes(w), c.blue);
        const LevelRecord record = *WorldRecordTable::series().level(c.plays);
        EXPECT_EQ(w.manager().WorldRecordTxt->text, std::to_string(record.Record));
    }
}

TEST(MPLevel2Manager, BlitzShowsTheFullClockAndTheSeriesRecordInSeconds) {
    SeriesWorld w({.blitz = true, .prefs = [](PreferenceStore& p) { p.setInt("TimeBestMoves7", 41); }});
    w.frames(1);
    MPLevel2Manager& m = w.manager();
    EXPECT_EQ(m.secLabel->text, "70s");
    EXPECT_EQ(m.TimeText->text, "41 s");
    EXPECT_EQ(m.WorldRecordTxt->text, "35 s");
    // No Blitz caption, and the moves title is left as the scene has it.
    EXPECT_NE(m.geniusText ? m.geniusText->text : std::string(), "Genius \n Time");
    EXPECT_TRUE(m.TimeObj->activeSelf());

    SeriesWorld stored({.blitz = true, .prefs = [](PreferenceStore& p) { p.setInt("TimeRecord7", 22); }});
    stored.frames(1);
    EXPECT_EQ(stored.manager().WorldRecordTxt->text, "22 s");
}

TEST(MPLevel2Manager, TheCountdownRunsFromTheLimitToTheTimeUpAndPausesASecondLater) {
    SeriesWorld w({.blitz = true, .prefs = [](PreferenceStore& p) { p.setInt(keys::IsSound, 1); }});
    MPLevel2Manager& m = w.manager();
    Animator* warning = m.TimeObj->getComponent<Animator>();
    ASSERT_TRUE(warning);
    w.seconds(2.0f);
    // The level-start banner is still up: the clock waits for it.
    EXPECT_FALSE(w.menu().StartTimer);
    EXPECT_EQ(m.secLabel->text, "70s");
    w.started();
    EXPECT_FALSE(warning->enabled());
    // An open dialog does not hold it.
    w.menu().islevelUIOpen = true;
    w.seconds(20.0f);
    w.menu().islevelUIOpen = false;
    const int atTwenty = w.prefInt(keys::Time);
    EXPECT_GE(atTwenty, 19);
    // The in-level menu does.
    w.menu().isMenuOpen = true;
    w.seconds(5.0f);
    EXPECT_EQ(w.prefInt(keys::Time), atTwenty);
    w.menu().isMenuOpen = false;

    while (m.elapsed() > 10.5f) w.frames(1);
    EXPECT_FALSE(warning->enabled());
    w.seconds(1.0f);
    EXPECT_TRUE(warning->enabled());
    const int chimes = w.played(clip_names::kChime);
    EXPECT_FALSE(m.GameOver->activeSelf());
    while (!m.timedOut()) w.frames(1);
    EXPECT_EQ(m.secLabel->text, "00s");
    EXPECT_EQ(w.prefInt(keys::Time), 70);
    EXPECT_TRUE(m.GameOver->activeSelf());
    EXPECT_EQ(m.YourRecord->text, "70 s");
    EXPECT_EQ(m.WorldRecord->text, "70 s");
    // The time-up sounds whatever the sound setting holds, once.
    EXPECT_EQ(w.played(clip_names::kChime), chimes + 1);
    EXPECT_FALSE(w.built.orbit->enabled());
    EXPECT_TRUE(warning->enabled());
    EXPECT_FLOAT_EQ(w.world->timeScale(), 1.0f);
    w.seconds(1.05f);
    EXPECT_FLOAT_EQ(w.world->timeScale(), 0.0f);
    w.seconds(3.0f);
    EXPECT_EQ(w.played(clip_names::kChime), chimes + 1);
    EXPECT_EQ(w.prefInt(keys::Time), 70);
    // Nothing of the lost level is stored.
    EXPECT_EQ(w.prefInt("TimeRecord7"), 0);
    EXPECT_EQ(w.prefInt("TimeBestMoves7"), 0);
}

TEST(MPLevel2Manager, AfterTheTimeUpTheCharacterTakesNoStep) {
    for (bool timedUp : {false, true}) {
        SCOPED_TRACE(timedUp ? "after the time-up" : "before it");
        SeriesWorld w({.blitz = true});
        w.started();
        // Tile 8, next to the start tile 4, gets a blue cube.
        Object* cube = w.tile(Face::Top, 8).getComponent<WalkScript>()->triggerObj.get();
        ASSERT_TRUE(cube);
        cube->setLayer(layers::WalkableCubeLayer);
        w.frames(3);
        if (timedUp)
            while (!w.manager().timedOut()) w.frames(1);
        w.tap(w.tile(Face::Top, 8));
        w.seconds(0.5f);
        EXPECT_EQ(w.prefInt(keys::CurrentIndex), timedUp ? 4 : 8);
        EXPECT_EQ(w.prefInt(keys::Moves), timedUp ? 0 : 1);
    }
}

TEST(MPLevel2Manager, BackLeavesASecondAfterItsPressAlsoWhenTheTimeUpHasPausedTheGame) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "playing");
        SeriesWorld w({.blitz = true, .prefs = [](PreferenceStore& p) { p.setInt(keys::IsSound, 1); }});
        w.started();
        if (paused) {
            while (!w.manager().timedOut()) w.frames(1);
            w.seconds(1.1f);
            ASSERT_FLOAT_EQ(w.world->timeScale(), 0.0f);
        }
        const int clicks = w.played(clip_names::kClick);
        w.manager().OnBackClick({});
        EXPECT_EQ(w.played(clip_names::kClick), clicks + 1);  // whatever the sound setting holds
        w.seconds(0.9f);
        EXPECT_EQ(w.scene(), scenes::Level2);
        w.seconds(0.2f);
        EXPECT_EQ(w.scene(), scenes::Menu);
        EXPECT_EQ(w.prefInt(keys::FromMenu), 1);
    }
}

TEST(MPLevel2Manager, AGemEveryNineHundredSecondsWhateverIsHeld) {
    SeriesWorld w({.prefs = [](PreferenceStore& p) { p.setInt(keys::Gems, 5); }});
    MPLevel2Manager& m = w.manager();
    EXPECT_FLOAT_EQ(m.crystalTimer, 900.0f);
    w.seconds(300.0f);
    EXPECT_EQ(w.prefInt(keys::Gems), 5);
    w.seconds(599.0f);
    EXPECT_EQ(w.prefInt(keys::Gems), 5);
    w.seconds(1.5f);
    EXPECT_EQ(w.prefInt(keys::Gems), 6);
    // The countdown starts again at its full length.
    EXPECT_GT(m.crystalTimer, 898.0f);
}

TEST(MPLevel2Manager, TheGemHintAtTwiceTheSeriesRecordAlsoAfterAGemWasSpent) {
    struct Case {
        int levels, moves, gemUsed;
        bool shown;
    };
    const Case cases[] = {{7, 27, 0, false}, {7, 28, 0, true}, {7, 28, 1, true}, {12, 46, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.levels << " moves " << c.moves);
        SeriesWorld w(
            {.levels = c.levels, .prefs = [&c](PreferenceStore& p) { p.setInt(keys::GemUsed, c.gemUsed); }});
        w.frames(1);
        w.world->prefs().setInt(keys::Moves, c.moves);
        w.frames(2);
        EXPECT_EQ(w.manager().gemMessage->activeSelf(), c.shown);
    }
}

TEST(MPLevel2Manager, ASecondsLockAfterATurnAndSoundsWhateverTheSettingHolds) {
    SeriesWorld w({.prefs = [](PreferenceStore& p) { p.setInt(keys::IsSound, 1); }});
    w.started();
    w.swipe(Face::Top, 5, 6);
    EXPECT_EQ(w.prefInt(keys::Moves), 1);
    EXPECT_EQ(w.played(clip_names::kSwipe), 1);
    w.seconds(0.8f - 3.0f / 60.0f);
    w.swipe(Face::Top, 5, 6);
    EXPECT_EQ(w.prefInt(keys::Moves), 1);
    w.seconds(0.3f);
    w.swipe(Face::Top, 5, 6);
    EXPECT_EQ(w.prefInt(keys::Moves), 2);
    w.seconds(1.2f);
    // The figure's row is locked: the refusal beeps.
    w.swipe(Face::Top, 1, 2);
    w.frames(2);
    EXPECT_EQ(w.prefInt(keys::Moves), 2);
    EXPECT_EQ(w.played(clip_names::kBeep), 1);
    // An open in-level dialog does not hold the swipes.
    w.seconds(1.0f);
    w.menu().islevelUIOpen = true;
    w.swipe(Face::Top, 9, 10);
    EXPECT_EQ(w.prefInt(keys::Moves), 3);
    // The popup answers stay silent; the share buttons click.
    w.manager().OnNoClick();
    w.manager().OnCrystalYesClick({});
    EXPECT_EQ(w.played(clip_names::kClick), 0);
    w.manager().OnRateUsClick();
    EXPECT_EQ(w.played(clip_names::kClick), 1);
}

TEST(MPLevel2Manager, YesSpendsOneGemAndNeverLeavesTheCountBelowNothing) {
    SeriesWorld w({.blitz = true, .prefs = [](PreferenceStore& p) { p.setInt(keys::Gems, 1); }});
    w.started();
    MPLevel2Manager& m = w.manager();
    m.board.swipe.Obstacle = w.tile(Face::Top, 8).handle();
    setShown(m.board.ObsPopup, true);
    ++m.board.popupShows;  // as the character does when it shows the popup
    w.menu().islevelUIOpen = true;
    const int clicks = w.played(clip_names::kClick);
    const float left = m.elapsed();
    w.click("OnYesClick");
    EXPECT_EQ(w.prefInt(keys::Gems), 0);
    EXPECT_EQ(w.prefInt(keys::GemUsed), 1);
    EXPECT_EQ(w.prefInt(keys::Moves), 3);
    EXPECT_FALSE(w.menu().islevelUIOpen);  // the character takes taps again
    EXPECT_FLOAT_EQ(m.elapsed(), left);    // the countdown loses no time
    // A second Yes while the popup fades spends no gem it does not hold.
    w.frames(10);
    w.click("OnYesClick");
    EXPECT_EQ(w.prefInt(keys::Gems), 0);
    EXPECT_EQ(w.played(clip_names::kClick), clicks);
}

TEST(MPLevel2Manager, NextAndRestartLoadAtOnceWithoutAClickAndTheSeriesEndsAfterLevelTwelve) {
    struct Case {
        bool next;
        int levels;
        std::string_view scene;
        int levelsAfter, row;
    };
    const Case cases[] = {
        {true, 9, scenes::Level2, 10, 2}, {true, 11, scenes::Level2, 12, 2},  {true, 12, scenes::Menu, 12, 2},
        {false, 7, scenes::Level2, 7, 2}, {false, 12, scenes::Level2, 12, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.next ? "Next" : "Restart") << " on " << c.levels);
        SeriesWorld w({.levels = c.levels});
        w.frames(1);
        if (c.next)
            w.manager().OnNextClick({});
        else
            w.manager().OnRestartClick({});
        w.frames(1);
        EXPECT_EQ(w.scene(), c.scene);
        EXPECT_EQ(w.prefInt(keys::Levels), c.levelsAfter);
        EXPECT_EQ(w.prefInt(keys::CurrentLevel), c.row);
        EXPECT_EQ(w.played(clip_names::kClick), 0);
        if (c.scene == scenes::Menu) {
            EXPECT_EQ(w.prefInt(keys::FromMenu), 1);
        }
    }
}

}  // namespace
}  // namespace mv::test
