// The character on Level1's board: taps through the input latch, the 0.1 s step start, the walk and its
// arrival, and the moves and tile it keeps.
#include <gtest/gtest.h>

#include "board/walker_fixture.h"
#include "core/clip_names.h"
#include "game/animation_states.h"

namespace mv::test {
namespace {

// The fixture starts with the walker switched off, and fadeIn() is what lets it take taps. Moves
// ends at 1, not 2, so the early tap on tile 2 is dropped for good and not kept until the walker
// comes on.
TEST(WalkerStep, TakesNoTapUntilTheManagerHasFadedItIn) {
    WalkerFixture f;
    f.paint({2, 6});
    EXPECT_FALSE(f.walker->enabled());
    f.tap(2);
    // Five times the tenth of a second a step waits before it starts, so a tap that had been taken
    // would already show in Moves.
    f.seconds(0.5f);
    EXPECT_EQ(f.prefInt(keys::Moves), 0);
    f.fadeIn();
    f.step(2);
    EXPECT_EQ(f.prefInt(keys::Moves), 1);
}

TEST(WalkerStep, ATapOnABlueNeighbourFacesAtOnceStartsAfterATenthAndArrivesOnTheTileCentre) {
    WalkerFixture f;
    f.fadeIn();
    f.paint({2});
    const Vec3 start = f.position();
    const Vec3 target = f.top(2).transform().position();
    f.tap(2);
    // Facing turns at once, towards the tile.
    const Vec3 facing = f.character.root->transform().forward();
    // Only x and z count, because the tile's centre lies at another height than the character.
    // With both vectors of length one, a dot product of 1 means the same direction.
    const Vec3 towards = glm::normalize(Vec3(target.x - start.x, 0, target.z - start.z));
    EXPECT_NEAR(glm::dot(facing, towards), 1.0f, 1e-4f);
    // The tap itself only turns the character. The move count, the new tile and checkTouch change
    // together once the tenth has passed.
    EXPECT_EQ(f.prefInt(keys::Moves), 0);
    EXPECT_FALSE(f.walker->checkTouch);

    f.seconds(0.1f);
    EXPECT_EQ(f.prefInt(keys::Moves), 1);
    EXPECT_EQ(f.moves->text, "1");
    EXPECT_EQ(f.index(), 2);
    EXPECT_TRUE(f.walker->checkTouch);
    EXPECT_TRUE(f.character.footsteps->enabled());
    EXPECT_EQ(f.audio().timesPlayed(clip_names::kClick), 1);

    // 0.05 a frame over one unit: twenty frames of movement, the arrival in the frame after.
    int frames = 0;
    // checkTouch stays set for the length of the walk and drops on arrival, so it ends the loop.
    // The limit of 100 frames keeps a walk that does not arrive from hanging the test.
    while (f.walker->checkTouch && frames < 100) {
        const Vec3 before = f.position();
        f.frames(1);
        ++frames;
        // Asked again after the frame, because in the arrival frame the figure is already back in
        // idle. That state is checked below the loop.
        if (f.walker->checkTouch) {
            EXPECT_LE(distance(before, f.position()), 0.05f + 1e-5f);
            EXPECT_EQ(f.character.figure->getComponent<Animator>()->currentState(), states::walk);
        }
    }
    EXPECT_LE(frames, 22);
    EXPECT_GE(frames, 19);
    // The character keeps the height it started at and takes only x and z from the tile.
    EXPECT_NEAR(distance(f.position(), Vec3(target.x, start.y, target.z)), 0.0f, 1e-5f);
    EXPECT_EQ(f.character.figure->getComponent<Animator>()->currentState(), states::idle);
    EXPECT_FALSE(f.character.footsteps->enabled());
}

TEST(WalkerStep, TheWalkStateIsNotRestartedByAskingForItEveryFrame) {
    WalkerFixture f;
    f.fadeIn();
    f.paint({2});
    f.tap(2);
    f.seconds(0.1f);
    // Three frames and then five stay well inside a walk of about twenty, so both readings fall in
    // the same walk. Were the state restarted each frame, its time would stay near zero and the
    // second reading would not be the greater one.
    f.frames(3);
    Animator& figure = *f.character.figure->getComponent<Animator>();
    const float early = figure.stateTime();
    f.frames(5);
    EXPECT_EQ(figure.currentState(), states::walk);
    EXPECT_GT(figure.stateTime(), early);
}

TEST(WalkerStep, CurrentIndexFollowsEveryStepAndMovesCountOneEach) {
    WalkerFixture f;
    f.fadeIn();
    f.paint({1, 2, 4, 5});
    // Starting on tile 3, each tile touches the one before it by a side: 2 and 1 along the first
    // row, 4 below 1, then 5 beside 4.
    const int path[] = {2, 1, 4, 5};
    int count = 0;
    for (int t : path) {
        f.step(t);
        ++count;
        EXPECT_EQ(f.index(), t);
        EXPECT_EQ(f.prefInt(keys::Moves), count);
        const Vec3 centre = f.top(t).transform().position();
        EXPECT_NEAR(f.position().x, centre.x, 1e-4f);
        EXPECT_NEAR(f.position().z, centre.z, 1e-4f);
    }
}

TEST(WalkerStep, TilesThatAreNotWalkableNeighboursDoNothing) {
    struct Case {
        const char* what;
        int tile;
    };
    // From tile 3: 5 is diagonal, 1 two along the row, 4 the next row's start, 9 far away.
    const Case cases[] = {{"diagonal", 5}, {"two along", 1}, {"next row", 4}, {"far", 9}, {"itself", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WalkerFixture f;
        f.fadeIn();
        // The four other tiles tapped are blue, so it is their place that refuses them and not
        // their colour. Tile 4 is the telling one: its number is next to 3, but it lies at the far
        // end of the next row.
        f.paint({1, 2, 4, 5, 6, 8, 9});
        f.tap(c.tile);
        // Long enough for the tenth before a step and the whole walk of about a third of a second,
        // so a wrongly accepted tap would have finished and been counted.
        f.seconds(0.7f);
        EXPECT_EQ(f.prefInt(keys::Moves), 0);
        EXPECT_EQ(f.index(), 3);
        EXPECT_FALSE(f.walker->checkTouch);
    }
}

TEST(WalkerStep, AStepIsDroppedWhenAPlaneTurnsAtItsStart) {
    struct Case {
        float lockAfter;  // seconds after the tap the turn lock is set; below 0 never
        bool walks;
    };
    const Case cases[] = {{-1.0f, true}, {0.0f, false}, {0.05f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lockAfter);
        WalkerFixture f;
        f.fadeIn();
        f.paint({2});
        const Quat before = f.character.root->transform().rotation();
        f.press(2);
        if (c.lockAfter >= 0.0f) {
            f.seconds(c.lockAfter);
            f.manager->board.swipe.canMove = true;
        }
        f.release();
        f.seconds(0.15f);
        f.manager->board.swipe.canMove = false;
        f.walkOut();
        EXPECT_EQ(f.prefInt(keys::Moves), c.walks ? 1 : 0);
        EXPECT_EQ(f.index(), c.walks ? 2 : 3);
        // The character has turned to the tile either way.
        EXPECT_GT(angleBetween(before, f.character.root->transform().rotation()), 1.0f);
    }
}

TEST(WalkerStep, APressThatBecomesASwipeTurnsAPlaneAndDoesNotWalk) {
    WalkerFixture f;
    f.fadeIn();
    f.paint({2});
    // A drag along the middle column from tile 2: the plane turns within the tenth of a second.
    f.press(2);
    f.world->input().movePointer(f.screenOf(f.top(8)));
    f.frames(1);
    f.release();
    ASSERT_TRUE(f.manager->board.swipe.canMove);
    f.seconds(1.0f);
    f.walkOut();
    EXPECT_EQ(f.index(), 3);
    EXPECT_EQ(f.prefInt(keys::Moves), 1);  // the turn's move only
}

TEST(WalkerStep, AQuickDoubleTapCountsOneMoveForOneWalk) {
    WalkerFixture f;
    f.fadeIn();
    // Tiles 2 and 6 are both blue neighbours of tile 3, so either tap alone would be a step. The
    // first one wins, and the kept tile and the character's position must agree on it.
    f.paint({2, 6});
    f.tap(2);
    f.tap(6);  // within the tenth before the first step starts
    f.seconds(0.2f);
    f.walkOut();
    EXPECT_EQ(f.prefInt(keys::Moves), 1);
    EXPECT_EQ(f.index(), 2);
    const Vec3 centre = f.top(2).transform().position();
    EXPECT_NEAR(f.position().x, centre.x, 1e-4f);
    EXPECT_NEAR(f.position().z, centre.z, 1e-4f);
}

TEST(WalkerStep, TapsDuringAWalkAreIgnored) {
    WalkerFixture f;
    f.fadeIn();
    f.paint({1, 2, 5});
    f.tap(2);
    f.seconds(0.15f);
    ASSERT_TRUE(f.walker->checkTouch);
    // Tile 1 is a neighbour of tile 2, where the walk ends. A tap that was remembered would become
    // a proper step after the arrival, which is why the test waits and walks out a second time.
    f.tap(1);
    f.walkOut();
    f.seconds(0.3f);
    f.walkOut();
    EXPECT_EQ(f.prefInt(keys::Moves), 1);
    EXPECT_EQ(f.index(), 2);
}

TEST(WalkerStep, TapsAreIgnoredWhileADialogIsOpen) {
    WalkerFixture f;
    f.fadeIn();
    f.paint({2});
    f.menu->islevelUIOpen = true;
    f.tap(2);
    f.seconds(0.5f);
    EXPECT_EQ(f.prefInt(keys::Moves), 0);
}

TEST(WalkerStep, ColourModeHidesTheStandWhileWalking) {
    WalkerFixture f({.chromatic = true});
    f.fadeIn();
    f.paint({2});
    EXPECT_TRUE(f.character.base->activeSelf());
    f.tap(2);
    f.seconds(0.1f);
    f.frames(2);
    EXPECT_FALSE(f.character.base->activeSelf());
    f.walkOut();
    EXPECT_TRUE(f.character.base->activeSelf());
}

// The walker asks the board it was given, whatever "Levels" holds: a board with its manager walks, one
// without a manager or whose manager has no such board never does.
TEST(WalkerStep, StepsAskTheBoardTheyWereGivenWhateverTheLevel) {
    enum class Link { given, none, otherBoard };
    struct Case {
        int levels;
        Link link;
        bool walks;
    };
    const Case cases[] = {{1, Link::given, true},  {8, Link::given, true},      {17, Link::given, true},
                          {26, Link::given, true}, {35, Link::given, true},     {1, Link::none, false},
                          {34, Link::none, false}, {1, Link::otherBoard, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.levels << " link " << static_cast<int>(c.link));
        WalkerFixture f;
        f.fadeIn();
        // Past the manager's entry, which keeps a level of its own scene.
        f.world->prefs().setInt(keys::Levels, c.levels);
        if (c.link == Link::none) f.walker->board.manager = {};
        if (c.link == Link::otherBoard) f.walker->board.play = 1;
        f.paint({2});
        f.step(2);
        EXPECT_EQ(f.prefInt(keys::Moves), c.walks ? 1 : 0);
        EXPECT_EQ(f.index(), c.walks ? 2 : 3);
    }
}

TEST(WalkerStep, EnablingReadsTheLevelForTheGoalTileAndCaption) {
    struct Case {
        int levels, goal;
    };
    // The goal changes at the same levels as the manager slots: 7, then 13 from level 8, 21 from
    // 17 and 31 from 26. Level 35 falls back to 7. CurrentLevel stays at 1 throughout, so goal and
    // caption must come from Levels.
    const Case cases[] = {{1, 7}, {7, 7}, {8, 13}, {16, 13}, {17, 21}, {25, 21}, {26, 31}, {34, 31}, {35, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        auto world = makeHeadlessWorld();
        world->prefs().setInt(keys::Levels, c.levels);
        world->prefs().setInt(keys::CurrentLevel, 1);
        Object& o = world->createObject("Player");
        Text& caption = world->createObject("Leveltxt").addComponent<Text>();
        AutoPlayerMovement& walker = o.addComponent<AutoPlayerMovement>();
        walker.Leveltxt = handleOf(caption);
        // Switched on again, as the manager does, now that its scene data is in place.
        walker.setEnabled(false);
        walker.setEnabled(true);
        EXPECT_EQ(walker.goalTile(), c.goal);
        EXPECT_EQ(caption.text, "Level " + std::to_string(c.levels));
    }
}

}  // namespace
}  // namespace mv::test
