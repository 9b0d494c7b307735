// The goal of Level1 reached on the board, and what the character stores and shows for it in each mode;
// the race's round end in the same scene.
#include <gtest/gtest.h>

#include <map>

#include "board/walker_fixture.h"
#include "core/clip_names.h"
#include "game/family_key.h"

namespace mv::test {
namespace {

// 3 -> 2 -> 1 -> 4 -> goal 7: four moves.
void walkToGoal(WalkerFixture& f) {
    // The walker only counts as ready once it is enabled, so the taps wait for the fade to end.
    f.fadeIn();
    // Goal tile 7 is left grey on purpose: it can be entered without a blue cube under it.
    f.paint({1, 2, 4});
    // Each step waits for its walk to arrive, so the next tap starts from a neighbouring tile. On
    // return the character stands on 7, and whatever is stored on arrival can be read without
    // running more frames.
    for (int t : {2, 1, 4, 7}) f.step(t);
}

// An expected 0 cannot tell a key stored as 0 from one left unwritten. A mismatch doesn't stop the
// loop, so one run reports every differing key by name.
void expectKeys(const WalkerFixture& f, const std::map<std::string, int>& expected) {
    for (const auto& [key, value] : expected) EXPECT_EQ(f.prefInt(key), value) << key;
}

// With no record stored, the four moves are measured against 10, which ends up in OldRecord1 and
// on the panel. Beating it sets BrokeRecord1, but BrokeOwnRecord1 stays 0 because there was no own
// record to beat.
TEST(WalkerResults, AGeniusFirstWinOfLevelOneStoresEveryResultKey) {
    WalkerFixture f;
    walkToGoal(f);
    ASSERT_TRUE(f.walker->hasReached);
    EXPECT_EQ(f.audio().timesPlayed(clip_names::kChime), 1);  // the goal sound
    // Checked before the panel's delay has passed: the results must be written on arrival, not
    // when the panel opens.
    expectKeys(f, {{"Moves", 4},
                   {"UnlockedLevel", 2},
                   {"isChromaticUnlocked", 0},
                   {"UnlockedLevel2", 1},
                   {"CompletedLevel1", 1},
                   {"BestMoves1", 4},
                   {"PScoreGenius1", 45},
                   {"OldRecord1", 10},
                   {"BrokeRecord1", 4},
                   {"Record1", 4},
                   {"BrokeOwnRecord1", 0},
                   {"RecordCounter", 1},
                   {"Ach4", 1},
                   {"Ach1", 1},
                   {"Ach6", 1},
                   {"LevelsCompleted", 1},
                   {"Ach2", 0},
                   {"Ach5", 0}});
    // The panel follows 2 s later.
    f.seconds(1.9f);
    // 1.9 s is 114 frames and the next 0.2 s adds 12, so the two checks straddle frame 120 with
    // six frames to spare on either side.
    EXPECT_FALSE(f.recordPopup->activeSelf());
    f.seconds(0.2f);
    EXPECT_TRUE(f.recordPopup->activeSelf());
    EXPECT_EQ(f.recordFade->currentState(), "FadeIn");
    EXPECT_FALSE(f.gameOver->activeSelf());
    EXPECT_EQ(f.yourRecord->text, "4");
    EXPECT_EQ(f.recordText->text, "4");
    EXPECT_EQ(f.worldRecordText->text, "10");
    EXPECT_EQ(f.audio().timesPlayed(clip_names::kApplause), 1);
    EXPECT_TRUE(f.music->mute);
    EXPECT_EQ(f.character.material->color.a, 0.0f);
}

TEST(WalkerResults, AfterTheGoalTheCharacterRisesFadesAndTakesNoTap) {
    WalkerFixture f;
    walkToGoal(f);
    const float y = f.position().y;
    f.frames(10);
    // Half a unit in ten frames is a rise of 0.05 a frame.
    EXPECT_NEAR(f.position().y, y + 0.5f, 1e-3f);
    // Tile 8 is made blue and lies beside 7 in the same row, so it would be a legal step. Only the
    // reached goal can explain why Moves stays at 4.
    f.paint({1, 2, 4, 5, 8});
    f.tap(8);
    f.seconds(0.5f);
    EXPECT_EQ(f.prefInt(keys::Moves), 4);
}

TEST(WalkerResults, LeavingWithinTheTwoSecondsKeepsTheWin) {
    WalkerFixture f;
    walkToGoal(f);
    f.seconds(0.5f);
    // The reload comes while the panel is still pending. Preferences belong to the world rather
    // than the scene, so they carry over into the second build.
    f.world->reloadScene();
    f.frames(1);
    EXPECT_EQ(f.builds, 2);
    EXPECT_EQ(f.prefInt("CompletedLevel1"), 1);
    EXPECT_EQ(f.prefInt("Record1"), 4);
}

TEST(WalkerResults, ReplaysCompareWithTheStoredRecord) {
    struct Case {
        const char* what;
        int stored, score;
        int record, recordPanel, scoreAfter, brokeOwn, ach5;
        const char* worldRecord;
    };
    // Every run takes four moves. Against a stored 5 that is a new record and the score rises from
    // 45 to 50; an equal 4 does not count as beaten, and a stored 3 stays. The last column is the
    // record held before the run.
    const Case cases[] = {
        {"own record beaten", 5, 45, 4, 1, 50, 1, 1, "5"},
        {"own record equalled", 4, 45, 4, 0, 45, 0, 0, "4"},
        {"slower than the own record", 3, 50, 3, 0, 50, 0, 0, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This hook runs inside the fixture's constructor, after its defaults and before the scene
        // loads, so the scene is built on these values.
        WalkerFixture f({.prefs = [&c](PreferenceStore& p) {
            p.setInt("Record1", c.stored);
            p.setInt("PScoreGenius1", c.score);
            p.setInt(keys::UnlockedLevel, 20);
            p.setInt(keys::RecordCounter, 1);
        }});
        walkToGoal(f);
        f.seconds(2.1f);
        EXPECT_EQ(f.prefInt("Record1"), c.record);
        EXPECT_EQ(f.recordPopup->activeSelf(), c.recordPanel == 1);
        EXPECT_EQ(f.gameOver->activeSelf(), c.recordPanel == 0);
        EXPECT_EQ(f.prefInt("PScoreGenius1"), c.scoreAfter);
        EXPECT_EQ(f.prefInt("BrokeOwnRecord1"), c.brokeOwn);
        EXPECT_EQ(f.prefInt("Ach5"), c.ach5);
        EXPECT_EQ(f.worldRecordText->text, c.worldRecord);
        // The level already had a record, so improving it does not count it a second time.
        EXPECT_EQ(f.prefInt(keys::RecordCounter), 1);
        EXPECT_EQ(f.prefInt(keys::UnlockedLevel), 2);  // a replay names the level after it
        EXPECT_EQ(f.prefInt("UnlockedLevel20"), 0);
    }
}

TEST(WalkerResults, ChromaticAndBlitzStoreTheirOwnKeysAndNoAchievement) {
    struct Case {
        bool blitz;
        const char *record, *completed, *score, *counter, *unlocked;
    };
    const Case cases[] = {
        {false, "ColorRecord1", "ColorCompletedLevel1", "PScoreChromatic1", "ColorCounter",
         "ColorUnlockedLevel"},
        {true, "TimeRecord1", "TimeCompletedLevel1", "PScoreBlitz1", "TimeCounter", "TimeUnlockedLevel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blitz ? "Blitz" : "Chromatic");
        WalkerFixture f({.blitz = c.blitz, .chromatic = !c.blitz});
        walkToGoal(f);
        f.seconds(2.1f);
        // Blitz records seconds instead of moves, so the expected value comes from the stored
        // time, with the same minimum of one second that the record has.
        const int value = c.blitz ? std::max(1, f.prefInt(keys::Time)) : 4;
        EXPECT_EQ(f.prefInt(c.record), value);
        EXPECT_EQ(f.prefInt(c.completed), 1);
        EXPECT_EQ(f.prefInt(c.score), 45);
        EXPECT_EQ(f.prefInt(c.counter), 1);
        EXPECT_EQ(f.prefInt(c.unlocked), 2);
        for (const char* untouched : {"CompletedLevel1", "Record1", "RecordCounter", "Ach1", "Ach4", "Ach6",
                                      "LevelsCompleted", "UnlockedLevel"})
            EXPECT_EQ(f.prefInt(untouched), 0) << untouched;
        EXPECT_TRUE(f.recordPopup->activeSelf());
        const std::string unit = c.blitz ? " s" : "";
        EXPECT_EQ(f.yourRecord->text, std::to_string(value) + unit);
        // With nothing stored, the figure to beat is 50 seconds in Blitz and 10 moves in
        // Chromatic.
        EXPECT_EQ(f.worldRecordText->text, (c.blitz ? "50" : "10") + unit);
    }
}

TEST(WalkerResults, ABlitzRunUnderASecondIsKeptAsOneSecond) {
    // The goal is reached before the level-start sequence lets the clock run.
    WalkerFixture f({.blitz = true});
    walkToGoal(f);
    // Guards the premise: had the clock been running, the 1 could be a measured second rather than
    // the minimum.
    ASSERT_FALSE(f.menu->StartTimer);
    EXPECT_EQ(f.prefInt("TimeRecord1"), 1);
    EXPECT_EQ(f.prefInt("TimeBestMoves1"), 1);
}

TEST(WalkerResults, AfterTheBlitzTimeOutTheCharacterTakesNoTapAndAGoalWinsNothing) {
    WalkerFixture f({.blitz = true});
    f.fadeIn();
    f.paint({1, 2, 4});
    for (int t : {2, 1, 4}) f.step(t);
    // Tap the goal just before the limit: the walk arrives after it.
    for (int i = 0; i < 90 * 60 && f.manager->elapsed() < 79.85f; ++i) f.frames(1);
    ASSERT_FALSE(f.manager->timedOut());
    f.tap(7);
    // The tap takes two frames and this wait 36, about 0.63 s together, which carries the clock
    // from 79.85 past the limit while the character walks.
    f.seconds(0.6f);
    ASSERT_TRUE(f.manager->timedOut());
    EXPECT_FALSE(f.walker->hasReached);
    // Longer than the panel's two-second delay, so a win wrongly granted would have shown by now.
    f.seconds(2.5f);
    EXPECT_EQ(f.prefInt("TimeCompletedLevel1"), 0);
    EXPECT_EQ(f.prefInt("TimeUnlockedLevel"), 0);
    EXPECT_FALSE(f.recordPopup->activeSelf());
    // No more taps either.
    const int moves = f.prefInt(keys::Moves);
    // Tile 4 is blue and borders the goal, so before the time-out this tap would have started a
    // walk.
    f.tap(4);
    f.seconds(0.5f);
    EXPECT_EQ(f.prefInt(keys::Moves), moves);
}

TEST(WalkerResults, ARaceRoundEndsForPlayerOneAndReloads) {
    WalkerFixture f({.hotseat = 1, .prefs = [](PreferenceStore& p) {
                         p.setInt(keys::PlayedFrames, 1);
                         p.setInt("Player1Win1", 1);
                     }});
    Object& rival = f.world->createObject("Player2");
    AudioSource& rivalSteps = rival.addComponent<AudioSource>();
    rivalSteps.playOnAwake = false;
    AutoPlayerMovement& other = rival.addComponent<AutoPlayerMovement>();
    // Must be set before the walk, because the round end reaches the rival through this handle to
    // switch off its movement and its sound.
    f.walker->ap = handleOf(other);
    walkToGoal(f);
    EXPECT_FALSE(other.enabled());
    EXPECT_FALSE(rivalSteps.enabled());
    EXPECT_EQ(f.prefInt(keys::PlayedFrames), 2);
    EXPECT_EQ(f.prefInt("Player1Win2"), 1);
    EXPECT_TRUE(f.frameComplete->activeSelf());
    EXPECT_EQ(f.cups[0]->color, Vec4(1.0f));
    EXPECT_EQ(f.cups[1]->color, Vec4(1.0f));
    // Rounds 1 and 2 are won, so two cups are fully lit and the third is not.
    EXPECT_NE(f.cups[2]->color, Vec4(1.0f));
    EXPECT_EQ(f.prefInt("CompletedLevel1"), 0);
    EXPECT_EQ(f.prefInt(keys::UnlockedLevel), 0);
    f.seconds(2.1f);
    EXPECT_EQ(f.builds, 2);
}

// The kind of play comes from the recipe: a race's walker ends a round with "isHotseat" down.
TEST(WalkerResults, AWalkerGivenTheRaceEndsARoundWithoutTheHotseatKey) {
    WalkerFixture f;
    f.walker->kind = PlayKind::race;
    walkToGoal(f);
    EXPECT_EQ(f.prefInt(keys::PlayedFrames), 1);
    EXPECT_EQ(f.prefInt("Player1Win1"), 1);
    EXPECT_TRUE(f.frameComplete->activeSelf());
    EXPECT_EQ(f.prefInt("CompletedLevel1"), 0);
    EXPECT_EQ(f.prefInt(keys::UnlockedLevel), 0);
}

TEST(WalkerResults, TheLastRaceRoundShowsTheWinnerAtOnce) {
    struct Case {
        int p1, p2;  // rounds already won, as bits of rounds 1..3
        const char* winner;
    };
    // Player 1 also wins round 4, which never counts towards the three rounds.
    const Case cases[] = {{0b011, 0b100, "Player 1"}, {0b001, 0b110, "Player 2"}, {0b000, 0b000, "Player 2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.winner);
        WalkerFixture f({.hotseat = 1, .prefs = [&c](PreferenceStore& p) {
                             p.setInt(keys::PlayedFrames, 3);
                             for (int r = 1; r <= 3; ++r) {
                                 // Bit r - 1 stands for round r: 0b110 gives 0 for round 1 and 1
                                 // for rounds 2 and 3. In the last case neither player has a
                                 // round, and the tie goes to Player 2.
                                 p.setInt(familyKey(families::Player1Win, r), (c.p1 >> (r - 1)) & 1);
                                 p.setInt(familyKey(families::Player2Win, r), (c.p2 >> (r - 1)) & 1);
                             }
                         }});
        walkToGoal(f);
        EXPECT_EQ(f.prefInt(keys::PlayedFrames), 4);
        EXPECT_EQ(f.prefInt("Player1Win4"), 1);
        EXPECT_TRUE(f.gameOver->activeSelf());
        EXPECT_FALSE(f.frameComplete->activeSelf());
        EXPECT_EQ(f.winText->text, c.winner);
        // Outlasts the delay after which an earlier round reloads, so a single build shows that
        // the last round stays on its result.
        f.seconds(2.5f);
        EXPECT_EQ(f.builds, 1);
        EXPECT_EQ(f.prefInt("CompletedLevel1"), 0);
    }
}

}  // namespace
}  // namespace mv::test
