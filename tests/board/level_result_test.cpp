// The result rules of a won level: cases, scores, the unlock chain and the achievement counts.
#include <gtest/gtest.h>

#include "board/level_result.h"

namespace mv {
namespace {

// Runs tables of worked inputs through the free functions that decide what a won level yields: the
// result case, the score, the best value, the next level, the achievements and the winner of a
// race. The functions get plain values, so no world or stored keys are needed. Two pairs belong
// together: the case from resultCase is what scoreAfter and showsRecordPanel take, and
// opensNextMode reads the level that unlockAfterWin returns. Rows sit on both sides of a limit, so
// a shifted comparison breaks at least one of them.
TEST(LevelResult, CasesCompareStrictlyAndAStoredZeroIsNoRecord) {
    struct Case {
        int stored, value, builtIn;
        ResultCase expected;
    };
    const Case cases[] = {
        {0, 12, 13, ResultCase::builtInBeaten},   {0, 13, 13, ResultCase::completed},
        {0, 20, 13, ResultCase::completed},       {12, 11, 13, ResultCase::ownBeaten},
        {12, 12, 13, ResultCase::completedAgain}, {12, 5, 3, ResultCase::ownBeaten},
        {-1, 2, 3, ResultCase::builtInBeaten},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << ' ' << c.value << ' ' << c.builtIn);
        EXPECT_EQ(resultCase(c.stored, c.value, c.builtIn), c.expected);
    }
    EXPECT_TRUE(showsRecordPanel(ResultCase::builtInBeaten));
    EXPECT_TRUE(showsRecordPanel(ResultCase::ownBeaten));
    EXPECT_FALSE(showsRecordPanel(ResultCase::completed));
    EXPECT_FALSE(showsRecordPanel(ResultCase::completedAgain));
}

TEST(LevelResult, ScoresReachFifteenFortyFiveAndFifty) {
    struct Case {
        ResultCase c;
        int before, after;
    };
    // Points top a level up instead of piling up. Completing it gives 15 and beating the built-in
    // result later adds 30, so 0 to 15 to 45 ends where beating it at once does. Below 15 the full
    // 45 is added (14 becomes 59), from 46 on nothing. Beating one's own result adds 5 to 45 and
    // to 49, but nothing to 15 or 50.
    const Case cases[] = {
        {ResultCase::builtInBeaten, 0, 45},  {ResultCase::builtInBeaten, 14, 59},
        {ResultCase::builtInBeaten, 15, 45}, {ResultCase::builtInBeaten, 45, 75},
        {ResultCase::builtInBeaten, 46, 46}, {ResultCase::completed, 0, 15},
        {ResultCase::completed, 15, 15},     {ResultCase::completed, 45, 45},
        {ResultCase::ownBeaten, 45, 50},     {ResultCase::ownBeaten, 49, 54},
        {ResultCase::ownBeaten, 50, 50},     {ResultCase::ownBeaten, 15, 15},
        {ResultCase::completedAgain, 0, 15}, {ResultCase::completedAgain, 45, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.c) << " from " << c.before);
        EXPECT_EQ(scoreAfter(c.c, c.before), c.after);
    }
}

TEST(LevelResult, TheUnlockChainNamesTheLevelAfterTheLastWinUntilThirtyFour) {
    struct Case {
        int bare, won, after;
        bool opens;
    };
    // The level just won decides, not the stored one: stored 20 with a win on level 3 gives 4.
    // From 34 on the stored value stands, so a win on level 2 leaves 34 as it is.
    const Case cases[] = {
        {5, 5, 6, false},
        {20, 3, 4, false},
        {9, 9, 10, false},
        {10, 10, 11, true},
        {33, 33, 34, true},
        {34, 2, 34, true},
        {35, 34, 35, true},
        {0, 1, 2, false},
        {0, 2147483647, 2147483647, true},  // a stored level at the top of int stays there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bare " << c.bare << " won " << c.won);
        const int after = unlockAfterWin(c.bare, c.won);
        EXPECT_EQ(after, c.after);
        // Takes the new value, not the one before the win: winning level 10 gives 11 and opens the
        // mode, winning level 9 gives 10 and does not.
        EXPECT_EQ(opensNextMode(after), c.opens);
    }
}

