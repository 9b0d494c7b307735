// The race's two characters and its rounds: who wins a round, what a round's end writes and shows, which
// taps reach which character, and what the board's turn lock and a popup do to them.
#include <gtest/gtest.h>

#include "twoplayer/race_fixture.h"

namespace mv::test {
namespace {

constexpr Vec4 kWhite{1.0f};
constexpr size_t kP1 = 0;
constexpr size_t kP2 = 1;

bool white(const Image* cup) {
    return cup->color == kWhite;
}

TEST(RaceRounds, ThreeRoundsWonByPlayerOneTwoOne) {
    RaceFixture f;
    EXPECT_EQ(f.levelText->text, "1");

    // Round 1: player 1, who then rises; player 2 stays where it stands and walks no more.
    f.winRound(kP1);
    EXPECT_TRUE(f.race->hasReached1());
    EXPECT_FALSE(f.race->hasReached2());
    EXPECT_EQ(f.prefInt(keys::PlayedFrames), 1);
    EXPECT_EQ(f.prefInt("Player1Win1"), 1);
    EXPECT_TRUE(f.frameComplete[kP1]->activeSelf());
    EXPECT_FALSE(f.frameComplete[kP2]->activeSelf());
    EXPECT_TRUE(white(f.cups[kP1][0]));
    EXPECT_FALSE(white(f.cups[kP1][1]));
    EXPECT_FALSE(f.walker[kP2]->enabled());
    const float y1 = f.position(kP1).y;
    const float y2 = f.position(kP2).y;
    f.frames(10);
    EXPECT_NEAR(f.position(kP1).y - y1, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(f.position(kP2).y, y2);
    f.seconds(1.8f);
    EXPECT_EQ(f.builds, 1) << "the next round loads 2 s after the win, not before";
    f.seconds(0.1f);
    EXPECT_EQ(f.builds, 2);

    // Round 2: player 2; the cup of round 1 is white again once the round starts.
    f.frames(3);
    EXPECT_TRUE(white(f.cups[kP1][0]));
    EXPECT_FALSE(white(f.cups[kP2][0]));
    EXPECT_EQ(f.prefInt(keys::CurrentIndex), 3);
    f.winRound(kP2);
    EXPECT_TRUE(f.race->hasReached2());
    EXPECT_EQ(f.prefInt(keys::PlayedFrames), 2);
    EXPECT_EQ(f.prefInt("Player2Win2"), 1);
    EXPECT_EQ(f.prefInt("Player1Win2"), 0);
    EXPECT_TRUE(f.frameComplete[kP2]->activeSelf());
    EXPECT_TRUE(white(f.cups[kP2][1]));
    f.seconds(2.0f);
    EXPECT_EQ(f.builds, 3);

    // Round 3: player 1 wins the race; no reload follows.
    f.frames(3);
    f.winRound(kP1);
    EXPECT_EQ(f.prefInt(keys::PlayedFrames), 3);
    EXPECT_EQ(f.prefInt("Player1Win3"), 1);
    EXPECT_TRUE(f.gameOver->activeSelf());
    EXPECT_EQ(f.winText->text, "Player 1");
    EXPECT_FALSE(f.frameComplete[kP1]->activeSelf());
    const bool cups1[] = {true, false, true};
    const bool cups2[] = {false, true, false};
    for (size_t r = 0; r < 3; ++r) {
        EXPECT_EQ(white(f.cups[kP1][r]), cups1[r]) << "Cup1 " << r + 1;
        EXPECT_EQ(white(f.cups[kP2][r]), cups2[r]) << "Cup2 " << r + 1;
    }
    f.seconds(3.0f);
    EXPECT_EQ(f.builds, 3);
}

TEST(RaceRounds, OnlyAnArrivalOnTheGoalWinsTheRound) {
    RaceFixture f;
    f.walk(kP1, {2, 1, 4});
    // Player 2's ordinary step starts first and ends first, after player 1's goal step has started.
    f.tap(kP2, 2);
    f.tap(kP1, RaceFixture::kGoal);
    f.seconds(0.1f);
    ASSERT_TRUE(f.race->isGameOver);
    f.walkOut(kP2);
    EXPECT_TRUE(f.walker[kP1]->isWalking()) << "player 2 arrives while player 1 still walks";
    EXPECT_EQ(f.tileOf(kP2), 2);
    EXPECT_FALSE(f.race->hasReached2());
    EXPECT_EQ(f.prefInt(keys::PlayedFrames), 0);
    EXPECT_FALSE(f.manager->isOnce);

    f.walkOut(kP1);
    EXPECT_TRUE(f.race->hasReached1());
    EXPECT_TRUE(f.manager->isOnce);
    EXPECT_EQ(f.prefInt("Player1Win1"), 1);
    EXPECT_EQ(f.prefInt("Player2Win1"), 0);
}

TEST(RaceRounds, BothOnTheGoalInOneFrameScoreTheRoundOnceForPlayerOne) {
    RaceFixture f;
    for (int t : {2, 1, 4}) {
        f.tapBoth(t, t);
        f.seconds(0.1f);
        f.walkOut(kP1);
        f.walkOut(kP2);
    }
    f.tapBoth(RaceFixture::kGoal, RaceFixture::kGoal);
    f.seconds(0.1f);
    f.walkOut(kP1);
    f.frames(2);
    EXPECT_TRUE(f.race->hasReached1());
    EXPECT_FALSE(f.race->hasReached2());
    EXPECT_EQ(f.prefInt(keys::PlayedFrames), 1);
    EXPECT_EQ(f.prefInt("Player1Win1"), 1);
    EXPECT_EQ(f.prefInt("Player2Win1"), 0);
    EXPECT_EQ(f.prefInt("Player2Win2"), 0);
}

TEST(RaceRounds, OnceAGoalStepHasStartedNoPlayersTapsCount) {
    RaceFixture f;
    f.walk(kP1, {2, 1, 4});
    f.tap(kP1, RaceFixture::kGoal);
    f.seconds(0.1f);
    ASSERT_TRUE(f.race->isGameOver);
    const int moves = f.prefInt(keys::MPMoves);
    f.tap(kP2, 2);
    f.tap(kP1, 5);
    f.seconds(0.2f);
    EXPECT_EQ(f.prefInt(keys::MPMoves), moves);
    EXPECT_FALSE(f.race->checkTouch2());
    EXPECT_EQ(f.tileOf(kP2), 3);
}

TEST(RaceRounds, AGoalStepDroppedByATurningBoardLeavesTheRoundGoingOn) {
    RaceFixture f;
    f.walk(kP1, {2, 1, 4});
    const int moves = f.prefInt(keys::MPMoves);
    f.manager->turn(kP1);
    f.seconds(0.5f);
    f.tap(kP1, RaceFixture::kGoal);
    f.seconds(0.2f);
    EXPECT_FALSE(f.race->isGameOver);
    EXPECT_FALSE(f.race->checkTouch1());
    EXPECT_EQ(f.prefInt(keys::MPMoves), moves);
    // Player 2's board does not turn: its steps go on, and player 1 may take the goal once the lock ends.
    f.walk(kP2, {2});
    f.seconds(0.5f);
    f.walk(kP1, {RaceFixture::kGoal});
    EXPECT_TRUE(f.race->hasReached1());
}

TEST(RaceTaps, BothPlayersTappingInOneFrameBothStep) {
    RaceFixture f({.isSound = 1});  // the sound switched off: the race clicks all the same
    f.tapBoth(2, 6);
    f.seconds(0.1f);
    EXPECT_TRUE(f.race->checkTouch1());
    EXPECT_TRUE(f.race->checkTouch2());
    EXPECT_EQ(f.prefInt(keys::MPMoves), 2);
    EXPECT_EQ(f.moves->text, "2");
    EXPECT_EQ(f.audio().count(AudioEventKind::OneShot, clip_names::kClick), 2);
    f.walkOut(kP1);
    f.walkOut(kP2);
    EXPECT_EQ(f.tileOf(kP1), 2);
    EXPECT_EQ(f.tileOf(kP2), 6);
}

TEST(RaceTaps, ATapOnTheHalfLineReachesNobody) {
    RaceFixture f;
    // Player 1's camera over the whole screen, right above its tile 2: that tile lies under the line.
    f.camera[kP1]->rect = {0.0f, 0.0f, 1.0f, 1.0f};
    Transform& eye = f.camera[kP1]->transform();
    eye.setPosition(f.top(kP1, 2).transform().position() + Vec3(0.0f, 12.0f, 0.0f));
    eye.setRotation(lookRotation(Vec3(0, -1, 0), Vec3(0, 0, -1)));
    const Vec2 onLine(RaceFixture::kWidth / 2.0f, RaceFixture::kHeight / 2.0f);
    ASSERT_NEAR(f.screenOf(kP1, 2).x, onLine.x, 1.0f);

    f.world->input().touchDown(0, onLine);
    f.frames(1);
    f.world->input().touchUp(0);
    f.seconds(0.2f);
    EXPECT_EQ(f.prefInt(keys::MPMoves), 0);
    EXPECT_FALSE(f.race->checkTouch1());
    EXPECT_FALSE(f.race->checkTouch2());

    // A pixel to the left it is player 1's.
    f.world->input().touchDown(0, onLine - Vec2(1.0f, 0.0f));
    f.frames(1);
    f.world->input().touchUp(0);
    f.seconds(0.2f);
    EXPECT_TRUE(f.race->checkTouch1());
}

TEST(RaceTaps, APopupButtonTakesItsTouchAndTheOtherPlayerStillSteps) {
    RaceFixture f;
    f.popupButton->setActive(true);
    f.tapBoth(2, 2);
    f.seconds(0.2f);
    EXPECT_EQ(f.popupClicks, 1);
    EXPECT_FALSE(f.race->checkTouch1()) << "the tile behind the button was tapped";
    EXPECT_TRUE(f.race->checkTouch2());
    EXPECT_EQ(f.prefInt(keys::MPMoves), 1);
}

TEST(RaceTaps, ASecondTapOnABlockedTileOpensThePlayersPopupHoweverLateAndNeverPauses) {
    struct Case {
        size_t player;
        int gems1, gems2;
        bool conversion;
    };
    const Case cases[] = {
        {kP1, 0, 1, false},
        {kP1, 1, 0, true},
        {kP2, 1, 0, false},
        {kP2, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "player " << c.player + 1 << " gems " << c.gems1 << "/" << c.gems2);
        RaceFixture f({.gems1 = c.gems1, .gems2 = c.gems2, .isSound = 1});
        paintTop(f.board[c.player], {1, 2, 3, 4, 5, 7, 8, 9});  // tile 6 has no blue cube under it
        f.frames(3);
        f.tap(c.player, 6);
        f.seconds(5.0f);
        f.tap(c.player, 6);
        f.seconds(0.2f);
        EXPECT_EQ(f.obstaclePopup[c.player]->activeSelf(), c.conversion);
        EXPECT_EQ(f.crystalPopup[c.player]->activeSelf(), !c.conversion);
        EXPECT_FALSE(f.obstaclePopup[1 - c.player]->activeSelf());
        EXPECT_FALSE(f.crystalPopup[1 - c.player]->activeSelf());
        EXPECT_EQ(f.audio().count(AudioEventKind::OneShot, clip_names::kChime), 1);
        f.seconds(2.0f);
        EXPECT_EQ(f.world->timeScale(), 1.0f);
    }
}

TEST(RaceCameras, TheLosersCameraStopsCirclingAndTheWinnersGoesOn) {
    RaceFixture f;
    f.winRound(kP2);
    EXPECT_FALSE(f.orbits->cameraEnabled(RacePlayer::one));
    EXPECT_TRUE(f.orbits->cameraEnabled(RacePlayer::two));
    std::array<Vec3, 2> before{};
    for (size_t i = 0; i < 2; ++i) before[i] = f.camera[i]->transform().position();
    // Each finger drags across its own wall, beside its board.
    for (size_t i = 0; i < 2; ++i) {
        const Vec4 r = f.camera[i]->pixelRect();
        f.world->input().touchDown(RaceFixture::finger(i), {r.x + r.z * 0.1f, r.y + r.w * 0.9f});
    }
    f.frames(1);
    for (int step = 1; step <= 5; ++step) {
        for (size_t i = 0; i < 2; ++i) {
            const Vec4 r = f.camera[i]->pixelRect();
            f.world->input().touchMove(
                RaceFixture::finger(i),
                {r.x + r.z * 0.1f + 20.0f * static_cast<float>(step), r.y + r.w * 0.9f});
        }
        f.frames(1);
    }
    for (size_t i = 0; i < 2; ++i) f.world->input().touchUp(RaceFixture::finger(i));
    f.frames(1);
    EXPECT_EQ(f.camera[kP1]->transform().position(), before[kP1]);
    EXPECT_GT(distance(f.camera[kP2]->transform().position(), before[kP2]), 0.1f);
}

}  // namespace
}  // namespace mv::test
