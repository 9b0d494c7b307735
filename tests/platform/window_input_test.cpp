// Window events into the input latch: flipped coordinates, high-density scaling, touches.
#include "platform/window_input.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

// Feeds window events to WindowInput and reads the result back from the Input it writes to. Events
// become visible once latch() runs, so each test sends its events, latches, and then asserts.
// Mouse positions arrive in window units and fingers as fractions of the window, both counted from
// the top, while the expected positions are drawable pixels counted from the bottom.
struct Latch {
    Input input;
    // Declared after input because it is built from it, and members are constructed in declaration
    // order.
    WindowInput window{input};
    Latch(ScreenSize drawable = {720, 1280}, ScreenSize windowSize = {720, 1280}) {
        input.setPointerActsAsTouch(false);
        window.setSizes(drawable, windowSize);
    }
};

TEST(WindowInput, MousePointsAreFlippedToABottomLeftOrigin) {
    struct Case {
        ScreenSize drawable, window;
        int x, y;
        Vec2 screen;
    };
    // With equal sizes y becomes 1279 - y, so 200 gives 1079. In the last case the flip comes
    // before the scaling: (1279 - 1279) * 2 is 0, whereas scaling first would give 2559 - 2558 =
    // 1.
    const Case cases[] = {
        {{720, 1280}, {720, 1280}, 0, 0, {0, 1279}},
        {{720, 1280}, {720, 1280}, 719, 1279, {719, 0}},
        {{720, 1280}, {720, 1280}, 100, 200, {100, 1079}},
        {{1440, 2560}, {720, 1280}, 100, 1279, {200, 0}},  // twice as many pixels as window units
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ',' << c.y);
        Latch l(c.drawable, c.window);
        l.window.mouseButton(0, true, c.x, c.y, false);
        l.input.latch();
        EXPECT_TRUE(l.input.pointerDown(0));
        EXPECT_EQ(l.input.pointerPosition(), c.screen);
    }
}

TEST(WindowInput, ButtonsPressAndReleaseAndMotionMoves) {
    Latch l;
    l.window.mouseButton(1, true, 10, 10, false);
    l.input.latch();
    EXPECT_TRUE(l.input.pointerDown(1));
    EXPECT_FALSE(l.input.pointerDown(0));
    l.window.mouseMotion(20, 10, false);
    // The move and the release fall between the same two latches, and both must show after the
    // second one.
    l.window.mouseButton(1, false, 20, 10, false);
    l.input.latch();
    EXPECT_TRUE(l.input.pointerUp(1));
    EXPECT_EQ(l.input.pointerPosition(), Vec2(20, 1269));
}

TEST(WindowInput, MouseEventsMadeUpFromTouchesAreIgnored) {
    Latch l;
    l.window.mouseButton(0, true, 50, 50, true);
    l.window.mouseMotion(60, 60, true);
    l.input.latch();
    EXPECT_FALSE(l.input.pointerDown(0));
    // Had the events counted, the position would be (60, 1219).
    EXPECT_EQ(l.input.pointerPosition(), Vec2(0));
}

TEST(WindowInput, TouchesUseSmallFingerIdsThatAreReused) {
    Latch l;
    // Fractions scale by the full size, without the mouse's minus one: x is 0.25 * 720 = 180 and y
    // is (1 - 0.25) * 1280 = 960.
    l.window.finger(FingerAction::down, 9001, 0.25f, 0.25f);
    l.window.finger(FingerAction::down, 42, 0.5f, 1.0f);
    l.input.latch();
    ASSERT_EQ(l.input.touchCount(), 2);
    EXPECT_EQ(l.input.touch(0).fingerId, 0);
    EXPECT_EQ(l.input.touch(0).position, Vec2(180, 960));
    EXPECT_EQ(l.input.touch(1).fingerId, 1);
    EXPECT_EQ(l.input.touch(1).position, Vec2(360, 0));

    l.window.finger(FingerAction::up, 9001, 0.25f, 0.25f);
    l.window.finger(FingerAction::move, 7, 0.1f, 0.1f);  // a finger never seen going down
    l.input.latch();
    l.window.finger(FingerAction::down, 77, 0.0f, 0.0f);
    l.input.latch();
    // Without this flag the loop would pass when no touch had id 0.
    bool sawReusedId = false;
    for (const Touch& t : l.input.touches())
        if (t.fingerId == 0) {
            sawReusedId = true;
            EXPECT_EQ(t.phase, TouchPhase::Began);
            EXPECT_EQ(t.position, Vec2(0, 1280));
        }
    EXPECT_TRUE(sawReusedId);
}

TEST(WindowInput, EscapeIsTheBackKey) {
    Latch l;
    l.window.back();
    l.input.latch();
    EXPECT_TRUE(l.input.backPressed());
    // A latch with no new event clears the press, so it lasts for one latch.
    l.input.latch();
    EXPECT_FALSE(l.input.backPressed());
}

}  // namespace
}  // namespace mv
