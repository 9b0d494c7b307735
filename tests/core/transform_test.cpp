/*
 * Checks the rotation functions, the transform tree, object handles and the seeded random
 * generator. The rotation tests come first because the tree tests build on fromEuler and
 * rotateTowards to turn parents while children are moved between them. Angles are in degrees
 * throughout.
 */
#include <gtest/gtest.h>

#include "core/world.h"
#include "platform/headless.h"

namespace mv::test {
namespace {

void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Compares by angle because a quaternion and its negative describe the same turn, which a
// comparison of components would call different.
bool sameRotation(Quat a, Quat b) { return angleBetween(a, b) < 1e-2f; }

TEST(Euler, ComposesZThenXThenY) {
    // Turning about z first, then x, then y: check where the axes land.
    const Quat q = fromEuler({90, 90, 0});
    expectNear(q * Vec3(0, 0, 1), Vec3(0, -1, 0));  // x turn takes +z to -y, the y turn leaves it
    const Quat r = fromEuler({0, 90, 90});
    expectNear(r * Vec3(1, 0, 0), Vec3(0, 1, 0));  // z turn takes +x to +y, the y turn leaves it
    // A positive quarter turn about y takes +x to -z; the next line shows that one about x takes
    // +y to +z.
    expectNear(fromEuler({0, 90, 0}) * Vec3(1, 0, 0), Vec3(0, 0, -1));
    expectNear(fromEuler({90, 0, 0}) * Vec3(0, 1, 0), Vec3(0, 0, 1));
}

TEST(Euler, RoundTrips) {
    const Vec3 cases[] = {{0, 0, 0}, {90, 0, 0}, {0, 270, 0}, {30, 45, 60}, {0, 270, 90}, {90, 180, 0}, {350, 10, 200}};
    for (Vec3 e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << ' ' << e.y << ' ' << e.z);
        // Rotations are compared instead of the angles, since different angle triples can describe
        // one turn, above all with x at 90, where the y and z turns share an axis.
        EXPECT_TRUE(sameRotation(fromEuler(toEuler(fromEuler(e))), fromEuler(e)));
    }
    // The angle comes back as 270, not as the equivalent -90.
    expectNear(toEuler(fromEuler({0, 270, 0})), {0, 270, 0});
}

TEST(Rotation, RotateTowardsStopsExactlyAtTheTarget) {
    const Quat from = identityQuat();
    const Quat to = fromEuler({0, 0, 90});
    Quat q = from;
    int frames = 0;
    // The loop ends on exact equality, so rotateTowards must return the target itself on its last
    // step and not a value close to it. At 6 degrees a step, 90 degrees take 15 steps; the limit
    // of 100 keeps a failure from hanging the test.
    while (!(q == to) && frames < 100) {
        q = rotateTowards(q, to, 360.0f / 60.0f);
        ++frames;
    }
    EXPECT_EQ(frames, 15);
    EXPECT_EQ(q, to);
    EXPECT_NEAR(angleBetween(rotateTowards(from, to, 30), from), 30.0f, 1e-3f);
    EXPECT_EQ(rotateTowards(from, to, 0), from);
}

TEST(Rotation, AngleBetweenIsExactForSmallAndLargeTurns) {
    // Small turns are the hard case: the cosine of half of 0.001 degrees rounds to 1 in a float,
    // so an arccosine of it would give 0. The tolerance shrinks with the angle to catch that.
    for (float deg : {0.001f, 0.01f, 0.5f, 45.0f, 90.0f, 179.0f}) {
        SCOPED_TRACE(deg);
        EXPECT_NEAR(angleBetween(identityQuat(), fromEuler({0, deg, 0})), deg, deg * 1e-3f + 1e-5f);
    }
    EXPECT_NEAR(angleBetween(fromEuler({0, 0, 90}), -fromEuler({0, 0, 90})), 0.0f, 1e-4f);
}

TEST(Rotation, YawLookKeepsOnlyTheYaw) {
    // The direction points steeply upwards, yet the result looks along +x with an upright up axis:
    // the y part is dropped.
    const Quat q = yawLookRotation(Vec3(1, 5, 0));
    expectNear(forward(q), Vec3(1, 0, 0));
    expectNear(up(q), Vec3(0, 1, 0));
}

TEST(TransformTree, ReparentingKeepsTheWorldPose) {
    auto world = makeHeadlessWorld();
    Object& body = world->createObject("body");
    Object& plane = world->createObject("plane");
    Object& cube = world->createObject("cube", &body.transform());
    body.transform().setPosition({1, 2, 3});
    plane.transform().setPosition({1, 2, 3});
    plane.transform().setEulerAngles({90, 0, 0});
    // With the body at (1, 2, 3) and unrotated, this puts the cube at (2, 3, 3) in the world.
    cube.transform().setLocalPosition({1, 1, 0});
    const Vec3 before = cube.transform().position();

    cube.transform().setParent(&plane.transform());
    expectNear(cube.transform().position(), before);
    EXPECT_TRUE(sameRotation(cube.transform().rotation(), identityQuat()));

    plane.transform().setEulerAngles({90, 90, 0});  // a quarter turn of the slice about its axis
    cube.transform().setParent(&body.transform());
    // The cube was attached when the plane already had its x turn, so only the added y turn moves
    // it. The offset (1, 1, 0) has its +x part taken to -z, which gives (0, 1, -1).
    expectNear(cube.transform().localPosition(), {0, 1, -1});
    EXPECT_EQ(body.transform().childCount(), 1);
    EXPECT_EQ(plane.transform().childCount(), 0);
}

TEST(TransformTree, ManyQuarterTurnsStayOnTheLattice) {
    auto world = makeHeadlessWorld();
    Object& body = world->createObject("body");
    Object& plane = world->createObject("plane");
    Object& cube = world->createObject("cube", &body.transform());
    cube.transform().setLocalPosition({1, 1, 0});
    float angle = 0;
    // Each round attaches the cube to the plane, turns the plane by 90 degrees in steps of 6 and
    // hands the cube back, so rounding errors of 800 changes of parent could add up. 400 quarter
    // turns are 100 full ones, hence the cube must end where it began.
    for (int turn = 0; turn < 400; ++turn) {
        cube.transform().setParent(&plane.transform());
        angle += 90;
        Quat q = plane.transform().rotation();
        const Quat target = fromEuler({0, 0, angle});
        while (!(q == target)) q = rotateTowards(q, target, 6);
        plane.transform().setRotation(q);
        cube.transform().setParent(&body.transform());
    }
    expectNear(cube.transform().localPosition(), {1, 1, 0}, 1e-3f);
}

TEST(TransformTree, ActiveInHierarchyFollowsTheParent) {
    auto world = makeHeadlessWorld();
    Object& a = world->createObject("a");
    Object& b = world->createObject("b", &a.transform());
    a.setActive(false);
    EXPECT_FALSE(b.activeInHierarchy());
    EXPECT_TRUE(b.activeSelf());
    b.transform().setParent(nullptr);
    EXPECT_TRUE(b.activeInHierarchy());
    // Here a is inactive through its own flag, although its new parent b is active.
    a.transform().setParent(&b.transform());
    EXPECT_FALSE(a.activeInHierarchy());
    b.transform().setParent(&a.transform());  // would make a cycle: refused
    EXPECT_EQ(b.transform().parent(), nullptr);
}

TEST(Handles, ReadAsNoneOnceTheTargetIsGone) {
    auto world = makeHeadlessWorld();
    Object& o = world->createObject("o");
    Handle<Object> h = o.handle();
    Handle<Transform> t = o.transform().handle();
    Handle<Object> copy = h;
    EXPECT_EQ(h->name(), "o");
    // From here on o is a dangling reference, so the checks read the handles alone. The
    // transform's handle and the copied one must turn empty together with the first.
    world->destroyImmediate(o);
    EXPECT_FALSE(h);
    EXPECT_FALSE(t);
    EXPECT_FALSE(copy);
    EXPECT_EQ(h.get(), nullptr);
    EXPECT_FALSE(Handle<Object>());
}

TEST(Random, SeededRangesRepeatAndStayInBounds) {
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        const int x = a.range(3, 9);
        EXPECT_EQ(x, b.range(3, 9));
        EXPECT_GE(x, 3);
        EXPECT_LT(x, 9);
        const float f = a.range(-1.0f, 1.0f);
        // The value is thrown away, but the draw keeps b in step with a; without it the next
        // integers would differ.
        b.range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    // The integer range leaves out its upper bound, so (5, 5) holds no value, and the bound itself
    // is returned.
    EXPECT_EQ(a.range(5, 5), 5);
}

}  // namespace
}  // namespace mv::test
