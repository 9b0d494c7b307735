/*
 * Checks how preference keys are formed from a family base and a number, and that the resulting
 * names stay distinct. Two hand-kept lists, one of bare keys and one of families, feed a single
 * set that rejects any repeated string. Bare keys go in first, then each family adds its base,
 * apart from three shared ones, and its numbered members. A key left out of both lists is not
 * checked, so a new one has to be added here as well.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/family_key.h"
#include "game/keys.h"

namespace mv {
namespace {

// The number is appended without padding or separator, for one, two and three digits alike, and
// zero is written as a digit instead of being dropped. Stored values are found by this exact text,
// so a change of format would lose them.
TEST(FamilyKey, AppendsPlainDecimalDigits) {
    struct Case {
        KeyFamily family;
        int number;
        std::string_view key;
    };
    const Case cases[] = {
        {families::Record, 10, "Record10"},  // never Record010 or Record_10
        {families::Record, 5, "Record5"},
        {families::Record, 0, "Record0"},
        {families::PScoreBlitz, 7, "PScoreBlitz7"},
        {families::UnlockedLevel, 35, "UnlockedLevel35"},
        {families::Player2Win, 3, "Player2Win3"},
        {families::Line, 106, "Line106"},
        {families::BrokeOwnColorRecord, 34, "BrokeOwnColorRecord34"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(familyKey(c.family, c.number), c.key);
    }
}

// The family base and the bare key are the same string, so the appended number is all that
// separates the two entries: level 1 must not fall back to the bare name.
TEST(FamilyKey, UnlockMemberIsNotTheBareKey) {
    // Both hold 1 after the first run and mean different things.
    EXPECT_EQ(families::UnlockedLevel.base, keys::UnlockedLevel);
    EXPECT_NE(familyKey(families::UnlockedLevel, 1), keys::UnlockedLevel);
    EXPECT_EQ(familyKey(families::TimeUnlockedLevel, 1), "TimeUnlockedLevel1");
}

// Each constant belongs here once, as a second mention would be reported as a clash. Comparison is
// case-sensitive, so strings that differ only in case count as different keys.
std::vector<std::string_view> bareKeys() {
    using namespace keys;
    return {Levels,
            CurrentLevel,
            CurrentIndex,
            MPCurrentIndex,
            PCurrentIndex,
            ACurrentIndex,
            AutoLevels,
            isAuto,
            TimeAttack,
            isColorMode,
            isHotseat,
            isColorTutorial,
            Tutorial,
            isFirstTime1,
            isFirstTime2,
            IsTipsShown1,
            IsTipsShown2,
            IsTipsShown3,
            isTutorialShown1,
            isTutorialShown2,
            isTutorialShown3,
            isTimeBulb,
            isColorBulb,
            isGeniusBulb,
            FromMenu,
            Moves,
            MPMoves,
            Time,
            Gems,
            Gems1,
            Gems2,
            GemUsed,
            ResetUsed,
            UnlockedLevel,
            ColorUnlockedLevel,
            TimeUnlockedLevel,
            isChromaticUnlocked,
            isBlitzUnlocked,
            isHotseatUnlocked,
            RecordCounter,
            TimeCounter,
            ColorCounter,
            LevelsCompleted,
            Ach1,
            Ach2,
            Ach4,
            Ach5,
            Ach6,
            Ach7,
            Ach8,
            Ach9,
            Ach10,
            Ach11,
            Ach12,
            Ach13,
            Ach14,
            Ach15,
            Ach16,
            PlayedFrames,
            IsSound,
            Sound,
            CubeColor,
            PlayedCount,
            isFirstRating,
            isRated,
            gameOpenCounter,
            PlayerRank,
            OldScore,
            IsFirstTime,
            IsAdCalled,
            Blur,
            LastLevel,
            MyCurrentProgress,
            Effects,
            LoginSuccess,
            isQuit,
            videoUnlock,
            LevelSkipped,
            ID,
            Registered,
            isFirstTime};
}

// The using directive stays inside the function because names such as UnlockedLevel exist both as
// a bare key and as a family.
std::vector<KeyFamily> allFamilies() {
    using namespace families;
    return {UnlockedLevel,  ColorUnlockedLevel,  TimeUnlockedLevel,
            BestMoves,      ColorBestMoves,      TimeBestMoves,
            CompletedLevel, ColorCompletedLevel, TimeCompletedLevel,
            Record,         ColorRecord,         TimeRecord,
            OldRecord,      OldColorRecord,      OldTimeRecord,
            BrokeRecord,    BrokeColorRecord,    BrokeTimeRecord,
            BrokeOwnRecord, BrokeOwnColorRecord, BrokeOwnTimeRecord,
            PScoreGenius,   PScoreChromatic,     PScoreBlitz,
            Player1Win,     Player2Win,          LevelUnlock,
            Line,           CheckValue,          HintValue};
}

// Two meanings under one key would let one subsystem overwrite another's state.
TEST(PreferenceKeys, NoTwoMeaningsShareAKey) {
    // The set keeps its own copies of the strings, and emplace reports false in second when an
    // equal one is already there.
    std::set<std::string> seen;
    for (std::string_view key : bareKeys()) EXPECT_TRUE(seen.emplace(key).second) << key;
    for (const KeyFamily& family : allFamilies()) {
        // The unlock bases are bare keys too, by design.
        if (family.base != keys::UnlockedLevel && family.base != keys::ColorUnlockedLevel &&
            family.base != keys::TimeUnlockedLevel) {
            EXPECT_TRUE(seen.emplace(family.base).second) << family.base;
        }
        // Numbered members can meet names that already end in digits. A family with the base "Ach"
        // would produce "Ach1" at n = 1, and a base ending in 1 could match a shorter base at n =
        // 10. The range starts at 0 and reaches 106, the highest number used in the table of key
        // examples.
        for (int n = 0; n <= 106; ++n) {
            const std::string key = familyKey(family, n);
            EXPECT_TRUE(seen.emplace(key).second) << key;
        }
    }
}

}  // namespace
}  // namespace mv
