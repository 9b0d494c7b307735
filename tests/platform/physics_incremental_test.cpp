// What the world keeps from step to step must never show: after any change to the scene, a step hears
// exactly the pairs that testing every pair finds, enters exactly the new ones, and a ray hits what
// trying every collider hits.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>

#include "core/world.h"
#include "platform/collision_shapes.h"
#include "platform/headless.h"
#include "platform/physics_collider_shapes.h"

namespace mv::test {
namespace {

using Pair = std::pair<std::uint64_t, std::uint64_t>;
using PairSet = std::set<Pair>;

// Smaller serial first, so both listeners of a pair produce the same entry.
Pair unordered(std::uint64_t a, std::uint64_t b) {
    return {std::min(a, b), std::max(a, b)};
}

// Notes every pair it hears, as an unordered pair of collider serials (one collider per object).
class Heard : public Behaviour {
public:
    // Both pointers must be set before the next step, since the callbacks use them unchecked.
    PairSet* enters = nullptr;
    PairSet* stays = nullptr;
    void OnTriggerEnter(Collider& other) override { enters->insert(key(other)); }
    void OnTriggerStay(Collider& other) override { stays->insert(key(other)); }

private:
    Pair key(const Collider& other) const {
        // Looking up the base type finds a box or a sphere alike.
        return unordered(object().getComponent<Collider>()->serial(), other.serial());
    }
};

class ChangingScenes : public ::testing::TestWithParam<std::uint32_t> {
protected:
    std::mt19937 rng{GetParam()};
    std::unique_ptr<World> world = makeHeadlessWorld();
    // A destroyed object's slot stays and its handle yields null, so indexes and the order hold.
    std::vector<Handle<Object>> objects;  // creation order: a parent always comes before its children
    PairSet enters;
    PairSet stays;

    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
    // Gives 0 to n - 1, so n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool chance(float p) { return uniform(0, 1) < p; }
    // Half the scene sits on a half-unit lattice with quarter turns, so many shapes only touch.
    Vec3 place() {
        const Vec3 p(uniform(-3, 3), uniform(-3, 3), uniform(-3, 3));
        // All three coordinates are snapped together or not at all: 1.3 becomes 1.5.
        return chance(0.5f) ? glm::round(p * 2.0f) * 0.5f : p;
    }
    Vec3 turn() {
        if (chance(0.5f)) return Vec3(0.0f, 90.0f * static_cast<float>(pick(4)), 0.0f);
        return {uniform(0, 360), uniform(0, 360), uniform(0, 360)};
    }

    Object* live(int i) { return objects[static_cast<size_t>(i)].get(); }
    // Picks random slots until one holds a living object, giving up after 20 tries. Callers must
    // therefore accept null even when something is still alive. The list must not be empty,
    // because pick needs a positive count.
    Object* anyLive() {
        for (int tries = 0; tries < 20; ++tries)
            if (Object* o = live(pick(static_cast<int>(objects.size())))) return o;
        return nullptr;
    }
    Collider* colliderOf(Object& o) { return o.getComponent<Collider>(); }

    void add() {
        Transform* parent = nullptr;
        if (!objects.empty() && chance(0.4f))
            if (Object* p = anyLive()) parent = &p->transform();
        // Slots are never removed, so the count gives each object a name of its own.
        Object& o = world->createObject(std::string("o").append(std::to_string(objects.size())), parent);
        o.transform().setPosition(place());
        o.transform().setEulerAngles(turn());
        if (chance(0.3f)) o.transform().setLocalScale({uniform(0.5f, 2), uniform(0.5f, 2), uniform(0.5f, 2)});
        Collider* c = nullptr;
        if (chance(0.25f)) {
            auto& s = o.addComponent<SphereCollider>();
            s.radius = uniform(0.2f, 1.0f);
            c = &s;
        } else {
            auto& b = o.addComponent<BoxCollider>();
            b.size = chance(0.5f) ? Vec3(1.0f) : Vec3(uniform(0.1f, 2), uniform(0.1f, 2), uniform(0.1f, 2));
            c = &b;
        }
        c->isTrigger = chance(0.5f);
        // Layers 0 to 2, the same range from which expectRaysAgree draws its single-layer masks.
        o.setLayer(pick(3));
        auto& h = o.addComponent<Heard>();
        h.enters = &enters;
        h.stays = &stays;
        // Added last, so the new object could not have been picked as its own parent above.
        objects.push_back(o.handle());
    }

