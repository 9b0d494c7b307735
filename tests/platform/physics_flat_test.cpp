/*
 * Puts 2D box colliders in a headless world and checks which trigger callbacks are heard, as lines
 * of text in one shared journal. The fixture gives each collider it makes a logger that writes to
 * that journal. Its step clears the journal, advances the physics once and returns a copy, so each
 * expectation sees the lines of one step only.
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

class FlatTriggers : public ::testing::Test {
protected:
    // Declared before the world, so it is destroyed after it and the loggers' pointers stay valid
    // for as long as the world lives.
    Journal journal;
    std::unique_ptr<World> world = makeHeadlessWorld();

    BoxCollider2D& flat(const std::string& name, Vec3 position, bool trigger = true) {
        Object& o = world->createObject(name);
        o.transform().setPosition(position);
        auto& c = o.addComponent<BoxCollider2D>();
        c.isTrigger = trigger;
        o.addComponent<TriggerLog>().journal = &journal;
        return c;
    }
    Journal step() {
        journal.clear();
        world->physics().step();
        return journal;
    }
};

TEST_F(FlatTriggers, EnterOnceOnBothSidesAndNoStay) {
    flat("Line", {0, 0, 0}, false);
    BoxCollider2D& dot = flat("Dot", {0.5f, 0.5f, 0});
    // The trigger is told first, although the solid was made first.
    EXPECT_THAT(step(), ElementsAre("Dot.Enter2D(Line)", "Line.Enter2D(Dot)"));
    EXPECT_THAT(step(), IsEmpty());
    // No step runs between off and on, yet the pair must count as new and be entered again.
    dot.object().setActive(false);
    dot.object().setActive(true);
    EXPECT_THAT(step(), ElementsAre("Dot.Enter2D(Line)", "Line.Enter2D(Dot)"));
}

TEST_F(FlatTriggers, TwoSolidsNeverPairAndFlatNeverMeetsSolid3D) {
    flat("A", {0, 0, 0}, false);
    flat("B", {0.5f, 0, 0}, false);
    Object& cube = world->createObject("Cube");
    // The cube is a trigger, so only its being 3D keeps it from pairing with the flat solids.
    cube.addComponent<BoxCollider>().isTrigger = true;
    cube.addComponent<TriggerLog>().journal = &journal;
    EXPECT_THAT(step(), IsEmpty());
}

TEST_F(FlatTriggers, ShapesTurnAboutZScaleAndOffsetButIgnoreDepth) {
    struct Case {
        const char* what;
        Vec3 position;
        Vec3 euler;
        Vec3 scale;
        Vec2 offset;
        bool meets;
    };
    const float reach = 0.5f + 0.70711f;  // a unit square turned 45 degrees reaches this far from its partner
    // Worked by hand: scaled to 2, the half width is 1, and 1 + 0.5 exceeds the distance 1.4. An
    // offset of 1 turned by 180 degrees becomes -1, so a box at 1.5 has its centre at 0.5 and
    // meets.
    const Case cases[] = {
        {"sides touch", {1, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0}, false},
        {"turned corner reaches", {reach - 0.01f, 0, 0}, {0, 0, 45}, {1, 1, 1}, {0, 0}, true},
        {"turned corner falls short", {reach + 0.01f, 0, 0}, {0, 0, 45}, {1, 1, 1}, {0, 0}, false},
        {"far apart in depth", {0.5f, 0, 40}, {0, 0, 0}, {1, 1, 1}, {0, 0}, true},
        {"scaled wide", {1.4f, 0, 0}, {0, 0, 0}, {2, 1, 1}, {0, 0}, true},
        {"offset away", {0.5f, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 0}, false},
        {"offset turned back in", {1.5f, 0, 0}, {0, 0, 180}, {1, 1, 1}, {1, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world = makeHeadlessWorld();
        flat("Fixed", {0, 0, 0});
        BoxCollider2D& moved = flat("Moved", c.position);
        moved.transform().setEulerAngles(c.euler);
        moved.transform().setLocalScale(c.scale);
        moved.offset = c.offset;
        // A meeting gives two lines, one enter from each side.
        EXPECT_EQ(step().size(), c.meets ? 2u : 0u);
    }
}

}  // namespace
}  // namespace mv::test
