/*
 * Checks the tutorial's decisions as plain function calls, without loading a scene. The swipe and
 * bulb rules depend on tile and step numbers alone, while the pointer and exit rules read the
 * preference store. Those store-based rows each get a fresh world, so no flag carries over from
 * one row to the next. The exit rule also writes to the store, so its test fills the keys with
 * known values first and afterwards compares both what changed and what had to stay.
 */
#include "tutorial/tutorial_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/world.h"
#include "game/family_key.h"
#include "game/keys.h"
#include "platform/headless.h"

namespace mv::test {
namespace {

// A fresh world whose store holds the two mode flags.
std::unique_ptr<World> worldPlaying(int timeAttack, int colorMode) {
    std::unique_ptr<World> world = makeHeadlessWorld();
    world->prefs().setInt(keys::TimeAttack, timeAttack);
    world->prefs().setInt(keys::isColorMode, colorMode);
    return world;
}

TEST(TutorialRules, OnlyTheFourScriptedPairsTurnAPlane) {
    struct Case {
        int from, to;
        std::optional<SwipeTurn> turn;
    };
    // All column pairs give one and the same turn, so a swipe begun at the middle tile counts like
    // a full one. The column runs upwards in number (2, 5, 8) and the row downwards (6, 5, 4).
    // Tile 5 lies on both, so the start alone cannot decide: 5 to 8 turns plane 1, 5 to 4 turns
    // plane 4.
    const SwipeTurn column{1, true, ScriptedSwipe::first};
    const SwipeTurn row{4, true, ScriptedSwipe::second};
    const Case cases[] = {
        {2, 5, column},
        {2, 8, column},
        {5, 8, column},
        {6, 5, row},
        {6, 4, row},
        {5, 4, row},
        // Against the hint's direction, across it, or on one tile: nothing.
        {5, 2, std::nullopt},
        {8, 2, std::nullopt},
        {4, 6, std::nullopt},
        {4, 5, std::nullopt},
        {2, 2, std::nullopt},
        {5, 5, std::nullopt},
        {1, 4, std::nullopt},
        {3, 6, std::nullopt},
        {2, 3, std::nullopt},
        {6, 3, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "->" << c.to);
        // The whole optional is compared, so a row with no turn fails if any turn comes back, and
        // a turning row also checks plane, direction flag and swipe.
        EXPECT_EQ(scriptedSwipe(c.from, c.to), c.turn);
    }
}

TEST(TutorialRules, TheBulbActsByStepAndNotOutsideOneToEight) {
    // The position in the array is the step, from 0 to 10, so the order of entries matters and the
    // loop bound must match the length.
    const BulbAction byStep[] = {BulbAction::none,        BulbAction::showOrbit,  BulbAction::showMessage,
                                 BulbAction::startSwipes, BulbAction::enableTap,  BulbAction::enableSwipe2,
                                 BulbAction::enableTap2,  BulbAction::enableTap3, BulbAction::enableTap4,
                                 BulbAction::none,        BulbAction::none};
    for (int step = 0; step <= 10; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(bulbAction(step), byStep[step]);
    }
    // A negative step cannot index the table, so it is checked by itself.
    EXPECT_EQ(bulbAction(-1), BulbAction::none);
}

TEST(TutorialRules, TheBulbPointerShowsUntilTheModesBulbOrAGeniusBulbWasShown) {
    // A seen Genius bulb hides the pointer in every mode, while the Blitz and Chromatic bulbs
    // count only when their own mode flag is on. Chromatic with only a Blitz bulb seen therefore
    // still shows it.
    struct Case {
        const char* what;
        int timeAttack, colorMode, timeBulb, colorBulb, geniusBulb;
        bool hidden;
        std::string_view shownKey;
    };
    const Case cases[] = {
        {"first Genius", 0, 0, 0, 0, 0, false, keys::isGeniusBulb},
        {"later Genius", 0, 0, 0, 0, 1, true, keys::isGeniusBulb},
        {"Genius after the other modes' bulbs", 0, 0, 1, 1, 0, false, keys::isGeniusBulb},
        {"first Blitz", 1, 0, 0, 0, 0, false, keys::isTimeBulb},
        {"later Blitz", 1, 0, 1, 0, 0, true, keys::isTimeBulb},
        {"Blitz after a Genius bulb", 1, 0, 0, 0, 1, true, keys::isTimeBulb},
        {"first Chromatic", 0, 1, 0, 0, 0, false, keys::isColorBulb},
        {"later Chromatic", 0, 1, 0, 1, 0, true, keys::isColorBulb},
        {"Chromatic after a Genius bulb", 0, 1, 0, 0, 1, true, keys::isColorBulb},
        {"Chromatic after a Blitz bulb", 0, 1, 1, 0, 0, false, keys::isColorBulb},
        // Both mode flags: Blitz is played, yet a colour bulb already hides the pointer.
        {"both flags, colour bulb seen", 1, 1, 0, 1, 0, true, keys::isTimeBulb},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<World> world = worldPlaying(c.timeAttack, c.colorMode);
        PreferenceStore& prefs = world->prefs();
        prefs.setInt(keys::isTimeBulb, c.timeBulb);
        prefs.setInt(keys::isColorBulb, c.colorBulb);
        prefs.setInt(keys::isGeniusBulb, c.geniusBulb);
        EXPECT_EQ(bulbPointerHidden(prefs), c.hidden);
        // The key follows the played mode alone and is named even when the pointer is hidden;
        // Blitz wins if both mode flags are set.
        EXPECT_EQ(bulbShownKey(prefs), c.shownKey);
    }
}

TEST(TutorialRules, StartLeadsToTheModesLevelThroughTheSceneMapOrToTheRace) {
    struct Case {
        const char* what;
        int timeAttack, colorMode, hotseat;
        int unlocked;  // the played mode's bare unlock key
        std::string_view scene;
        int levels, currentLevel;  // -1: left as it was
    };
    // The rows sit on the edges of the level ranges: 1 to 7 lead to Level1, 8 to 16 to Level2, 17
    // to 25 to Level3 and 26 to 34 to Level4. The current level takes the scene's number, while
    // Levels takes the unlocked level itself.
    const Case cases[] = {
        {"Genius 1", 0, 0, 0, 1, "Level1", 1, 1},
        {"Genius 7", 0, 0, 0, 7, "Level1", 7, 1},
        {"Genius 8", 0, 0, 0, 8, "Level2", 8, 2},
        {"Genius 16", 0, 0, 0, 16, "Level2", 16, 2},
        {"Genius 17", 0, 0, 0, 17, "Level3", 17, 3},
        {"Genius 34", 0, 0, 0, 34, "Level4", 34, 4},
        {"Blitz 26", 1, 0, 0, 26, "Level4", 26, 4},
        {"Chromatic 25", 0, 1, 0, 25, "Level3", 25, 3},
        {"Blitz over Chromatic", 1, 1, 0, 9, "Level2", 9, 2},
        // A store without the first-run defaults: level 1, never a "Levels" of 0.
        {"no unlock key", 0, 0, 0, 0, "Level1", 1, 1},
        // Every level won: the menu, with the keys the level tables read left in range.
        {"past the series", 0, 0, 0, 35, "Menu", -1, -1},
        {"two players", 0, 0, 1, 12, "Multiplayer", -1, 1},
    };
    // No row expects 5 in either key, so finding it afterwards proves that the key was not
    // written.
    constexpr int kBefore = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<World> world = worldPlaying(c.timeAttack, c.colorMode);
        PreferenceStore& prefs = world->prefs();
        prefs.setInt(keys::isHotseat, c.hotseat);
        // Only the played mode's key decides; the others hold something else.
        prefs.setInt(keys::UnlockedLevel, 30);
        // Reading a wrong key would show: 30 leads to Level4, and in the rows that expect Level4
        // anyway, Levels would come out as 30 instead of 26 or 34.
        prefs.setInt(keys::TimeUnlockedLevel, 30);
        prefs.setInt(keys::ColorUnlockedLevel, 30);
        const std::string_view played =
            c.timeAttack > 0 ? keys::TimeUnlockedLevel
                             : (c.colorMode > 0 ? keys::ColorUnlockedLevel : keys::UnlockedLevel);
        // This must follow the three writes of 30, because it overwrites one of them.
        prefs.setInt(played, c.unlocked);
        prefs.setInt(keys::Levels, kBefore);
        prefs.setInt(keys::CurrentLevel, kBefore);
        prefs.setInt(keys::PlayedFrames, 40);
        for (int r = 1; r <= 3; ++r) {
            prefs.setInt(familyKey(families::Player1Win, r), 1);
            prefs.setInt(familyKey(families::Player2Win, r), 1);
        }

        // The call is made before the store is read, since it changes the keys checked below.
        EXPECT_EQ(tutorialExit(prefs), c.scene);
        EXPECT_EQ(prefs.getInt(keys::Levels), c.levels < 0 ? kBefore : c.levels);
        EXPECT_EQ(prefs.getInt(keys::CurrentLevel), c.currentLevel < 0 ? kBefore : c.currentLevel);
        // Only the two-player exit clears the round wins and played frames, so the race starts
        // from nothing. In the other rows, including the one that ends at the menu, the wins stay
        // 1 and the frames stay 40.
        const int rounds = c.hotseat > 0 ? 0 : 1;
        EXPECT_EQ(prefs.getInt(keys::PlayedFrames), c.hotseat > 0 ? 0 : 40);
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(prefs.getInt(familyKey(families::Player1Win, r)), rounds);
            EXPECT_EQ(prefs.getInt(familyKey(families::Player2Win, r)), rounds);
        }
    }
}

}  // namespace
}  // namespace mv::test
