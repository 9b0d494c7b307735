// The mode of play and what each mode names: its flags, its keys and the record it shows.
#include <gtest/gtest.h>

#include "game/family_key.h"
#include "game/keys.h"
#include "game/mode_keys.h"
#include "game/puzzle_mode.h"
#include "platform/memory_preference_store.h"

namespace mv {
namespace {

// Blitz wins when both flags are set, yet colorModeOn still reports the colour flag by itself, as
// the row 1, 1 shows.
TEST(PuzzleMode, IsReadBlitzFirstAndWrittenAsOneFlag) {
    struct Case {
        int timeAttack, colorMode;
        PuzzleMode mode;
        bool colorRules;
    };
    // A flag is on when it is above zero, not merely nonzero: -3 and -1 count as off, 2 and 7 as
    // on.
    const Case cases[] = {
        {0, 0, PuzzleMode::Genius, false},    {0, 1, PuzzleMode::Chromatic, true},
        {1, 0, PuzzleMode::Blitz, false},     {1, 1, PuzzleMode::Blitz, true},
        {-3, 2, PuzzleMode::Chromatic, true}, {7, -1, PuzzleMode::Blitz, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.timeAttack << ' ' << c.colorMode);
        MemoryPreferenceStore prefs;
        prefs.setInt(keys::TimeAttack, c.timeAttack);
        prefs.setInt(keys::isColorMode, c.colorMode);
        EXPECT_EQ(puzzleMode(prefs), c.mode);
        EXPECT_EQ(puzzleMode(c.timeAttack, c.colorMode), c.mode);
        EXPECT_EQ(isBlitz(prefs), c.mode == PuzzleMode::Blitz);
        EXPECT_EQ(colorModeOn(prefs), c.colorRules);
        // Writing starts from the odd values stored above, so it has to clear the other flag too.
        // From 1, 1 a write of Blitz that left the colour flag alone would give a sum of 2 below.
        setPuzzleMode(prefs, c.mode);
        EXPECT_EQ(puzzleMode(prefs), c.mode);
        EXPECT_EQ(prefs.getInt(keys::TimeAttack) + prefs.getInt(keys::isColorMode),
                  c.mode == PuzzleMode::Genius ? 0 : 1);
    }
}

TEST(PuzzleMode, NumbersItsTipsAndTutorialFlags) {
    // These numbers become the suffix of stored keys, so renumbering a mode would make it read
    // another mode's flags.
    EXPECT_EQ(modeNumber(PuzzleMode::Blitz), 1);
    EXPECT_EQ(modeNumber(PuzzleMode::Chromatic), 2);
    EXPECT_EQ(modeNumber(PuzzleMode::Genius), 3);
    EXPECT_EQ(tipsKey(PuzzleMode::Blitz), "IsTipsShown1");
    EXPECT_EQ(tipsKey(PuzzleMode::Genius), "IsTipsShown3");
    EXPECT_EQ(tutorialShownKey(PuzzleMode::Chromatic), "isTutorialShown2");
}

TEST(PuzzleMode, KeysFollowTheirNaming) {
    struct Case {
        PuzzleMode mode;
        // The best, brokeOwn and score texts already end in the level, 5, which familyKey adds to
        // the stem kept in ModeKeys; the other texts are used as they are.
        const char *unlocked, *next, *best, *brokeOwn, *score, *counter, *unit;
    };
    // The next column forms a chain: Genius names the Chromatic flag, Chromatic the Blitz flag and
    // Blitz the Hotseat flag. The Blitz unit begins with its own space, so it can follow a number
    // directly.
    const Case cases[] = {
        {PuzzleMode::Genius, "UnlockedLevel", "isChromaticUnlocked", "BestMoves5", "BrokeOwnRecord5",
         "PScoreGenius5", "RecordCounter", ""},
        {PuzzleMode::Chromatic, "ColorUnlockedLevel", "isBlitzUnlocked", "ColorBestMoves5",
         "BrokeOwnColorRecord5", "PScoreChromatic5", "ColorCounter", ""},
        {PuzzleMode::Blitz, "TimeUnlockedLevel", "isHotseatUnlocked", "TimeBestMoves5", "BrokeOwnTimeRecord5",
         "PScoreBlitz5", "TimeCounter", " s"},
    };
    for (const Case& c : cases) {
        const ModeKeys& k = modeKeys(c.mode);
        EXPECT_EQ(k.unlocked, c.unlocked);
        EXPECT_EQ(k.nextMode, c.next);
        EXPECT_EQ(familyKey(k.bestMoves, 5), c.best);
        EXPECT_EQ(familyKey(k.brokeOwnRecord, 5), c.brokeOwn);
        EXPECT_EQ(familyKey(k.score, 5), c.score);
        EXPECT_EQ(k.counter, c.counter);
        EXPECT_EQ(k.resultUnit, c.unit);
    }
}

TEST(PuzzleMode, ShowsTheStoredRecordElseTheBuiltInOne) {
    MemoryPreferenceStore prefs;
    prefs.setInt("Record1", 4);
    prefs.setInt("TimeRecord1", 0);    // 0 is no record
    prefs.setInt("ColorRecord1", -2);  // nor is a damaged value
    EXPECT_EQ(recordOrBuiltIn(prefs, PuzzleMode::Genius, 1), 4);
    // An empty store yields the built-in record, so the damaged value can be compared with it
    // without repeating the table's number here.
    const int builtInColor = recordOrBuiltIn(MemoryPreferenceStore{}, PuzzleMode::Chromatic, 1);
    EXPECT_GT(builtInColor, 0);
    EXPECT_EQ(recordOrBuiltIn(prefs, PuzzleMode::Chromatic, 1), builtInColor);
    EXPECT_GT(recordOrBuiltIn(prefs, PuzzleMode::Blitz, 1), 0);
    // The single-player series ends at 34, and with neither a stored nor a built-in record the
    // answer is 0.
    EXPECT_EQ(recordOrBuiltIn(prefs, PuzzleMode::Genius, 35), 0);  // outside the series: nothing to show
}

}  // namespace
}  // namespace mv
