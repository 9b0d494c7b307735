// The rank screen: the rank rule as a table, and the screen's count and texts in a headless menu canvas.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/object.h"
#include "core/ui_canvas.h"
#include "core/ui_slider.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "frontend/rank_screen.h"
#include "frontend/rank_table.h"
#include "game/family_key.h"
#include "game/keys.h"
#include "platform/headless.h"
#include "scenes/rank_screen.h"

namespace mv::test {
namespace {

// The thresholds in these rows rise by 450 a rank, so leaving rank 4 takes (4 + 1) * 450 = 2250.
// Rank 0 has no name of its own yet, and rank 8 has nothing above it, so its next name is empty
// while its score stays at 3600. Values just outside 0 to 8 yield no row at all.
TEST(RankTable, TextsOfEveryStoredRank) {
    struct Case {
        int rank;
        bool known;
        std::string_view current, next;
        int nextScore;
    };
    const Case cases[] = {
        {0, true, "", "MUSICAL RHYTHMIC", 450},
        {1, true, "MUSICAL RHYTHMIC", "VISUAL-SPATIAL", 900},
        {4, true, "LOGICAL-MATHEMATICAL", "BODILY-KINESTHETIC", 2250},
        {7, true, "INTRAPERSONAL", "NATURALISTIC", 3600},
        {8, true, "NATURALISTIC", "", 3600},
        {-1, false, "", "", 0},
        {9, false, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        const auto row = rankRow(c.rank);
        ASSERT_EQ(row.has_value(), c.known);
        // An unknown rank comes back as an empty optional, so the loop has to move on before the
        // dereferences below.
        if (!row) continue;
        EXPECT_EQ(row->current, c.current);
        EXPECT_EQ(row->next, c.next);
        EXPECT_EQ(row->nextScore, c.nextScore);
    }
}

// A threshold counts as reached when the total equals it: 449 keeps rank 0, 450 lifts it to 1. A
// total of 2000 would cover four ranks, yet rank 0 moves only to 1. Rank 3 rises because 2000 is
// past 1800, and rank 4 stays because it needs 2250.
TEST(RankTable, OneStepUpPerRunAtMost) {
    struct Case {
        int rank, total, after;
    };
    const Case cases[] = {
        {0, 0, 0},
        {0, 449, 0},
        {0, 450, 1},
        {0, 2000, 1},
        {3, 2000, 4},
        {4, 2000, 4},
        {7, 3600, 8},
        {8, 99999, 8},
        // A damaged store: a negative or too high rank stays, and nothing is read out of the thresholds.
        {-1, 5000, -1},
        {-7, 0, -7},
        {12, 5000, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rank << " with " << c.total);
        EXPECT_EQ(rankAfterRun(c.rank, c.total), c.after);
    }
}

class RankScreenTest : public ::testing::Test {
protected:
    // googletest constructs a new fixture for each test, so stored scores and ranks do not carry
    // over between tests, only between runs inside one.
    std::unique_ptr<World> world = makeHeadlessWorld();
    Handle<Object> panel;

    // The builder runs inside loadSceneNow, which is what fills the panel handle before a test
    // body uses it.
    void SetUp() override {
        world->scenes().add("Menu", [this](World& w) {
            Object& canvas = w.createObject("Canvas");
            canvas.addComponent<Canvas>();
            panel = buildRankScreen(w, canvas);
        });
        world->loadSceneNow("Menu");
    }
    // The same three keys are written on each call, so a second call replaces the earlier total
    // instead of adding to it.
    void scores(int genius, int blitz, int chromatic) {
        // Spread over the first and the last level, so the sum must cover all 34.
        world->prefs().setInt(familyKey(families::PScoreGenius, 1), genius);
        world->prefs().setInt(familyKey(families::PScoreBlitz, 34), blitz);
        world->prefs().setInt(familyKey(families::PScoreChromatic, 17), chromatic);
    }
    // This must also work while the panel is closed, because run() fetches the screen before
    // OnRankClick has activated it.
    RankScreen& screen() { return *panel->getComponent<RankScreen>(); }
    std::string text(const Handle<Text>& t) { return t->text; }
    int key(std::string_view k) { return world->prefs().getInt(k); }
    // Opens the screen and returns the total shown in each of the next `frames` frames.
    std::vector<int> run(int frames = 4 * 60) {
        screen().OnRankClick();
        std::vector<int> shown;
        for (int f = 0; f < frames; ++f) {
            runFrames(*world, 1);
            // Index f holds the text after frame f + 1. std::stoi throws on text without a leading
            // number, so the score label has to be numeric from the first frame on.
            shown.push_back(std::stoi(text(screen().CurScore)));
        }
        return shown;
    }
};

TEST_F(RankScreenTest, HiddenUntilOpened) {
    EXPECT_FALSE(panel->activeSelf());
    screen().OnRankClick();
    EXPECT_TRUE(panel->activeSelf());
    screen().OnRankCloseClick();
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(RankScreenTest, CountsFromTheLastShownTotalInTwoSeconds) {
    struct Case {
        int oldScore;
        int genius, blitz, chromatic;
    };
    // The rows share one world, so each begins with the previous total still on the label. The
    // last row has equal old and new totals, a count with no distance to cover.
    for (const Case c : {Case{0, 300, 200, 100}, Case{250, 400, 0, 500}, Case{900, 900, 0, 0}}) {
        const int total = c.genius + c.blitz + c.chromatic;
        SCOPED_TRACE(testing::Message() << c.oldScore << " -> " << total);
        world->prefs().setInt(keys::OldScore, c.oldScore);
        scores(c.genius, c.blitz, c.chromatic);
        const std::vector<int> shown = run();
        // The first second shows what the screen held; the count starts at "OldScore" on the 60th frame.
        constexpr size_t kStart = 59;
        EXPECT_EQ(shown[kStart], c.oldScore);
        // Frames before the start are left out because the label may drop there: the second row
        // still shows 600 from the first until its count begins at 250.
        for (size_t f = kStart + 1; f < shown.size(); ++f) EXPECT_GE(shown[f], shown[f - 1]) << "frame " << f;
        const int halfway = c.oldScore + (total - c.oldScore) / 2;
        // Sixty frames is half of the two-second count. For 0 to 600 that means about 300, give or
        // take 600 / 50 + 1 = 13, while a single frame moves the number by 5.
        EXPECT_NEAR(shown[kStart + 60], halfway, (total - c.oldScore) / 50 + 1);
        // With equal totals the label already shows the final value, so the check for an
        // unfinished count would fail.
        if (total > c.oldScore) {
            EXPECT_LT(shown[kStart + 118], total);
        }
        EXPECT_EQ(shown[kStart + 121], total);
        EXPECT_EQ(shown.back(), total);
        EXPECT_EQ(key(keys::OldScore), total);
        screen().OnRankCloseClick();
    }
}

TEST_F(RankScreenTest, FreshStoreShowsNoRankYet) {
    run();
    EXPECT_EQ(text(screen().CurScore), "0");
    EXPECT_EQ(text(screen().CurRankTxt), "");
    EXPECT_EQ(text(screen().NextRankTxt), "MUSICAL RHYTHMIC");
    EXPECT_EQ(text(screen().NextScore), "450");
    EXPECT_EQ(key(keys::PlayerRank), 0);
}

// The total is 2000, which passes 450, 900, 1350 and 1800. Four runs are needed to collect those
// ranks one at a time, and the fifth changes nothing because rank 5 needs 2250.
TEST_F(RankScreenTest, EachRunRaisesTheRankOneStep) {
    scores(1000, 500, 500);
    const int expected[] = {1, 2, 3, 4, 4};
    for (int after : expected) {
        run();
        EXPECT_EQ(key(keys::PlayerRank), after);
        screen().OnRankCloseClick();
    }
    EXPECT_EQ(text(screen().CurRankTxt), "LOGICAL-MATHEMATICAL");
    EXPECT_EQ(text(screen().NextRankTxt), "BODILY-KINESTHETIC");
    EXPECT_EQ(text(screen().NextScore), "2250");
}

TEST_F(RankScreenTest, TopRankAndAFullBar) {
    world->prefs().setInt(keys::PlayerRank, 8);
    scores(3000, 2000, 0);
    run();
    EXPECT_EQ(key(keys::PlayerRank), 8);
    EXPECT_EQ(text(screen().CurRankTxt), "NATURALISTIC");
    EXPECT_EQ(text(screen().NextRankTxt), "");
    EXPECT_EQ(text(screen().NextScore), "3600");
    EXPECT_FLOAT_EQ(screen().RankSlider->maxValue, 3600.0f);
    // The total of 5000 is beyond the maximum of 3600, and the bar must stop at full rather than
    // reach 5000 / 3600.
    EXPECT_FLOAT_EQ(screen().RankSlider->normalizedValue(), 1.0f);
}

// A negative rank has no row in the table, so the labels keep their empty text, but the score
// count does not depend on the rank and still runs to 5000.
TEST_F(RankScreenTest, ANegativeStoredRankLeavesTheTextsAndTheRank) {
    world->prefs().setInt(keys::PlayerRank, -3);
    scores(5000, 0, 0);
    run();
    EXPECT_EQ(key(keys::PlayerRank), -3);
    EXPECT_EQ(text(screen().CurRankTxt), "");
    EXPECT_EQ(text(screen().NextScore), "");
    EXPECT_EQ(text(screen().CurScore), "5000");
}

TEST_F(RankScreenTest, ClosingMidCountKeepsTheOldTotal) {
    world->prefs().setInt(keys::OldScore, 100);
    scores(700, 0, 0);
    // Counting starts after one second, so the panel closes about halfway, near 400. The three
    // further seconds show that the count does not finish and store its total behind a closed
    // panel.
    run(2 * 60);
    screen().OnRankCloseClick();
    runFrames(*world, 3 * 60);
    EXPECT_EQ(key(keys::OldScore), 100);
}

}  // namespace
}  // namespace mv::test
