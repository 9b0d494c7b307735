// A character's walk frame by frame: a fixed pace, a last frame that lands on the tile centre, and the
// arrival test's tolerance.
#include <gtest/gtest.h>

#include "board/walker_motion.h"

namespace mv {
namespace {

TEST(WalkerMotion, FramesOfMovementUntilTheArrivalAtAFixedPace) {
    struct Case {
        Vec3 from, to;
        float duration;
        int frames;  // of movement before the arrival test holds
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, 20.0f, 20},       {{0, 2, 0}, {0, 2, -1}, 50.0f, 50},
        {{3, 1, 3}, {3.6f, 1, 3.8f}, 20.0f, 20},  // one unit along a diagonal
        {{0, 0, 0}, {0.3f, 0, 0}, 20.0f, 6},     {{0, 0, 0}, {5, 0, 0}, 0.0f, 1},
        {{0, 0, 0}, {5, 0, 0}, -1.0f, 1},        {{1, 1, 1}, {1, 1, 1}, 20.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "duration " << c.duration << " frames " << c.frames);
        Vec3 at = c.from;
        int frames = 0;
        while (!hasArrived(at, c.to) && frames < 1000) {
            const Vec3 next = walkTowards(at, c.to, c.duration);
            if (c.duration > 0.0f) {
                EXPECT_LE(distance(at, next), 1.0f / c.duration + 1e-6f);
            }
            // Always straight towards the end.
            EXPECT_LT(distance(next, c.to), distance(at, c.to));
            at = next;
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
    }
}

TEST(WalkerMotion, AGapShorterThanAFramesPaceLandsOnTheEndItself) {
    const Vec3 end(2.0f, 0.5f, -1.0f);
    EXPECT_EQ(walkTowards(end + Vec3(0.03f, 0, 0), end, 20.0f), end);
    EXPECT_EQ(walkTowards(end + Vec3(0, 0, 0.049f), end, 20.0f), end);
    EXPECT_EQ(walkTowards(end, end, 20.0f), end);
    EXPECT_NE(walkTowards(end + Vec3(0.06f, 0, 0), end, 20.0f), end);
}

TEST(WalkerMotion, ArrivalAllowsAMillionthOfTheEndPointsSize) {
    struct Case {
        Vec3 at, end;
        bool arrived;
    };
    const Case cases[] = {
        {{1, 0, 0}, {1, 0, 0}, true},
        {{1.0000005f, 0, 0}, {1, 0, 0}, true},
        {{1.00001f, 0, 0}, {1, 0, 0}, false},
        {{0.95f, 0, 0}, {1, 0, 0}, false},
        // Far from the origin the allowance grows with the end point.
        {{1000.0005f, 0, 0}, {1000, 0, 0}, true},
        {{1000.01f, 0, 0}, {1000, 0, 0}, false},
        // Near the origin it is a millionth of a unit.
        {{0, 0, 5e-7f}, {0, 0, 0}, true},
        {{0, 0, 2e-6f}, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ' ' << c.at.z << " -> " << c.end.x);
        EXPECT_EQ(hasArrived(c.at, c.end), c.arrived);
    }
}

}  // namespace
}  // namespace mv
