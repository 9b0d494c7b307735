// The broadphase must find exactly the pairs that testing every pair finds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "core/world.h"
#include "platform/collision_broadphase.h"
#include "platform/headless.h"
#include "platform/physics_collider_shapes.h"

namespace mv::test {
namespace {

using PairSet = std::set<std::pair<std::uint64_t, std::uint64_t>>;

// Puts the smaller serial first, so (7,3) and (3,7) become the same set entry.
std::pair<std::uint64_t, std::uint64_t> unordered(std::uint64_t a, std::uint64_t b) {
    return {std::min(a, b), std::max(a, b)};
}

// Remembers each enter it hears as an unordered pair of collider serials (one collider per object).
template <class C>
class PairLog : public Behaviour {
public:
    // Must be set before the first step, because note() uses it without a null check.
    PairSet* pairs = nullptr;
    void OnTriggerEnter(Collider& other) override { note(other.serial()); }
    void OnTriggerEnter2D(Collider2D& other) override { note(other.serial()); }

private:
    // When both objects of a pair are told, both calls produce the same entry and the set keeps
    // one.
    void note(std::uint64_t other) { pairs->insert(unordered(object().getComponent<C>()->serial(), other)); }
};

struct Scene {
    int objects;
    float spread;    // positions fall in a cube of this half width
    bool onLattice;  // positions and turns snapped, so many shapes only touch
};

class RandomScenes : public ::testing::TestWithParam<std::uint32_t> {
protected:
    // Every random choice draws from this one generator, so an extra draw anywhere changes the
    // rest of the scene for that seed.
    std::mt19937 rng{GetParam()};

    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
    bool chance(float p) { return uniform(0, 1) < p; }
    Vec3 place(const Scene& s) {
        Vec3 p(uniform(-s.spread, s.spread), uniform(-s.spread, s.spread), uniform(-s.spread, s.spread));
        // Doubling, rounding and halving snaps to multiples of 0.5: 1.3 becomes 2.6, then 3, then
        // 1.5.
        return s.onLattice ? glm::round(p * 2.0f) * 0.5f : p;
    }
    Vec3 turn(const Scene& s) {
        // Quarter turns keep a unit cube lined up with the axes, so lattice shapes can share a
        // face exactly.
        if (s.onLattice) return Vec3(std::uniform_int_distribution<int>(0, 3)(rng) * 90.0f, 0.0f, 0.0f);
        return {uniform(0, 360), uniform(0, 360), uniform(0, 360)};
    }
    // Some objects hang under others, some are switched off; triggers and solids are mixed.
    Object& randomObject(World& world, const Scene& s, std::vector<Object*>& made) {
        // A parent is drawn only from objects already made, so the hierarchy cannot loop. The
        // empty check comes first because the remainder by a size of zero is undefined.
        Transform* parent = !made.empty() && chance(0.3f) ? &made[rng() % made.size()]->transform() : nullptr;
        Object& o = world.createObject(std::string("o").append(std::to_string(made.size())), parent);
        o.transform().setPosition(place(s));
        o.transform().setEulerAngles(turn(s));
        // Lattice scenes are left unscaled, since a random scale would take the faces off the
        // lattice.
        if (!s.onLattice) o.transform().setLocalScale({uniform(0.5f, 2), uniform(0.5f, 2), uniform(0.5f, 2)});
        if (chance(0.1f)) o.setActive(false);
        made.push_back(&o);
        return o;
    }
};

// Builds a scene, works out the expected pairs by testing every two colliders, then runs one step
// and compares. Nothing moves between the two, so both answers describe the same positions.
TEST_P(RandomScenes, GridFindsWhatEveryPairTestFinds) {
    const Scene scenes[] = {{60, 2.0f, false}, {150, 6.0f, false}, {120, 2.0f, true}};
    for (const Scene& s : scenes) {
        SCOPED_TRACE(testing::Message() << s.objects << " objects, lattice " << s.onLattice);
        // A new world for each scene keeps colliders and remembered pairs of the last one out of
        // this one.
        auto world = makeHeadlessWorld();
        PairSet heard;
        std::vector<Object*> made;
        std::vector<Collider*> colliders;
        for (int i = 0; i < s.objects; ++i) {
            Object& o = randomObject(*world, s, made);
            Collider* c = nullptr;
            if (chance(0.3f)) {
                auto& sphere = o.addComponent<SphereCollider>();
                sphere.radius = uniform(0.2f, 1.0f);
                c = &sphere;
            } else {
                auto& box = o.addComponent<BoxCollider>();
                // Unit boxes at half-unit positions often touch without overlapping, which is the
                // hardest case to agree on.
                box.size =
                    s.onLattice ? Vec3(1.0f) : Vec3(uniform(0.1f, 2), uniform(0.1f, 2), uniform(0.1f, 2));
                c = &box;
            }
            c->isTrigger = chance(0.5f);
            if (!s.onLattice) c->center = Vec3(uniform(-0.5f, 0.5f), 0.0f, uniform(-0.5f, 0.5f));
            if (chance(0.1f)) c->setEnabled(false);
            o.addComponent<PairLog<Collider>>().pairs = &heard;
            colliders.push_back(c);
        }

        PairSet expected;
        for (size_t i = 0; i < colliders.size(); ++i)
            for (size_t j = i + 1; j < colliders.size(); ++j) {
                const Collider& a = *colliders[i];
                const Collider& b = *colliders[j];
                // Inactive or disabled colliders and pairs of two solids are left out. The check
                // comes before worldShape, whose result is dereferenced below.
                if (!a.isActiveAndEnabled() || !b.isActiveAndEnabled() || !(a.isTrigger || b.isTrigger))
                    continue;
                if (overlaps(*worldShape(a), *worldShape(b)))
                    expected.insert(unordered(a.serial(), b.serial()));
            }
        // This is the world's first step, so each overlapping pair is new and must be heard as an
        // enter.
        world->physics().step();
        EXPECT_EQ(heard, expected);
        EXPECT_GT(expected.size(), 5u) << "the scene should be busy enough to mean something";
    }
}

// The 2D version of the test above. Objects still get 3D positions, turns and scales, so the flat
// shapes come from tilted and nested transforms as well as plain ones.
TEST_P(RandomScenes, FlatGridFindsWhatEveryPairTestFinds) {
    const Scene s{150, 5.0f, false};
    auto world = makeHeadlessWorld();
    PairSet heard;
    std::vector<Object*> made;
    std::vector<Collider2D*> colliders;
    for (int i = 0; i < s.objects; ++i) {
        Object& o = randomObject(*world, s, made);
        auto& c = o.addComponent<BoxCollider2D>();
        c.size = {uniform(0.1f, 2), uniform(0.1f, 2)};
        c.offset = {uniform(-0.5f, 0.5f), uniform(-0.5f, 0.5f)};
        c.isTrigger = chance(0.5f);
        o.addComponent<PairLog<Collider2D>>().pairs = &heard;
        colliders.push_back(&c);
    }
    PairSet expected;
    for (size_t i = 0; i < colliders.size(); ++i)
        for (size_t j = i + 1; j < colliders.size(); ++j) {
            const Collider2D& a = *colliders[i];
            const Collider2D& b = *colliders[j];
            if (!a.isActiveAndEnabled() || !b.isActiveAndEnabled() || !(a.isTrigger || b.isTrigger)) continue;
            if (overlaps(worldShape(a), worldShape(b))) expected.insert(unordered(a.serial(), b.serial()));
        }
    // The step must come after the expected pairs are gathered and the listeners attached, as an
    // enter is heard only once for a lasting overlap.
    world->physics().step();
    EXPECT_EQ(heard, expected);
    EXPECT_GT(expected.size(), 5u);
}

TEST_P(RandomScenes, GridMatchesEveryPairOnBoundsThatOftenTouch) {
    // Bounds on a half-unit grid: many share a face exactly, which the slack must keep apart; some have
    // no thickness, and one is far bigger than the rest.
    std::vector<Aabb> boxes;
    // Runs parallel to boxes: triggers[i] belongs to boxes[i], so both lists must grow together.
    std::vector<std::uint8_t> triggers;
    for (int i = 0; i < 300; ++i) {
        const Vec3 lo = glm::round(Vec3(uniform(-4, 4), uniform(-4, 4), uniform(-4, 4)) * 2.0f) * 0.5f;
        // Rounding makes some sizes zero: 0.2 becomes 0.4, then 0, which gives a box with no
        // thickness on that axis.
        const Vec3 size = glm::round(Vec3(uniform(0, 2), uniform(0, 2), uniform(0, 2)) * 2.0f) * 0.5f;
        boxes.push_back({lo, lo + size});
        triggers.push_back(chance(0.4f));
    }
    // This box is 100 by 1 by 100 and lies across the whole area where the others start. Being a
    // trigger, it may pair with solids and triggers alike.
    boxes.push_back({Vec3(-50, -1, -50), Vec3(50, 0, 50)});
    triggers.push_back(1);
    const float slack = 1e-4f;
    std::set<IndexPair> expected;
    for (std::uint32_t i = 0; i < boxes.size(); ++i)
        for (std::uint32_t j = i + 1; j < boxes.size(); ++j)
            if ((triggers[i] || triggers[j]) && boundsOverlap(boxes[i], boxes[j], slack))
                expected.insert({i, j});

    CellGrid grid;
    std::vector<IndexPair> found;
    grid.findPairs(boxes, triggers, slack, Axes::xyz, found);
    std::set<IndexPair> got;
    // The grid may report a pair in either order, while the expected pairs have the lower index
    // first, so each is put in that order before comparing.
    for (auto [a, b] : found) got.insert({std::min(a, b), std::max(a, b)});
    // A set drops repeats, so equal sizes show that no pair came twice, not even once as (2,5) and
    // once as (5,2).
    EXPECT_EQ(got.size(), found.size()) << "no pair twice";
    EXPECT_EQ(got, expected);
}

TEST_P(RandomScenes, GridKeptBetweenCallsMatchesEveryPairAsBoxesMove) {
    // Some boxes move each round, some turn trigger or solid, some grow past what cells take; the grid
    // moves only those, and must still agree with testing every pair.
    std::vector<Aabb> boxes;
    std::vector<std::uint8_t> triggers;
    auto randomBox = [&] {
        const Vec3 lo = glm::round(Vec3(uniform(-4, 4), uniform(-4, 4), uniform(-4, 4)) * 2.0f) * 0.5f;
        // About one box in twenty is 8 to 30 units wide and deep, against at most 2 for the rest.
        // A box can switch between the two kinds when it is replaced in a later round.
        const Vec3 size = chance(0.05f)
                              ? Vec3(uniform(8, 30), uniform(0, 1), uniform(8, 30))
                              : glm::round(Vec3(uniform(0, 2), uniform(0, 2), uniform(0, 2)) * 2.0f) * 0.5f;
        return Aabb{lo, lo + size};
    };
    for (int i = 0; i < 200; ++i) {
        boxes.push_back(randomBox());
        triggers.push_back(chance(0.4f));
    }
    const float slack = 1e-4f;
    // Lives outside the loop so that what it keeps from one call meets the changed boxes of the
    // next. A box holds the same index throughout, which is how its old and new bounds correspond.
    CellGrid grid;
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        std::set<IndexPair> expected;
        for (std::uint32_t i = 0; i < boxes.size(); ++i)
            for (std::uint32_t j = i + 1; j < boxes.size(); ++j)
                if ((triggers[i] || triggers[j]) && boundsOverlap(boxes[i], boxes[j], slack))
                    expected.insert({i, j});
        // A fresh list each round, so pairs from an earlier round cannot be mistaken for new ones.
        std::vector<IndexPair> found;
        grid.findPairs(boxes, triggers, slack, Axes::xyz, found);
        std::set<IndexPair> got;
        for (auto [a, b] : found) got.insert({std::min(a, b), std::max(a, b)});
        EXPECT_EQ(got.size(), found.size()) << "no pair twice";
        EXPECT_EQ(got, expected);
        // Changes come after the check, so round 0 tests the first build and each later round
        // tests an update. With 200 boxes, about 10 are replaced, 10 nudged and 4 switched between
        // trigger and solid.
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (chance(0.05f)) boxes[i] = randomBox();
            if (chance(0.05f)) {
                const Vec3 nudge(uniform(-0.2f, 0.2f), uniform(-0.2f, 0.2f), uniform(-0.2f, 0.2f));
                // Both corners move by the same amount, so the box keeps its size, apart from
                // rounding, while leaving the half-unit lattice.
                boxes[i] = {boxes[i].min + nudge, boxes[i].max + nudge};
            }
            // A switch alone changes which pairs count although the bounds stay the same, so
            // watching for movement would not be enough.
            if (chance(0.02f)) triggers[i] = !triggers[i];
        }
    }
}

// Fixed seeds make the runs repeatable. The four tests above run once for each seed, 16 runs in
// all.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomScenes, ::testing::Values(1u, 7u, 42u, 2024u));

}  // namespace
}  // namespace mv::test
