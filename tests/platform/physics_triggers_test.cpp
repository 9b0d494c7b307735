/*
 * Steps the physics of a headless world and compares the order and number of trigger callbacks
 * with an expected journal. Objects made by the box helper carry a collider and a TriggerLog that
 * writes into the fixture's journal. The tests then move, turn, reparent, switch off or destroy
 * objects, between steps or from inside a callback, and look at what the next step reports. A pair
 * is told Enter once and Stay on each step it lasts, the first included, and it has to be
 * forgotten when the overlap ends or a collider stops existing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/world.h"
#include "platform/headless.h"
#include "platform/physics_trigger_log.h"

namespace mv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Journal = std::vector<std::string>;

class Triggers : public ::testing::Test {
protected:
    // Declared before the world so that it is destroyed after it: the logs inside the world hold a
    // pointer to this journal.
    Journal journal;
    std::unique_ptr<World> world = makeHeadlessWorld();

    // The collider's flag and size are set after it has been added, so physics must read both when
    // it steps, not when the component joins.
    Object& box(const std::string& name, Vec3 position, bool trigger, Vec3 size = Vec3(1.0f),
                Transform* parent = nullptr) {
        Object& o = world->createObject(name, parent);
        o.transform().setPosition(position);
        auto& c = o.addComponent<BoxCollider>();
        c.isTrigger = trigger;
        c.size = size;
        log(o);
        return o;
    }
    TriggerLog& log(Object& o) {
        auto& l = o.addComponent<TriggerLog>();
        l.journal = &journal;
        return l;
    }
    // Clears the journal first, so the result holds this step alone. Tests that need a total over
    // several steps call the physics step directly and let the entries pile up.
    Journal step() {
        journal.clear();
        world->physics().step();
        return journal;
    }
    int count(const std::string& entry) const { return static_cast<int>(std::ranges::count(journal, entry)); }
};

TEST_F(Triggers, EnterOnTheFirstStepThenStayOnEveryStepBothSidesTold) {
    box("T", {0, 0, 0}, true);
    box("S", {0.5f, 0, 0}, false);
    // Enter and Stay of a new pair fall in the same step, and the trigger's side is told before
    // the solid's.
    EXPECT_THAT(step(), ElementsAre("T.Enter(S)", "S.Enter(T)", "T.Stay(S)", "S.Stay(T)"));
    EXPECT_THAT(step(), ElementsAre("T.Stay(S)", "S.Stay(T)"));
    EXPECT_THAT(step(), ElementsAre("T.Stay(S)", "S.Stay(T)"));
}

TEST_F(Triggers, PairsComeInSerialOrderAndTwoTriggersPairOnce) {
    box("A", {0, 0, 0}, false);
    box("B", {0.1f, 0, 0}, true);
    box("C", {0.2f, 0, 0}, true);
    box("D", {-0.1f, 0, 0}, false);  // solid against solid: never a pair
    step();
    Journal enters;
    // Stay entries are left out because a pair's Enter and Stay come together, which would hide
    // the order of the pairs. Each trigger in order of creation takes its partners in that order
    // as well: B takes A, C and D, then C takes A and D but not B, which already has it. Five
    // pairs told on both sides make ten entries.
    for (const auto& e : journal)
        if (e.find(".Enter(") != std::string::npos) enters.push_back(e);
    EXPECT_THAT(enters, ElementsAre("B.Enter(A)", "A.Enter(B)", "B.Enter(C)", "C.Enter(B)", "B.Enter(D)",
                                    "D.Enter(B)", "C.Enter(A)", "A.Enter(C)", "C.Enter(D)", "D.Enter(C)"));
}

TEST_F(Triggers, CollidersOfOneObjectNeverPairAndDisabledComponentsHearNothing) {
    Object& both = box("Both", {0, 0, 0}, true);
    both.addComponent<BoxCollider>();  // a solid on the trigger's own object
    EXPECT_THAT(step(), IsEmpty());

    Object& s = box("S", {0.5f, 0, 0}, false);
    // Only the disabled log falls silent; its collider still pairs, and the other side is still
    // told.
    s.getComponent<TriggerLog>()->setEnabled(false);
    EXPECT_THAT(step(), ElementsAre("Both.Enter(S)", "Both.Stay(S)"));
}

TEST_F(Triggers, AnOverlapAfterTheColliderStoppedExistingIsANewEnter) {
    // The collider may be gone for whole steps or only between two of them.
    struct Case {
        const char* what;
        std::function<void(Object& trigger, BoxCollider& c, bool on)> toggle;
        bool stepWhileOff;
    };
    // The cases that switch off and on between two steps matter most: no step sees the collider
    // missing, yet the old pair must not carry over as a plain Stay.
    const Case cases[] = {
        {"object", [](Object& t, BoxCollider&, bool on) { t.setActive(on); }, true},
        {"object between steps", [](Object& t, BoxCollider&, bool on) { t.setActive(on); }, false},
        {"collider", [](Object&, BoxCollider& c, bool on) { c.setEnabled(on); }, true},
        {"collider between steps", [](Object&, BoxCollider& c, bool on) { c.setEnabled(on); }, false},
        {"parent", [](Object& t, BoxCollider&, bool on) { t.transform().parent()->object().setActive(on); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, so that no pair or object of the last one is left.
        world = makeHeadlessWorld();
        Object& parent = world->createObject("P");
        Object& t = box("T", {0, 0, 0}, true, Vec3(1.0f), &parent.transform());
        box("S", {0.5f, 0, 0}, false);
        step();
        c.toggle(t, *t.getComponent<BoxCollider>(), false);
        if (c.stepWhileOff) {
            EXPECT_THAT(step(), IsEmpty());
        }
        c.toggle(t, *t.getComponent<BoxCollider>(), true);
        EXPECT_THAT(step(), ElementsAre("T.Enter(S)", "S.Enter(T)", "T.Stay(S)", "S.Stay(T)"));
    }
}

TEST_F(Triggers, MovingApartForgetsThePairAndMovingBackEntersAgain) {
    Object& t = box("T", {0, 0, 0}, true);
    box("S", {0.5f, 0, 0}, false);
    step();
    t.transform().setPosition({5, 0, 0});
    EXPECT_THAT(step(), IsEmpty());
    t.transform().setPosition({0, 0, 0});
    // The pair was dropped while the boxes were apart, so the first entry is an Enter again and
    // not a Stay.
    EXPECT_EQ(step().front(), "T.Enter(S)");
}

TEST_F(Triggers, ATriggerActivatedBetweenStepsIsFoundInTheNextStep) {
    Object& slice = world->createObject("Slice");
    slice.setActive(false);
    // The collider is added while its object is inactive, so it has to be picked up on activation
    // rather than when it is added.
    slice.addComponent<BoxCollider>().isTrigger = true;
    log(slice);
    box("Cube", {0.3f, 0, 0}, false);
    EXPECT_THAT(step(), IsEmpty());
    slice.setActive(true);
    EXPECT_THAT(step(), ElementsAre("Slice.Enter(Cube)", "Cube.Enter(Slice)", "Slice.Stay(Cube)",
                                    "Cube.Stay(Slice)"));
}

TEST_F(Triggers, ASliceGathersItsCubesTurnsAndHandsThemBackWithOneEnter) {
    Object& body = world->createObject("Body");
    Object& cube = box("Cube", {1, 0, 0}, false, Vec3(1.0f), &body.transform());
    Object& slice = box("Slice", {0, 0, 0}, true, {3.0f, 0.9f, 3.0f});
    // Reparenting in the callback changes the hierarchy in the middle of a step. The cube then
    // turns with the slice, and since its collider goes on existing, the pair must live through
    // both changes of parent.
    slice.getComponent<TriggerLog>()->onEnter = [&](Collider& other) {
        other.transform().setParent(&slice.transform());
    };
    for (int i = 0; i < 10; ++i) {
        world->physics().step();
        slice.transform().rotate({0, 9, 0});
    }
    EXPECT_EQ(cube.transform().parent(), &slice.transform());
    cube.transform().setParent(&body.transform());
    world->physics().step();
    EXPECT_EQ(count("Slice.Enter(Cube)"), 1);
    // One Stay for each of the ten steps in the loop, the one with the Enter included, and one for
    // the step after the cube is handed back. The steps run without clearing the journal, so the
    // counts cover all eleven.
    EXPECT_EQ(count("Slice.Stay(Cube)"), 11);
    EXPECT_NEAR(cube.transform().position().z, -1.0f, 1e-4f) << "a quarter turn about y takes +x to -z";
}

TEST_F(Triggers, CallbacksMayDestroyDeactivateAndAddWithoutBreakingTheStep) {
    Object& t = box("T", {0, 0, 0}, true);
    box("S1", {0.1f, 0, 0}, false);
    Object& s2 = box("S2", {0.2f, 0, 0}, false);
    Object& s3 = box("S3", {0.3f, 0, 0}, false);
    Object& s5 = box("S5", {0.4f, 0, 0}, false);
    t.getComponent<TriggerLog>()->onEnter = [&](Collider& other) {
        // Acts on S1 alone. Without this test the Enter of S4 in the second step would run the
        // block again, with references to objects already destroyed.
        if (other.object().name() != "S1") return;
        world->destroyImmediate(s2);
        s3.setActive(false);
        box("S4", {-0.1f, 0, 0}, false);
        world->destroyImmediate(s5);
    };
    step();
    EXPECT_EQ(count("T.Enter(S1)"), 1);
    EXPECT_EQ(count("S1.Enter(T)"), 1);
    // S2, S3 and S5 overlapped T when the step began, so pairs gathered up front have to be
    // checked again before they are told.
    EXPECT_EQ(count("T.Enter(S2)") + count("S2.Enter(T)") + count("S3.Enter(T)") + count("T.Enter(S5)"), 0);
    EXPECT_EQ(count("T.Enter(S4)"), 0) << "a collider added mid-step joins the next step";

    step();
    EXPECT_THAT(journal, ElementsAre("T.Stay(S1)", "S1.Stay(T)", "T.Enter(S4)", "S4.Enter(T)", "T.Stay(S4)",
                                     "S4.Stay(T)"));
}

TEST_F(Triggers, ATriggerThatDestroysItselfHearsNoMore) {
    Object& t = box("T", {0, 0, 0}, true);
    box("S1", {0.1f, 0, 0}, false);
    box("S2", {0.2f, 0, 0}, false);
    t.getComponent<TriggerLog>()->onEnter = [&](Collider&) { world->destroyImmediate(t); };
    // S1 does not even hear its own half of the Enter: once the trigger is gone, the rest of the
    // pair and the pairs after it are dropped.
    EXPECT_THAT(step(), ElementsAre("T.Enter(S1)"));
    EXPECT_THAT(step(), IsEmpty());
}

TEST_F(Triggers, DeferredDestroyInACallbackEndsThePairsAtTheEndOfTheFrame) {
    Object& t = box("T", {0, 0, 0}, true);
    box("S", {0.5f, 0, 0}, false);
    t.getComponent<TriggerLog>()->onEnter = [&](Collider& other) { world->destroy(other.object()); };
    runFrames(*world, 6);  // 0.1 s: five fixed steps
    EXPECT_EQ(count("T.Enter(S)"), 1);
    // A deferred destroy leaves S alive until the frame ends, so the Stay of the same step still
    // comes. A frame is shorter than a fixed step, so no second step fits in before S is gone.
    EXPECT_EQ(count("T.Stay(S)"), 1);
}

TEST_F(Triggers, PairsNeedPenetrationBeyondTheSlopWhateverTheBoxesFace) {
    struct Case {
        float gap;   // centre distance of two unit cubes
        Vec3 euler;  // both turned alike
        bool pairs;
    };
    const Case cases[] = {
        {1.0f, {0, 0, 0}, false},      {0.99995f, {0, 0, 0}, false},  {0.9995f, {0, 0, 0}, true},
        {1.0f, {0, 90, 180}, false},   {0.99995f, {0, 0, 90}, false}, {1.0f, {0, 30, 0}, false},
        {0.99995f, {0, 30, 0}, false}, {0.9995f, {0, 30, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gap << " turned " << c.euler.y << ' ' << c.euler.z);
        world = makeHeadlessWorld();
        Object& t = box("T", {0, 0, 0}, true);
        // The offset is turned like the boxes, so they meet face to face at any angle and the
        // depth is 1 - gap: 0.0005 pairs, 0.00005 does not.
        Object& s = box("S", fromEuler(c.euler) * Vec3(c.gap, 0, 0), false);
        t.transform().setEulerAngles(c.euler);
        s.transform().setEulerAngles(c.euler);
        // A pair writes four entries in its first step, Enter and Stay for each of the two sides.
        EXPECT_EQ(step().size(), c.pairs ? 4u : 0u);
    }
}

TEST_F(Triggers, AFlatPlateThroughACubePairs) {
    // No thickness, yet it cuts the cube in two: pushing it out takes half a cube.
    box("Plate", {0, 0.2f, 0}, true, {2.0f, 0.0f, 2.0f});
    box("Cube", {0, 0, 0}, false);
    EXPECT_THAT(step(), ElementsAre("Plate.Enter(Cube)", "Cube.Enter(Plate)", "Plate.Stay(Cube)",
                                    "Cube.Stay(Plate)"));
}

TEST_F(Triggers, ASolidTurnedTriggerPairsFromTheNextStep) {
    box("A", {0, 0, 0}, false);
    Object& b = box("B", {0.5f, 0, 0}, false);
    EXPECT_THAT(step(), IsEmpty());
    // The flag changes on a collider that already took part in a step as a solid. Although A was
    // created first, B is now told first, because it is the trigger.
    b.getComponent<BoxCollider>()->isTrigger = true;
    EXPECT_THAT(step(), ElementsAre("B.Enter(A)", "A.Enter(B)", "B.Stay(A)", "A.Stay(B)"));
}

TEST_F(Triggers, LatticeNeighboursOnlyTouchWhileASliceVolumeTakesExactlyItsCubes) {
    // Every cube is a trigger too, so a touching neighbour would be reported. The board may sit
    // anywhere, turned any way: rounding must not make touching cubes overlap.
    struct Case {
        Vec3 position;
        Vec3 euler;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}}, {{0.3f, 10.0f, -2.0f}, {30, 45, 10}}, {{-7, 2, 5}, {0, 90, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << ' ' << c.euler.y << ' ' << c.euler.z);
        world = makeHeadlessWorld();
        Object& body = world->createObject("Body");
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                for (int z = 0; z < 3; ++z)
                    box(std::string("C").append(std::to_string(y)), Vec3(x, y, z) - Vec3(1.0f), true,
                        Vec3(1.0f), &body.transform());
        // As wide as the whole lattice but only 0.9 high, it spans y = -0.45 to 0.45. That takes
        // in the middle layer and stays 0.05 clear of the layers above and below.
        box("Slice", {0, 0, 0}, true, {3.0f, 0.9f, 3.0f}, &body.transform());
        // The body moves only after its children are placed, so the lattice and the slice go along
        // as one and keep their arrangement, apart from rounding.
        body.transform().setPosition(c.position);
        body.transform().setEulerAngles(c.euler);
        step();
        // Nine cubes of the middle layer with four entries each make 36. A single pair of
        // neighbours taken as overlapping would add four more.
        EXPECT_EQ(static_cast<int>(journal.size()), 9 * 4);
        EXPECT_EQ(count("Slice.Enter(C1)"), 9);
    }
}

}  // namespace
}  // namespace mv::test
