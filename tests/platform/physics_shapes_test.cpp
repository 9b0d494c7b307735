/*
 * Checks the overlap tests for turned boxes, spheres and flat boxes, without a world, against
 * depths worked out by hand. Small builders turn a centre, angles in degrees and a full size into
 * the half extents and rotation the shapes store. Most tables place a pair 0.01 to either side of
 * the exact touching distance, so a wrong axis or a missing one flips a result. Pairs are also
 * tried with their arguments swapped, since the answer must not depend on order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/collision_box2d.h"
#include "platform/collision_shapes.h"

namespace mv::test {
namespace {

constexpr float kHalfDiagonal = 0.70710678f;  // how far a unit square's corner reaches when turned 45 degrees

// Takes the full size and stores half of it: a default cube at the origin reaches 0.5 along each
// axis.
Obb cube(Vec3 center, Vec3 euler = Vec3(0.0f), Vec3 size = Vec3(1.0f)) {
    return {center, glm::mat3_cast(fromEuler(euler)), size * 0.5f};
}

TEST(CollisionShapes, BoxAgainstBoxMatchesHandComputedDepths) {
    struct Case {
        const char* what;
        Obb a, b;
        bool overlaps;
    };
    // Two diamonds: one turned about z (an edge along z on top), one about x (an edge along x below),
    // stacked on y. Only the cross of those edges, the y axis, can part them.
    const float stack = 2.0f * kHalfDiagonal;
    // Touching is not overlapping, and neither is a depth within the slop: 0.0005 counts, 0.00005
    // does not. The thin tile spans y = 0.45 to 0.55, so it sinks 0.05 into its own cube, but its
    // side ends at x = 0.45, short of the next cube's face at 0.5.
    const Case cases[] = {
        {"faces touch", cube({0, 0, 0}), cube({1, 0, 0}), false},
        {"deeper than the slop", cube({0, 0, 0}), cube({0.9995f, 0, 0}), true},
        {"within the slop", cube({0, 0, 0}), cube({0.99995f, 0, 0}), false},
        {"corner into a face", cube({0, 0, 0}, {0, 0, 45}), cube({0.5f + kHalfDiagonal - 0.01f, 0, 0}), true},
        {"corner short of a face", cube({0, 0, 0}, {0, 0, 45}), cube({0.5f + kHalfDiagonal + 0.01f, 0, 0}),
         false},
        {"edges cross", cube({0, 0, 0}, {0, 0, 45}), cube({0, stack - 0.01f, 0}, {45, 0, 0}), true},
        {"edges pass", cube({0, 0, 0}, {0, 0, 45}), cube({0, stack + 0.01f, 0}, {45, 0, 0}), false},
        {"quarter turns still touch", cube({0, 0, 0}, {90, 0, 0}), cube({0, 0, 1}, {0, 270, 90}), false},
        {"thin tile on its cube", cube({0, 0, 0}), cube({0, 0.5f, 0}, {0, 0, 0}, {0.9f, 0.1f, 0.9f}), true},
        {"thin tile beside the next cube", cube({1, 0, 0}), cube({0, 0.5f, 0}, {0, 0, 0}, {0.9f, 0.1f, 0.9f}),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(overlaps(c.a, c.b), c.overlaps);
        EXPECT_EQ(overlaps(c.b, c.a), c.overlaps);
    }
}

TEST(CollisionShapes, SphereAgainstBoxAndSphereMatchHandComputedDepths) {
    struct Case {
        const char* what;
        Sphere s;
        Obb box;
        bool overlaps;
    };
    // Off a corner the box is nearest at the corner itself: the sphere reaches it at sqrt 3 * a = r.
    const float cornerTouch = 0.5f / std::sqrt(3.0f);
    // The touching offset past the corner is about 0.2887 on each axis. At 0.2787 the corner is
    // 0.483 away, inside the radius of 0.5; at 0.2987 it is 0.517 away, although on each single
    // axis the sphere still reaches past the face.
    const Case cases[] = {
        {"touches a face", {{1.0f, 0, 0}, 0.5f}, cube({0, 0, 0}), false},
        {"into a face", {{0.99f, 0, 0}, 0.5f}, cube({0, 0, 0}), true},
        {"into a corner", {Vec3(0.5f + cornerTouch - 0.01f), 0.5f}, cube({0, 0, 0}), true},
        {"beside a corner though inside its bounds",
         {Vec3(0.5f + cornerTouch + 0.01f), 0.5f},
         cube({0, 0, 0}),
         false},
        {"turned box's edge reaches it",
         {{0.5f + kHalfDiagonal - 0.01f, 0, 0}, 0.5f},
         cube({0, 0, 0}, {0, 45, 0}),
         true},
        {"turned box's edge falls short",
         {{0.5f + kHalfDiagonal + 0.01f, 0, 0}, 0.5f},
         cube({0, 0, 0}, {0, 45, 0}),
         false},
        {"centre inside", {{0.1f, 0.2f, 0}, 0.01f}, cube({0, 0, 0}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(overlaps(c.s, c.box), c.overlaps);
        // The same pair goes through the general Shape form with the box first, so that choosing
        // the test by kind and swapping the arguments are covered too.
        EXPECT_EQ(overlaps(Shape(c.box), Shape(c.s)), c.overlaps);
    }
    EXPECT_FALSE(overlaps(Sphere{{0, 0, 0}, 0.5f}, Sphere{{1, 0, 0}, 0.5f}));
    EXPECT_TRUE(overlaps(Sphere{{0, 0, 0}, 0.5f}, Sphere{{0.99f, 0, 0}, 0.5f}));
}

TEST(CollisionShapes, TurnedBoundsHoldTheWholeBox) {
    const Aabb b = bounds(cube({1, 2, 3}, {0, 45, 0}, {1, 4, 1}));
    EXPECT_NEAR(b.min.x, 1 - kHalfDiagonal, 1e-5f);
    EXPECT_NEAR(b.max.z, 3 + kHalfDiagonal, 1e-5f);
    EXPECT_NEAR(b.max.y, 4, 1e-5f);
}

// The rotation is stored as a unit direction (cos, sin) rather than an angle, and the size is
// halved as in the boxes above.
Box2 square(Vec2 center, float degrees = 0, Vec2 size = Vec2(1.0f)) {
    const float r = glm::radians(degrees);
    return {center, {std::cos(r), std::sin(r)}, size * 0.5f};
}

TEST(CollisionShapes, FlatBoxesMatchHandComputedDepths) {
    struct Case {
        const char* what;
        Box2 a, b;
        bool overlaps;
    };
    // The two diamonds overlap on x and on y, but along the diagonal their centres are (1.4 + 0.1)
    // / sqrt 2 = 1.06 apart and they need 1, so only a turned axis parts them. The bar's centre
    // line crosses the square's top at about x = -0.44.
    const Case cases[] = {
        {"sides touch", square({0, 0}), square({1, 0}), false},
        {"sides overlap", square({0, 0}), square({0.99f, 0}), true},
        {"turned corner reaches", square({0, 0}), square({0.5f + kHalfDiagonal - 0.01f, 0}, 45), true},
        {"turned corner falls short", square({0, 0}), square({0.5f + kHalfDiagonal + 0.01f, 0}, 45), false},
        {"corner to corner, bounds overlap", square({0, 0}, 45), square({1.4f, 0.1f}, 45), false},
        {"long thin bar across", square({0, 0}), square({0, 3}, 80, {7, 0.1f}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(overlaps(c.a, c.b), c.overlaps);
        EXPECT_EQ(overlaps(c.b, c.a), c.overlaps);
    }
}

}  // namespace
}  // namespace mv::test
