#include <gtest/gtest.h>

#include "core/input.h"

namespace mv::test {
namespace {

TEST(InputLatch, PointerEdgesLastOneFrame) {
    Input in;
    in.pressPointer({10, 20});
    in.latch();
    EXPECT_TRUE(in.pointerDown(0));
    EXPECT_TRUE(in.pointerHeld(0));
    EXPECT_FALSE(in.pointerUp(0));
    in.latch();
    EXPECT_FALSE(in.pointerDown(0));
    EXPECT_TRUE(in.pointerHeld(0));
    in.movePointer({30, 20});
    in.latch();
    // An axis is the pixel distance covered since the last latch times the scale: x went from 10
    // to 30, so 20, while y stayed at 20.
    EXPECT_FLOAT_EQ(in.axis("Mouse X"), 20 * Input::kAxisPerPixel);
    EXPECT_FLOAT_EQ(in.axis("Mouse Y"), 0);
    in.releasePointer();
    in.latch();
    EXPECT_TRUE(in.pointerUp(0));
    EXPECT_FALSE(in.pointerHeld(0));
    in.latch();
    EXPECT_FALSE(in.pointerUp(0));
    EXPECT_FLOAT_EQ(in.axis("Mouse X"), 0);
    EXPECT_EQ(in.axis("Horizontal"), 0);
}

TEST(InputLatch, TheFirstPositionAndANewFingerAreNoMovement) {
    Input in;
    in.movePointer({400, 900});  // the pointer enters the window
    in.latch();
    EXPECT_FLOAT_EQ(in.axis("Mouse X"), 0);
    EXPECT_FLOAT_EQ(in.axis("Mouse Y"), 0);
    in.movePointer({410, 880});
    in.latch();
    // y went from 900 to 880, so the axis keeps the sign of the change in position.
    EXPECT_FLOAT_EQ(in.axis("Mouse Y"), -20 * Input::kAxisPerPixel);

    in.touchDown(1, {50, 60});  // far from the pointer: a new finger, not a jump
    in.latch();
    EXPECT_FLOAT_EQ(in.axis("Mouse X"), 0);
    in.touchMove(1, {55, 60});
    in.latch();
    EXPECT_FLOAT_EQ(in.axis("Mouse X"), 5 * Input::kAxisPerPixel);
}

TEST(InputLatch, MouseActsAsTheFirstFingerWhenThereAreNoTouches) {
    Input in;
    struct Step {
        // Lambdas without captures convert to this plain function pointer, so a row holds one
        // frame's events and what they must yield.
        void (*act)(Input&);
        TouchPhase phase;
        Vec2 delta;
    };
    const Step steps[] = {
        {[](Input& i) {
             i.pressPointer({5, 5});
         },
         TouchPhase::Began,
         {0, 0}},
        {[](Input&) {}, TouchPhase::Stationary, {0, 0}},
        {[](Input& i) {
             // From (5, 5) to (8, 9) is the delta (3, 4) expected below.
             i.movePointer({8, 9});
         },
         TouchPhase::Moved,
         {3, 4}},
        {[](Input& i) { i.releasePointer(); }, TouchPhase::Ended, {0, 0}},
    };
    for (const Step& s : steps) {
        s.act(in);
        in.latch();
        ASSERT_EQ(in.touchCount(), 1);
        EXPECT_EQ(in.touch(0).phase, s.phase);
        EXPECT_EQ(in.touch(0).deltaPosition, s.delta);
        EXPECT_EQ(in.touch(0).fingerId, 0);
    }
    // The ended touch is listed for one frame only, then the list is empty.
    in.latch();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(InputLatch, AClickInsideOneFrameStillBeginsThenEnds) {
    Input in;
    in.pressPointer({1, 1});
    in.releasePointer();
    in.latch();
    EXPECT_TRUE(in.pointerDown(0));
    // Both edges may share a frame, but a touch has just one phase per frame, so its Ended waits
    // for the next latch.
    EXPECT_TRUE(in.pointerUp(0));
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
    in.latch();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
    in.latch();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(InputLatch, RealTouchesDriveThePointer) {
    Input in;
    in.touchDown(7, {100, 200});
    in.touchDown(9, {500, 200});
    in.latch();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_TRUE(in.pointerDown(0));
    // Two fingers landed in the same frame; the pointer takes the place of finger 7, the first one
    // down.
    EXPECT_EQ(in.pointerPosition(), Vec2(100, 200));
    in.touchMove(7, {110, 200});
    in.touchUp(9);
    in.latch();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Moved);
    // A lifted finger stays in the list for the frame of its Ended phase, so index 1 is still
    // valid here.
    EXPECT_EQ(in.touch(1).phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(in.axis("Mouse X"), 10 * Input::kAxisPerPixel);
    in.touchUp(7);
    in.latch();
    EXPECT_TRUE(in.pointerUp(0));
    in.latch();
    EXPECT_EQ(in.touchCount(), 0);
}

// A finger lifted in the frame it went down ends one frame after its Began; until then it is still lifting.
TEST(InputLatch, AFingerIsLiftingUntilItsEndIsLatched) {
    Input in;
    EXPECT_EQ(in.fingerFeed(4), FingerFeed::up);
    in.touchDown(4, {10, 10});
    EXPECT_EQ(in.fingerFeed(4), FingerFeed::down);
    in.touchUp(4);
    EXPECT_EQ(in.fingerFeed(4), FingerFeed::lifting);
    in.latch();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.fingerFeed(4), FingerFeed::lifting);
    in.latch();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.fingerFeed(4), FingerFeed::up);
    EXPECT_EQ(in.fingerFeed(5), FingerFeed::up);
}

TEST(InputLatch, OverUiTestAsksTheHookForPointerAndFinger) {
    Input in;
    in.setOverUiTest([](Vec2 p, int) { return p.y > 1000; });
    in.pressPointer({10, 1100});
    in.latch();
    EXPECT_TRUE(in.isPointerOverUI());
    EXPECT_TRUE(in.isTouchOverUI(0));
    // The mouse stands in as touch 0, which the hook judges by its y of 1100; no touch answers to
    // 3, so the result is false.
    EXPECT_FALSE(in.isTouchOverUI(3));
    in.movePointer({10, 10});
    in.latch();
    EXPECT_FALSE(in.isPointerOverUI());
}

TEST(InputLatch, BackKeyIsOneFrame) {
    Input in;
    in.pressBack();
    in.latch();
    EXPECT_TRUE(in.backPressed());
    in.latch();
    EXPECT_FALSE(in.backPressed());
}

}  // namespace
}  // namespace mv::test