    // One change of the kinds a game makes between steps.
    void change() {
        // One of eleven kinds of change is then applied with equal chance. Nothing happens if no
        // living object turns up.
        Object* o = anyLive();
        if (!o) return;
        Transform& t = o->transform();
        Collider& c = *colliderOf(*o);
        switch (pick(11)) {
            case 0:
                t.setLocalPosition(place());
                break;
            case 1:
                t.rotate(turn());
                break;
            case 2:
                // A short slide leaves many overlaps as they were, so pairs that last are tested
                // as well as pairs that come and go.
                t.translate({uniform(-0.3f, 0.3f), 0.0f, uniform(-0.3f, 0.3f)});
                break;
            case 3: {
                // Only to an earlier object, so the hierarchy never loops.
                const int self = static_cast<int>(std::find(objects.begin(), objects.end(), o->handle()) -
                                                  objects.begin());
                // For the object in slot 5 the parent comes from slots 0 to 4. Slot 0 has no
                // earlier one, and pick(0) would be an empty range, so it gets null. A destroyed
                // slot also gives null, which detaches the object.
                Object* p = self > 0 ? live(pick(self)) : nullptr;
                t.setParent(p && chance(0.7f) ? &p->transform() : nullptr);
                break;
            }
            case 4:
                o->setActive(!o->activeSelf());
                break;
            case 5:
                c.setEnabled(!c.enabled());
                break;
            case 6:
                // add makes only boxes and spheres, so a collider that is not a box must be a
                // sphere and the static cast holds.
                if (auto* b = dynamic_cast<BoxCollider*>(&c))
                    b->size = {uniform(0.1f, 2), uniform(0.1f, 2), uniform(0.1f, 2)};
                else
                    static_cast<SphereCollider&>(c).radius = uniform(0.2f, 1.0f);
                break;
            case 7:
                c.center = {uniform(-0.5f, 0.5f), 0.0f, uniform(-0.5f, 0.5f)};
                break;
            case 8:
                // This can change which collider speaks first without anything moving, which makes
                // the pair a new one.
                c.isTrigger = !c.isTrigger;
                break;
            case 9:
                t.setLocalScale({uniform(0.5f, 2), uniform(0.5f, 2), uniform(0.5f, 2)});
                break;
            case 10:
                // Adding is more likely than destroying, 70 to 30, so the scene does not run
                // empty. The references o, t and c must not be used after the object is destroyed,
                // and the switch ends here.
                if (chance(0.3f))
                    world->destroyImmediate(*o);
                else
                    add();
                break;
        }
    }

