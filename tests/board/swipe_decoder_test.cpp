// The swipe decoder of a level manager on Level1's board, through the input latch.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/board_fixture.h"

namespace mv::test {
namespace {

// Every top tile locks planes 4 and 7 (5 and 8 in the file).
std::string lockingLayout(int tiles) {
    // All tiles carry the same values, so the locks are the same wherever the character stands.
    std::string text = "<levels>";
    for (int t = 1; t <= tiles; ++t)
        text += "<pos><name>" + std::to_string(t) +
                "</name><object name=\"val1\">5</object><object name=\"val2\">8</object>"
                "<object name=\"val3\">1</object><object name=\"val4\">2</object></pos>";
    return text + "</levels>";
}

// Genius by default. Tests that are not about locked planes pass true, because Chromatic refuses
// none.
struct Decoder : BoardFixture {
    explicit Decoder(bool colorMode = false) : BoardFixture(3, colorMode) {}

    int movesCount() const { return world->prefs().getInt(keys::Moves); }
    int beeps() { return audio().timesPlayed(clip_names::kBeep); }
    int swipes() { return audio().timesPlayed(clip_names::kSwipe); }
    // Planes that took cubes since the board was built.
    std::vector<int> turned() const {
        // Planes come out in ascending order and once each, which lets tests compare with
        // ElementsAre directly. The tests settle() first so that a turn has run.
        std::vector<int> out;
        for (int p = 0; p < 9; ++p)
            if (board.planes[static_cast<size_t>(p)]->getComponent<BoxCubeAnim>()->accumulatedAngle() != 0)
                out.push_back(p);
        return out;
    }
    // Top, Left and Back in one view.
    void obliqueView() {
        // Rotation looks back along the same offset that places the eye, which keeps the board in
        // the middle of the view. Change both vectors together.
        camera->transform().setPosition(center() + Vec3(-9, 9, 9));
        camera->transform().setRotation(lookRotation(-Vec3(-9, 9, 9)));
    }
};

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(SwipeDecoderTest, AnAcceptedTurnCountsLocksPlaysAndTurns) {
    Decoder d;
    d.drag(Face::Top, 4, 6);
    EXPECT_EQ(d.movesCount(), 1);
    EXPECT_EQ(d.moves->text, "1");
    EXPECT_TRUE(d.manager->swipe.canMove);
    EXPECT_EQ(d.swipes(), 1);
    EXPECT_EQ(d.manager->swipe.Obstacle.get(), &d.tile(Face::Top, 4));
    d.settle();
    EXPECT_FALSE(d.manager->swipe.canMove);
    EXPECT_THAT(d.turned(), ElementsAre(4));
    EXPECT_EQ(d.device().vibrations(), 0);
}

// IsSound set to 1 silences the swipe sound, while the turn itself is still counted.
TEST(SwipeDecoderTest, TheSwipeSoundFollowsTheSoundSwitch) {
    Decoder d;
    d.world->prefs().setInt(keys::IsSound, 1);
    d.drag(Face::Top, 4, 6);
    EXPECT_EQ(d.movesCount(), 1);
    EXPECT_EQ(d.swipes(), 0);
}

TEST(SwipeDecoderTest, LockedPlanesAreRefusedOutsideChromatic) {
    struct Case {
        bool colorMode;
        Face face;
        int from, to;
        bool turns;
    };
    // Top 4->6 is plane 4 and Back 4->6 is plane 7, both locked by the layout. Left 7->9 is plane
    // 6, which the layout does not name: it is refused as the bottom layer. Top 2->8 is plane 1,
    // free in both modes.
    const Case cases[] = {
        {false, Face::Top, 4, 6, false},  {false, Face::Top, 2, 8, true}, {true, Face::Top, 4, 6, true},
        {false, Face::Left, 7, 9, false}, {true, Face::Left, 7, 9, true}, {false, Face::Back, 4, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.colorMode ? "Chromatic " : "Genius ") << faceTag(c.face) << ' '
                                        << c.from << "->" << c.to);
        Decoder d(c.colorMode);
        d.manager->decoder.shared.LevelData = lockingLayout(9);
        d.view(c.face);
        d.drag(c.face, c.from, c.to);
        runFrames(*d.world, 2);
        EXPECT_EQ(d.movesCount(), c.turns ? 1 : 0);
        EXPECT_EQ(d.device().vibrations(), c.turns ? 0 : 1);
        EXPECT_EQ(d.beeps(), c.turns ? 0 : 1);
        EXPECT_EQ(d.notice->object().activeSelf(), !c.turns);
        // The animation state is checked only after a refusal, since the notice stays inactive
        // when the plane turns.
        if (!c.turns) {
            EXPECT_EQ(d.notice->currentState(), states::IncorrectSwipeAnim);
        }
        d.settle();
        EXPECT_EQ(d.turned().size(), c.turns ? 1u : 0u);
    }
}

// The press alone closes the notice; no drag or release has to follow.
TEST(SwipeDecoderTest, TheNextPressClosesTheRefusalNotice) {
    Decoder d;
    d.view(Face::Left);
    d.drag(Face::Left, 7, 9);
    runFrames(*d.world, 2);
    ASSERT_EQ(d.notice->currentState(), states::IncorrectSwipeAnim);
    d.press(Face::Left, 1);
    EXPECT_EQ(d.notice->currentState(), states::IncorrectSwipeAnimRev);
}

// The start stays on tile 1 while the finger wanders. 1->5 shares no line and leaves the swipe
// open, then 1->2 is row 0, plane 5. Had tile 5 become the start, 5->2 would have turned plane 1
// instead. Going on to tile 3 adds nothing, as one press gives at most one turn.
TEST(SwipeDecoderTest, ADiagonalWaitsAndTheLineLaterTurnsOnce) {
    Decoder d(true);
    d.press(Face::Top, 1);
    d.moveTo(Face::Top, 5);
    EXPECT_EQ(d.movesCount(), 0);
    EXPECT_TRUE(d.manager->swipe.isSwipe);
    d.moveTo(Face::Top, 2);
    EXPECT_EQ(d.movesCount(), 1);
    d.moveTo(Face::Top, 3);
    d.release();
    d.settle();
    EXPECT_EQ(d.movesCount(), 1);
    EXPECT_THAT(d.turned(), ElementsAre(5));
}

// Tile numbers alone would mislead: 1->3 is a row on either face, but the press was on Top. The
// second move, 3->1 within Left, would be a line too if the first tile met on Left became a new
// start.
TEST(SwipeDecoderTest, ADragOntoAnotherFaceDoesNothing) {
    Decoder d(true);
    d.obliqueView();
    d.press(Face::Top, 1);
    d.moveTo(Face::Left, 3);
    d.moveTo(Face::Left, 1);
    d.release();
    d.settle();
    EXPECT_EQ(d.movesCount(), 0);
    EXPECT_THAT(d.turned(), IsEmpty());
}

// Feedback comes at about 0, 0.5, 1 and 1.5 s; a fifth would be due at 2 s, where the test stops.
TEST(SwipeDecoderTest, HoldingARefusedLineRepeatsTheFeedbackTwiceASecond) {
    Decoder d;
    d.view(Face::Left);
    d.press(Face::Left, 7);
    d.moveTo(Face::Left, 9);
    runFrames(*d.world, 119);  // two seconds of holding
    EXPECT_EQ(d.device().vibrations(), 4);
    EXPECT_EQ(d.beeps(), 4);
    EXPECT_EQ(d.movesCount(), 0);
}

// A press made under the lock is never recorded. The later move to tile 4 would make 1->4, column
// 0 on plane 2, if it had been; only plane 5 from the first drag has turned.
TEST(SwipeDecoderTest, ASwipeDuringTheTurnLockIsLostEvenAfterTheLockEnds) {
    Decoder d(true);
    d.drag(Face::Top, 1, 3);
    runFrames(*d.world, 21);  // 0.4 s after the turn
    // The rest proves nothing unless the lock still holds at this point.
    ASSERT_TRUE(d.manager->swipe.canMove);
    d.press(Face::Top, 1);
    d.moveTo(Face::Top, 7);
    runFrames(*d.world, 30);  // the lock is long over, the finger still down
    d.moveTo(Face::Top, 4);
    d.release();
    d.settle();
    EXPECT_EQ(d.movesCount(), 1);
    EXPECT_THAT(d.turned(), ElementsAre(5));
}

TEST(SwipeDecoderTest, EveryAcceptedTurnCountsInChromaticToo) {
    Decoder d(true);
    // The three drags take planes 5, 0 and 1. Each must settle before the next, or the lock would
    // swallow it.
    for (auto [a, b] : {std::pair{1, 3}, std::pair{3, 9}, std::pair{8, 2}}) {
        d.drag(Face::Top, a, b);
        d.settle();
    }
    EXPECT_EQ(d.movesCount(), 3);
    EXPECT_EQ(d.moves->text, "3");
}

// A release lost behind a closed gate leaves the old press set; the next press still decides the face.
TEST(SwipeDecoderTest, ANewPressOnAnotherFaceReplacesAStalePress) {
    Decoder d(true);
    d.obliqueView();
    d.press(Face::Top, 1);
    d.manager->swipe.canMove = true;  // a gate closes: the release is not seen
    d.release();
    // Opening the gate again leaves the Top press in place. If it still decided the face, the drag
    // along Left's row 0 would match no line; plane 8 shows that the new press took over.
    d.manager->swipe.canMove = false;
    d.press(Face::Left, 1);
    d.moveTo(Face::Left, 3);
    d.release();
    d.settle();
    EXPECT_EQ(d.movesCount(), 1);
    EXPECT_THAT(d.turned(), ElementsAre(8));
}

// Chromatic ignores locks, yet the decoder still needs the tile's values: this same drag turns
// plane 5 when the layout has them.
TEST(SwipeDecoderTest, WithoutLayoutValuesNoSwipeIsDecoded) {
    for (const char* layout : {"", "<levels></levels>", "<levels><pos><name>1</name></pos></levels>"}) {
        SCOPED_TRACE(layout);
        Decoder d(true);
        d.manager->decoder.shared.LevelData = layout;
        d.drag(Face::Top, 1, 3);
        d.settle();
        EXPECT_EQ(d.movesCount(), 0);
        EXPECT_THAT(d.turned(), IsEmpty());
    }
}

TEST(SwipeDecoderTest, TheLayoutFollowsTheCharactersTile) {
    Decoder d;
    d.drag(Face::Top, 4, 6);  // the character on tile 3: row 1 is free
    d.settle();
    EXPECT_EQ(d.movesCount(), 1);
    // The tile is read again for the next swipe, with no rebuild of the board. Tile 5 locks planes
    // 4 and 1, its own row and column, so 6->4 along row 1 is now refused and the count stays at
    // 1.
    d.world->prefs().setInt(keys::CurrentIndex, 5);
    d.drag(Face::Top, 6, 4);  // now the character's row
    d.settle();
    EXPECT_EQ(d.movesCount(), 1);
    EXPECT_EQ(d.manager->swipe.val1, 4);
    EXPECT_EQ(d.manager->swipe.val2, 1);
}

}  // namespace
}  // namespace mv::test
