/*
 * Casts single rays through a fresh headless world and checks which collider comes back, and with
 * what distance, point and normal. The fixture's box helper places the cubes, and hitName reduces
 * a cast to the name of the object hit, or "none", for tests where only the winner matters.
 * Expected values are worked out by hand from the faces: a unit cube at z = 2 ends at 2.5, so a
 * ray from z = 10 meets it after 7.5.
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

class Raycasts : public ::testing::Test {
protected:
    std::unique_ptr<World> world = makeHeadlessWorld();

    // The cube is one unit wide until the caller changes it through the returned collider, so its
    // faces lie 0.5 from position.
    BoxCollider& box(const std::string& name, Vec3 position, int layer = 0, bool trigger = false) {
        Object& o = world->createObject(name);
        o.transform().setPosition(position);
        o.setLayer(layer);
        auto& c = o.addComponent<BoxCollider>();
        c.isTrigger = trigger;
        return c;
    }
    std::string hitName(const Ray& ray, float maxDistance = kInfinity,
                        std::uint32_t mask = kAllLayers) const {
        auto hit = world->physics().raycast(ray, maxDistance, mask);
        return hit ? hit->object().name() : "none";
    }
};

const Ray kDown{{0, 0, 10}, {0, 0, -1}};  // along -z through the origin

TEST_F(Raycasts, ClosestHitGivesPointNormalAndDistance) {
    // Added out of distance order, so that neither the first nor the last collider created is the
    // right answer.
    box("far", {0, 0, -4});
    box("near", {0, 0, 2});
    box("middle", {0, 0, 0});
    auto hit = world->physics().raycast(kDown);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object().name(), "near");
    EXPECT_FLOAT_EQ(hit->distance, 7.5f);
    expectNear(hit->point, {0, 0, 2.5f});
    expectNear(hit->normal, {0, 0, 1});
}

TEST_F(Raycasts, MaximumLengthLayerMaskAndWhatExists) {
    box("near", {0, 0, 0}, 3, true);  // triggers are hit too
    box("far", {0, 0, -4}, 0);
    // Both stand on layer 0 between the ray's start and the other boxes, so either would win if
    // inactive objects or disabled colliders were still tested.
    Object& gone = box("hidden", {0, 0, 4}).object();
    gone.setActive(false);
    box("off", {0, 0, 3}).setEnabled(false);

    struct Case {
        float maxDistance;
        std::uint32_t mask;
        std::string expected;
    };
    // The two faces lie at z = 0.5 and z = -3.5, so the distances are 9.5 and 13.5. A limit equal
    // to the distance still hits, while 9.49 and 13.49 fall short.
    const Case cases[] = {
        {kInfinity, kAllLayers, "near"}, {9.5f, kAllLayers, "near"},       {9.49f, kAllLayers, "none"},
        {kInfinity, layerBit(0), "far"}, {13.49f, layerBit(0), "none"},    {kInfinity, layerBit(3), "near"},
        {kInfinity, 0u, "none"},         {kInfinity, ~layerBit(3), "far"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maxDistance << " mask " << c.mask);
        EXPECT_EQ(hitName(kDown, c.maxDistance, c.mask), c.expected);
    }
}

TEST_F(Raycasts, ARayStartingInsideAColliderPassesThroughIt) {
    box("around", {0, 0, 0});
    box("beyond", {0, 0, -3});
    Object& ball = world->createObject("ball");
    ball.transform().setPosition({0, 0, -6});
    ball.addComponent<SphereCollider>().radius = 1.0f;
    EXPECT_EQ(hitName({{0, 0, 0.2f}, {0, 0, -1}}), "beyond");
    // The ball spans z = -7 to -5 and nothing lies below it. Turned round, the same start leaves
    // the ball and meets the cube's underside at -3.5.
    EXPECT_EQ(hitName({{0, 0, -6.5f}, {0, 0, -1}}), "none");
    EXPECT_EQ(hitName({{0, 0, -6.5f}, {0, 0, 1}}), "beyond");
}

TEST_F(Raycasts, EqualDistancesGoToTheColliderThatJoinedFirst) {
    box("first", {0, 0, 0});
    box("second", {0, 0, 0});
    EXPECT_EQ(hitName(kDown), "first");
}

TEST_F(Raycasts, TurnedBoxesAndScaledSpheresMatchHandComputedHits) {
    // A unit cube turned 45 degrees about y: the ray at z = 0.2 meets the face whose normal is
    // (1, 0, 1)/sqrt 2, where x + z = sqrt 2 / 2.
    BoxCollider& turned = box("turned", {0, 0, 0});
    turned.transform().setEulerAngles({0, 45, 0});
    auto hit = world->physics().raycast({{5, 0, 0.2f}, {-1, 0, 0}});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 5.0f - (0.70711f - 0.2f), 1e-4f);
    expectNear(hit->normal, {0.70711f, 0, 0.70711f});

    // Radius 0.5 scaled by 2 on one axis is a sphere of radius 1; a ray 0.6 off its centre enters at
    // 0.8 before it. The direction need not be unit length.
    Object& ball = world->createObject("ball");
    ball.transform().setPosition({0, 0, -10});
    ball.transform().setLocalScale({1, 2, 1});
    ball.addComponent<SphereCollider>();
    // Distance is in world units, not in multiples of the direction: from z = -5 to -9.2 is 4.2,
    // where counting in steps of length 3 would give 1.4.
    hit = world->physics().raycast({{0, 0.6f, -5}, {0, 0, -3}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object().name(), "ball");
    EXPECT_NEAR(hit->distance, 4.2f, 1e-4f);
    expectNear(hit->point, {0, 0.6f, -9.2f});
    expectNear(hit->normal, {0, 0.6f, 0.8f});
}

TEST_F(Raycasts, ScaledAndOffsetBoxesUseTheirWorldSize) {
    BoxCollider& c = box("wide", {10, 0, 0});
    c.size = {1, 1, 2};
    c.center = {0, 0, 0.5f};
    c.transform().setLocalScale({1, 1, 3});  // 6 deep, from z = -1.5 to 4.5
    auto hit = world->physics().raycast({{10, 0, 10}, {0, 0, -1}});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 5.5f, 1e-4f);
    hit = world->physics().raycast({{10, 0, -10}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 8.5f, 1e-4f);
    expectNear(hit->normal, {0, 0, -1});
}

}  // namespace
}  // namespace mv::test