TEST(LevelResult, BestResultsKeepTheLowestAndIgnoreAnUnsetBest) {
    // A plain minimum would return 0 here, and no later result could ever replace it.
    EXPECT_EQ(bestAfter(0, 12), 12);
    EXPECT_EQ(bestAfter(10, 12), 10);
    EXPECT_EQ(bestAfter(14, 12), 12);
    EXPECT_EQ(bestAfter(12, 12), 12);
}

TEST(LevelResult, AchievementCounts) {
    struct Case {
        int count;
        const char* record;
        const char* level;
        const char* streak;
    };
    // The counts match exactly and are not thresholds: a streak of 3 earns something, 4 earns
    // nothing and 5 earns again. One count can earn in several families, as 24 does for records
    // and levels. A null pointer stands for no achievement.
    const Case cases[] = {
        {1, "Ach4", "Ach1", nullptr},    {2, "Ach8", nullptr, "Ach2"},    {3, "Ach9", nullptr, "Ach11"},
        {4, nullptr, nullptr, nullptr},  {5, "Ach10", nullptr, "Ach12"},  {10, nullptr, "Ach13", nullptr},
        {20, nullptr, "Ach14", nullptr}, {24, "Ach16", "Ach15", nullptr}, {0, nullptr, nullptr, nullptr},
    };
    // Tests the optional before reading it, and the string_view comparison looks at the
    // characters, not at the pointers. With null wanted, only an empty optional matches.
    const auto same = [](std::optional<std::string_view> got, const char* want) {
        return want ? got && *got == want : !got;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_TRUE(same(recordCountAchievement(c.count), c.record));
        EXPECT_TRUE(same(levelAchievement(c.count), c.level));
        EXPECT_TRUE(same(streakAchievement(c.count), c.streak));
    }
}

TEST(LevelResult, TheRaceGoesToMoreRoundsWonAndATieToPlayerTwo) {
    struct Case {
        RoundFlags player1, player2;
        RacePlayer winner;
    };
    // Rounds are counted per player and player one needs strictly more, so 1 to 1 and 0 to 0 both
    // go to player two. In the last row, counting every nonzero value would make -1 a won round
    // and give player one the race.
    const Case cases[] = {
        {{1, 0, 1}, {0, 1, 0}, RacePlayer::one},
        {{1, 0, 0}, {0, 1, 1}, RacePlayer::two},
        {{1, 1, 1}, {0, 0, 0}, RacePlayer::one},
        {{1, 0, 0}, {0, 0, 0}, RacePlayer::one},
        {{0, 0, 0}, {0, 0, 0}, RacePlayer::two},
        {{1, 0, 0}, {0, 1, 0}, RacePlayer::two},
        // A round both players' keys claim counts for both.
        {{1, 1, 0}, {1, 0, 0}, RacePlayer::one},
        {{1, 1, 0}, {1, 1, 0}, RacePlayer::two},
        // Only a value above 0 is a won round.
        {{5, 0, -1}, {0, -3, 0}, RacePlayer::one},
        {{0, -1, 0}, {0, 0, 0}, RacePlayer::two},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.player1[0] << c.player1[1] << c.player1[2] << " vs "
                                        << c.player2[0] << c.player2[1] << c.player2[2]);
        EXPECT_EQ(raceWinner(c.player1, c.player2), c.winner);
    }
}

TEST(LevelResult, TheThirdRoundPlayedEndsTheRace) {
    struct Case {
        int played;
        bool over;
    };
    // The row with 4 shows that the test is "at least three", so a count past the third round
    // still means the race is over.
    const Case cases[] = {{0, false}, {1, false}, {2, false}, {3, true}, {4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played);
        EXPECT_EQ(raceOver(c.played), c.over);
    }
}

}  // namespace
}  // namespace mv
