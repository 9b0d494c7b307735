// The leaderboard reports: nothing leaves the game without a host, and every value in the query is escaped.
#include <gtest/gtest.h>

#include "board/leaderboard_report.h"
#include "board/walker_fixture.h"
#include "game/family_key.h"

namespace mv::test {
namespace {

// Checks the report URLs and the stored totals as plain functions first, then runs the character's
// two report routines on a headless world. The totals are built from preferences written under
// family keys, so each test fills the store before it reads a sum. The routines go through the
// recording device, whose list of GET requests shows whether a report left the game, and a
// scripted answer decides whether it counts as taken.
TEST(LeaderboardReport, UrlsNeedAHostAndEscapeTheirValues) {
    struct Case {
        const char *host, *id;
        int value;
        const char *score, *level;
    };
    // An empty host yields an empty URL. A trailing slash on the host must not double the one
    // before "leaderboard". In the id a space becomes %20, & becomes %26 and = becomes %3D, so the
    // id cannot end its own parameter, while the minus of -3 stays as it is.
    const Case cases[] = {
        {"", "", 120, "", ""},
        {"https://scores.example.org", "", 120,
         "https://scores.example.org/leaderboard/morravel/scoreupdate.php?id=&score=120",
         "https://scores.example.org/leaderboard/morravel/levelupdate.php?uid=&level=120"},
        {"https://scores.example.org/", "a b&c=d", -3,
         "https://scores.example.org/leaderboard/morravel/scoreupdate.php?id=a%20b%26c%3Dd&score=-3",
         "https://scores.example.org/leaderboard/morravel/levelupdate.php?uid=a%20b%26c%3Dd&level=-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        EXPECT_EQ(scoreReportUrl(c.host, c.id, c.value), c.score);
        EXPECT_EQ(levelReportUrl(c.host, c.id, c.value), c.level);
    }
}

TEST(LeaderboardReport, SumsScoresAndCountsCompletedLevelsOfAllModesUpToThirtyFour) {
    auto world = makeHeadlessWorld();
    PreferenceStore& prefs = world->prefs();
    prefs.setInt(familyKey(families::PScoreGenius, 1), 45);
    prefs.setInt(familyKey(families::PScoreBlitz, 34), 15);
    prefs.setInt(familyKey(families::PScoreChromatic, 7), 50);
    // Level 35 lies past the last one counted, so this 99 must not show in the sum.
    prefs.setInt(familyKey(families::PScoreGenius, 35), 99);
    prefs.setInt(familyKey(families::CompletedLevel, 1), 1);
    prefs.setInt(familyKey(families::ColorCompletedLevel, 1), 1);
    prefs.setInt(familyKey(families::TimeCompletedLevel, 34), 1);
    prefs.setInt(familyKey(families::CompletedLevel, 35), 1);
    // 45 + 15 + 50 = 110, one score from each of the three modes.
    EXPECT_EQ(reportedScore(prefs), 110);
    // Level 1 counts twice because it is completed in two modes; with level 34 of the third that
    // makes 3, and level 35 is left out.
    EXPECT_EQ(reportedLevels(prefs), 3);
}

TEST(LeaderboardReport, TheSumOfStoredScoresStaysWithinInt) {
    struct Case {
        int genius, blitz, sum;
    };
    // The sum stops at the nearest int limit instead of wrapping: 2147483647 + 1 stays 2147483647.
    // The lowest int is written as -2147483647 - 1 because the literal 2147483648 does not fit an
    // int.
    const Case cases[] = {
        {2147483647, 1, 2147483647},
        {2147483647, 2147483647, 2147483647},
        {-2147483647 - 1, -1, -2147483647 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.genius << " + " << c.blitz);
        auto world = makeHeadlessWorld();
        PreferenceStore& prefs = world->prefs();
        prefs.setInt(familyKey(families::PScoreGenius, 1), c.genius);
        prefs.setInt(familyKey(families::PScoreBlitz, 2), c.blitz);
        EXPECT_EQ(reportedScore(prefs), c.sum);
    }
}

TEST(LeaderboardReport, TheCharacterSendsNothingUntilAHostIsSet) {
    WalkerFixture f;
    f.walker->startRoutine(f.walker->UpdateScore());
    f.walker->startRoutine(f.walker->UpdateLevel());
    f.frames(2);
    EXPECT_TRUE(f.device().gets().empty());
}

TEST(LeaderboardReport, TheCharacterRecordsWhetherTheServerTookTheReport) {
    struct Case {
        bool answered;
        int registered;
        const char* log;
    };
    const Case cases[] = {{true, 1, "post succesful"}, {false, 0, "post error"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        WalkerFixture f(
            {.prefs = [](PreferenceStore& p) { p.setInt(familyKey(families::PScoreGenius, 2), 45); }});
        f.walker->leaderboardHost = "https://scores.example.org";
        const std::string url =
            "https://scores.example.org/leaderboard/morravel/scoreupdate.php?id=&score=45";
        // Without a scripted answer the same request counts as failed, which gives the second
        // case.
        if (c.answered) f.device().answer(url, HttpResult{200, "ok", ""});
        // Starts from the opposite value, so the later check passes only if the routine wrote the
        // flag: 0 before a success, 1 before a failure.
        f.world->prefs().setInt(keys::Registered, 1 - c.registered);
        f.walker->startRoutine(f.walker->UpdateScore());
        f.frames(2);
        ASSERT_EQ(f.device().gets().size(), 1u);
        EXPECT_EQ(f.device().gets()[0].url, url);
        EXPECT_EQ(f.prefInt(keys::Registered), c.registered);
        EXPECT_TRUE(f.world->log().contains(c.log));
        EXPECT_TRUE(f.world->log().contains("url " + url));
    }
}

}  // namespace
}  // namespace mv::test
