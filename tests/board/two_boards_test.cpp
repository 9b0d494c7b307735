// One component holding two boards' swipe decoding and two cameras' orbits: each board turns from its own
// finger through its own camera, and each camera orbits from its own finger, in the same frames.
#include <gtest/gtest.h>

#include "board/two_board_fixture.h"

namespace mv::test {
namespace {

TEST(TwoBoards, EachFingerTurnsItsOwnBoardInTheSameFrame) {
    TwoBoardFixture f;
    f.dragBoth(Face::Top, 4, 6);  // row 1 of the top face: plane 4
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(testing::Message() << "board " << i + 1);
        EXPECT_TRUE(f.host->boards[i].canMove);
        EXPECT_EQ(f.host->boards[i].index1, 4);
        EXPECT_EQ(f.host->boards[i].index2, 6);
    }
    // One counter for both boards; each board keeps the top tile pressed on it, so one player's Yes
    // converts a cube on that player's board only.
    EXPECT_EQ(f.world->prefs().getInt(keys::MPMoves), 2);
    EXPECT_EQ(f.world->prefs().getInt(keys::Moves), 0);
    EXPECT_EQ(f.moves->text, "2");
    EXPECT_EQ(f.host->boards[0].Obstacle.get(), &f.tile(0, Face::Top, 4));
    EXPECT_EQ(f.host->boards[1].Obstacle.get(), &f.tile(1, Face::Top, 4));

    // Each board keeps its own lock.
    runFrames(*f.world, 45);  // 0.75 s after the turn
    EXPECT_FALSE(f.host->boards[0].canMove);
    EXPECT_TRUE(f.host->boards[1].canMove);
    runFrames(*f.world, 30);
    EXPECT_FALSE(f.host->boards[1].canMove);
    for (size_t i = 0; i < 2; ++i)
        for (int p = 0; p < 9; ++p) {
            SCOPED_TRACE(testing::Message() << "board " << i + 1 << " plane " << p);
            EXPECT_EQ(f.turnOf(i, p) != 0.0f, p == 4);
        }
    EXPECT_EQ(f.device().vibrations(), 0);
}

// Board 2 reads its character's tile under its own key: on tile 5 row 1 is locked there, not on board 1.
TEST(TwoBoards, EachBoardReadsItsOwnTileAndShowsItsOwnRefusal) {
    TwoBoardFixture f;
    f.world->prefs().setInt(keys::MPCurrentIndex, 5);
    f.dragBoth(Face::Top, 6, 4);
    runFrames(*f.world, 2);
    EXPECT_EQ(f.world->prefs().getInt(keys::MPMoves), 1);
    EXPECT_TRUE(f.host->boards[0].canMove);
    EXPECT_FALSE(f.host->boards[1].canMove);
    EXPECT_EQ(f.host->boards[1].val1, 4);
    EXPECT_EQ(f.device().vibrations(), 1);
    EXPECT_FALSE(f.notice[0]->object().activeSelf());
    EXPECT_TRUE(f.notice[1]->object().activeSelf());
    EXPECT_EQ(f.notice[1]->currentState(), states::IncorrectSwipeAnim);
    runFrames(*f.world, 60);
    EXPECT_NE(f.turnOf(0, 4), 0.0f);
    EXPECT_EQ(f.turnOf(1, 4), 0.0f);
}

// The refusal guard is shared: refusals on both boards in one frame give one feedback, on the first board.
TEST(TwoBoards, RefusalsOnBothBoardsAtOnceGiveOneFeedback) {
    TwoBoardFixture f;
    f.dragBoth(Face::Back, 7, 9);  // the bottom layer, refused outside colour mode
    runFrames(*f.world, 2);
    EXPECT_EQ(f.world->prefs().getInt(keys::MPMoves), 0);
    EXPECT_EQ(f.device().vibrations(), 1);
    EXPECT_TRUE(f.notice[0]->object().activeSelf());
    EXPECT_FALSE(f.notice[1]->object().activeSelf());
}

TEST(TwoBoards, EachFingerOrbitsItsOwnCameraInTheSameFrame) {
    TwoBoardFixture f;
    std::array<float, 2> yaw{}, pitch{}, radius{};
    for (size_t i = 0; i < 2; ++i) {
        yaw[i] = f.host->views[i].x;
        pitch[i] = f.host->views[i].y;
        radius[i] = distance(f.camera[i]->transform().position(), f.center(i));
        f.world->input().touchDown(TwoBoardFixture::finger(i), f.besideBoard(i));
    }
    runFrames(*f.world, 1);
    ASSERT_TRUE(f.host->views[0].isMoving);
    ASSERT_TRUE(f.host->views[1].isMoving);
    // Both fingers 10 pixels right and 10 up, over the same two frames.
    for (int step = 1; step <= 2; ++step) {
        for (size_t i = 0; i < 2; ++i)
            f.world->input().touchMove(TwoBoardFixture::finger(i),
                                       f.besideBoard(i) + Vec2(5.0f, 5.0f) * static_cast<float>(step));
        runFrames(*f.world, 1);
    }
    EXPECT_NEAR(f.host->views[0].x - yaw[0], 20.0f, 1e-3f);
    EXPECT_NEAR(f.host->views[0].y - pitch[0], -10.0f, 1e-3f);
    EXPECT_NEAR(f.host->views[1].x - yaw[1], -20.0f, 1e-3f);
    EXPECT_NEAR(f.host->views[1].y - pitch[1], 10.0f, 1e-3f);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(testing::Message() << "camera " << i + 1);
        const Transform& eye = f.camera[i]->transform();
        EXPECT_NEAR(distance(eye.position(), f.center(i)), radius[i], 1e-3f);
        EXPECT_GT(glm::dot(eye.forward(), glm::normalize(f.center(i) - eye.position())), 0.9999f);
    }
    // The second camera is rolled over: its up points the other way from the unrolled view's.
    const Quat unrolled = fromEuler(Vec3(f.host->views[1].y, f.host->views[1].x, 0.0f));
    EXPECT_LT(glm::dot(f.camera[1]->transform().up(), unrolled * Vec3(0, 1, 0)), -0.9999f);