    // The colliders that count right now: destroyed objects, inactive ones and disabled colliders
    // are left out. everyPair and everyCollider rely on this when they dereference worldShape.
    std::vector<Collider*> existing() {
        std::vector<Collider*> out;
        for (const auto& h : objects)
            if (Object* o = h.get())
                if (Collider* c = colliderOf(*o); c && c->isActiveAndEnabled()) out.push_back(c);
        return out;
    }
    // Pairs as (the collider that speaks first, the other): the trigger, or of two the earlier.
    PairSet everyPair() {
        const std::vector<Collider*> cs = existing();
        PairSet out;
        for (size_t i = 0; i < cs.size(); ++i)
            for (size_t j = i + 1; j < cs.size(); ++j) {
                const Collider& a = *cs[i];
                const Collider& b = *cs[j];
                if (!(a.isTrigger || b.isTrigger) || !overlaps(*worldShape(a), *worldShape(b))) continue;
                // A trigger with serial 9 and a solid with serial 4 give (9,4), while two triggers
                // give (4,9). If the solid 4 turns trigger, (9,4) becomes (4,9), which the next
                // comparison sees as a new pair.
                const bool aFirst = a.isTrigger && (!b.isTrigger || a.serial() < b.serial());
                out.insert(aFirst ? Pair{a.serial(), b.serial()} : Pair{b.serial(), a.serial()});
            }
        return out;
    }
    // The listeners record unordered pairs, so the order of speaking is dropped before comparing
    // with them.
    static PairSet unorderedOf(const PairSet& pairs) {
        PairSet out;
        for (auto [a, b] : pairs) out.insert(unordered(a, b));
        return out;
    }
    // Closest hit when every collider is tried in joining order; ties go to the earlier one.
    std::optional<std::pair<std::uint64_t, float>> everyCollider(const Ray& ray, float maxDistance,
                                                                 std::uint32_t mask) {
        std::vector<Collider*> cs = existing();
        // Sorting by serial makes the rule for ties independent of the order in the objects list.
        std::sort(cs.begin(), cs.end(), [](Collider* a, Collider* b) { return a->serial() < b->serial(); });
        // The same unit direction as the world takes, so that distances agree to the bit.
        const Ray unit{ray.origin, ray.direction / glm::length(ray.direction)};
        std::optional<std::pair<std::uint64_t, float>> best;
        for (Collider* c : cs) {
            if (!(mask & layerBit(c->object().layer()))) continue;
            const auto hit = raycast(unit, *worldShape(*c));
            // A hit exactly at maxDistance still counts. Using >= against the best so far means
            // that an equal distance does not replace the earlier collider.
            if (!hit || hit->distance > maxDistance || (best && hit->distance >= best->second)) continue;
            best = std::pair{c->serial(), hit->distance};
        }
        return best;
    }
    void expectRaysAgree() {
        for (int k = 0; k < 6; ++k) {
            // Rays start 9 units from the origin and aim at a point inside the area where objects
            // are placed. The direction is not of unit length, so the world has to normalise it.
            const Vec3 from = glm::normalize(Vec3(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1))) * 9.0f;
            const Ray ray{from, place() - from};
            // Limits between 5 and 12 around a start 9 units out cut off some hits and leave
            // others.
            const float maxDistance = chance(0.3f) ? uniform(5, 12) : kInfinity;
            const std::uint32_t mask = chance(0.3f) ? layerBit(pick(3)) : kAllLayers;
            const auto expected = everyCollider(ray, maxDistance, mask);
            const auto hit = world->physics().raycast(ray, maxDistance, mask);
            // This must stop the helper on a mismatch, because the lines below read both results.
            ASSERT_EQ(hit.has_value(), expected.has_value());
            if (!hit) continue;
            EXPECT_EQ(hit->collider->serial(), expected->first);
            // Exact equality is intended: both sides should do the same arithmetic on the same
            // direction.
            EXPECT_EQ(hit->distance, expected->second);
        }
    }
    // Serials of colliders that stopped existing at some point since the last step.
    std::set<std::uint64_t> lapsedDuring(int changes) {
        // The living colliders are compared around each single change, not once for the whole
        // batch. If one change disables collider 12 and the next enables it, a comparison of start
        // and end would miss it, yet its pairs must be entered again.
        std::set<std::uint64_t> lapsed;
        for (int k = 0; k < changes; ++k) {
            std::set<std::uint64_t> before;
            for (Collider* c : existing()) before.insert(c->serial());
            change();
            std::set<std::uint64_t> after;
            for (Collider* c : existing()) after.insert(c->serial());
            // One change can remove several colliders, for example when a parent is switched off,
            // so the whole set is compared.
            for (std::uint64_t s : before)
                if (!after.count(s)) lapsed.insert(s);
        }
        return lapsed;
    }
};

// Repeats a cycle of changes, expected pairs, step and comparison on one world, so anything stale
// that it keeps has 40 steps in which to show.
TEST_P(ChangingScenes, EveryStepHearsWhatEveryPairTestFindsAndEntersOnlyNewPairs) {
    for (int i = 0; i < 70; ++i) add();
    PairSet last;
    int heard = 0;
    for (int step = 0; step < 40; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        // Step 0 checks the scene as built. Later steps follow one to six changes.
        const std::set<std::uint64_t> lapsed =
            step == 0 ? std::set<std::uint64_t>{} : lapsedDuring(1 + pick(6));
        // Rays are tried before the step too, so they must already see changes that no step has
        // processed.
        expectRaysAgree();
        // A pair whose first speaker changed (a solid turned trigger) is a new pair.
        const PairSet expected = everyPair();
        PairSet expectedEnters;
        // A pair is entered if it was absent last step, or if either collider lapsed in between,
        // even when the two overlapped at both steps.
        for (const Pair& p : expected)
            if (!last.count(p) || lapsed.count(p.first) || lapsed.count(p.second)) expectedEnters.insert(p);
        // The listeners only add to these sets, so without clearing, pairs of earlier steps would
        // remain.
        enters.clear();
        stays.clear();
        world->physics().step();
        // The expected set includes new pairs, so a stay is due in the same step as the enter.
        EXPECT_EQ(stays, unorderedOf(expected));
        EXPECT_EQ(enters, unorderedOf(expectedEnters));
        expectRaysAgree();
        heard += static_cast<int>(expected.size());
        last = expected;
    }
    EXPECT_GT(heard, 200) << "the scenes should be busy enough to mean something";
}

TEST_P(ChangingScenes, ABoardWhoseSlicesTurnMatchesEveryPairTest) {
    // A lattice of cubes with trigger tiles, one slice at a time carrying its cubes round by small steps.
    Object& body = world->createObject("Body");
    std::vector<Object*> cubes;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            for (int z = 0; z < 3; ++z) {
                Object& c = world->createObject("Cube", &body.transform());
                // Moves the indexes 0 to 2 to positions -1 to 1, so the lattice turns about its
                // centre.
                c.transform().setLocalPosition(Vec3(x, y, z) - Vec3(1.0f));
                c.addComponent<BoxCollider>();
                auto& h = c.addComponent<Heard>();
                h.enters = &enters;
                h.stays = &stays;
                // Recorded so that existing, and with it everyPair and the ray check, covers this
                // cube.
                objects.push_back(c.handle());
                cubes.push_back(&c);
                Object& tile = world->createObject("Tile", &c.transform());
                // Centred at 0.5 with a thickness of 0.1, the tile spans heights 0.45 to 0.55 of
                // its cube.
                tile.transform().setLocalPosition({0, 0.5f, 0});
                auto& b = tile.addComponent<BoxCollider>();
                b.size = {0.9f, 0.1f, 0.9f};
                b.isTrigger = true;
                auto& th = tile.addComponent<Heard>();
                th.enters = &enters;
                th.stays = &stays;
                objects.push_back(tile.handle());
            }
    Object& slice = world->createObject("Slice", &body.transform());
    auto& volume = slice.addComponent<BoxCollider>();
    // Reaches 0.45 above and below its level, just short of the halfway height of 0.5 to the next
    // one.
    volume.size = {3.0f, 0.9f, 3.0f};
    volume.isTrigger = true;
    auto& sh = slice.addComponent<Heard>();
    sh.enters = &enters;
    sh.stays = &stays;
    objects.push_back(slice.handle());
    // Tilting the whole board takes its cubes off the world axes, so their world bounds are larger
    // than the cubes and overlap more often than the shapes do.
    body.transform().setEulerAngles({uniform(0, 40), uniform(0, 40), 0});

    PairSet last;
    for (int turn = 0; turn < 6; ++turn) {
        const float level = static_cast<float>(pick(3)) - 1.0f;
        slice.transform().setLocalPosition({0, level, 0});
        // Undoes the 90 degrees left from the last turn. It has to come before the cubes are
        // attached, or they would be swung along with it.
        slice.transform().setLocalRotation(identityQuat());
        for (Object* c : cubes)
            if (std::abs(c->transform().localPosition().y - level) < 0.1f)
                c->transform().setParent(&slice.transform());
        for (int step = 0; step < 12; ++step) {
            SCOPED_TRACE(testing::Message() << "turn " << turn << " step " << step);
            // Twelve steps of 7.5 degrees make a quarter turn, which brings the slice's cubes back
            // onto lattice places.
            slice.transform().rotate({0, 7.5f, 0});
            const PairSet expected = everyPair();
            PairSet expectedEnters;
            // Nothing is switched off or destroyed here, so no pair lapses. Moving a cube to
            // another parent must not cause a second enter.
            for (const Pair& p : expected)
                if (!last.count(p)) expectedEnters.insert(p);
            enters.clear();
            stays.clear();
            world->physics().step();
            EXPECT_EQ(stays, unorderedOf(expected));
            EXPECT_EQ(enters, unorderedOf(expectedEnters));
            expectRaysAgree();
            last = expected;
        }
        // Returns the cubes to the body, so the next turn can again choose a level by local
        // height.
        for (Object* c : cubes) c->transform().setParent(&body.transform());
    }
}

// Both tests run once for each of the four seeds, and a failing seed can be run again by itself.
INSTANTIATE_TEST_SUITE_P(Seeds, ChangingScenes, ::testing::Values(3u, 11u, 29u, 2025u));

}  // namespace
}  // namespace mv::test