    for (size_t i = 0; i < 2; ++i) f.world->input().touchUp(TwoBoardFixture::finger(i));
    runFrames(*f.world, 1);
    EXPECT_FALSE(f.host->views[0].isMoving);
    EXPECT_FALSE(f.host->views[1].isMoving);
    EXPECT_EQ(f.world->prefs().getInt(keys::MPMoves), 0);  // orbit drags turn no plane
}

// A press beside one board starts no drag on the other camera, and a press on a board orbits nothing.
TEST(TwoBoards, APressOrbitsOnlyTheCameraWhoseWallItMeets) {
    TwoBoardFixture f;
    f.world->input().touchDown(0, f.screenOf(0, f.tile(0, Face::Top, 5)));
    f.world->input().touchDown(1, f.besideBoard(1));
    runFrames(*f.world, 1);
    EXPECT_FALSE(f.host->views[0].isMoving);
    EXPECT_TRUE(f.host->views[1].isMoving);
    EXPECT_TRUE(f.host->boards[0].isSwipe);
    EXPECT_FALSE(f.host->boards[1].isSwipe);
}

// A board follows the finger that pressed it by its id: an earlier finger lifting shifts it in the touch
// list, and another finger going down on the same half neither arms nor ends its swipe.
TEST(TwoBoards, EachBoardFollowsTheFingerThatPressedItWhereverItSitsInTheList) {
    TwoBoardFixture f;
    Input& input = f.world->input();
    input.touchDown(5, f.besideBoard(0));
    runFrames(*f.world, 1);
    input.touchDown(6, f.screenOf(1, f.tile(1, Face::Top, 4)));
    runFrames(*f.world, 1);
    ASSERT_TRUE(f.host->boards[1].isSwipe);
    // The left finger lifts and a third goes down beside board 2: finger 6 is first in the list now.
    input.touchUp(5);
    input.touchDown(7, f.besideBoard(1));
    runFrames(*f.world, 1);
    input.touchUp(7);
    input.touchMove(6, f.screenOf(1, f.tile(1, Face::Top, 6)));
    runFrames(*f.world, 1);
    EXPECT_TRUE(f.host->boards[1].canMove);
    EXPECT_EQ(f.world->prefs().getInt(keys::MPMoves), 1);
    EXPECT_FALSE(f.host->boards[0].isSwipe);
    // Lifted during its board's lock of a second: the board is free again once the lock ends.
    input.touchUp(6);
    runFrames(*f.world, 75);
    EXPECT_NE(f.turnOf(1, 4), 0.0f);
    EXPECT_EQ(f.turnOf(0, 4), 0.0f);
    EXPECT_FALSE(f.host->boards[0].finger);
    EXPECT_FALSE(f.host->boards[1].finger);
}

}  // namespace
}  // namespace mv::test
