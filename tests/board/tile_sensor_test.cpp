/*
 * Puts a sensor on a trigger box and checks what it remembers about objects that overlap it. Each
 * physics step reports the overlaps to the sensor, which updates isActive and triggerObj according
 * to the visitor's tag and layer. Nothing resets them when a visitor leaves, so both hold the last
 * report that counted. Tests therefore place or change an object, step, and only then read the
 * sensor.
 */
#include <gtest/gtest.h>

#include "board/walk_script.h"
#include "core/physics.h"
#include "core/world.h"
#include "game/layers.h"
#include "game/tags.h"
#include "platform/headless.h"

namespace mv {
namespace {

class TileSensor : public ::testing::Test {
protected:
    std::unique_ptr<World> world = makeHeadlessWorld();
    WalkScript* sensor = nullptr;

    void SetUp() override {
        Object& tile = world->createObject("1");
        tile.setTag(std::string(tags::Top));
        auto& volume = tile.addComponent<BoxCollider>();
        volume.isTrigger = true;
        volume.size = {0.9f, 0.36f, 0.9f};
        sensor = &tile.addComponent<WalkScript>();
    }
    // The default height lets a cube reach into the tile from below: its top is at -0.3 + 0.25 =
    // -0.05, above the volume's bottom at -0.18.
    Object& thing(const char* name, std::string_view tag, int layer, Vec3 at = Vec3(0, -0.3f, 0)) {
        Object& o = world->createObject(name);
        o.setTag(std::string(tag));
        o.setLayer(layer);
        o.transform().setPosition(at);
        o.addComponent<BoxCollider>().size = Vec3(0.5f);
        return o;
    }
    void step() { world->physics().step(); }
};

TEST_F(TileSensor, AnOrdinaryCubeBlocksABlueCubeOpensTheTile) {
    Object& cube = thing("cube", tags::Cube, layers::DefaultLayer);
    step();
    EXPECT_FALSE(sensor->isActive);
    EXPECT_EQ(sensor->triggerObj.get(), &cube);
    // The cube never leaves the volume, so the change is picked up from a continuing overlap, not
    // from a new entry.
    cube.setLayer(layers::WalkableCubeLayer);
    step();
    EXPECT_TRUE(sensor->isActive);
    EXPECT_EQ(sensor->triggerObj.get(), &cube);
}

TEST_F(TileSensor, ACharacterClosesTheTileAndLeavesItsCube) {
    Object& cube = thing("cube", tags::Cube, layers::WalkableCubeLayer);
    step();
    ASSERT_TRUE(sensor->isActive);
    // With the cube inactive, the player is the only one left to report.
    cube.setActive(false);
    Object& player = thing("player", tags::Player, layers::DefaultLayer, Vec3(0, 0.2f, 0));
    step();
    EXPECT_FALSE(sensor->isActive);
    EXPECT_EQ(sensor->triggerObj.get(), &cube);
    player.setActive(false);
    step();  // no exit: the last report stands
    EXPECT_FALSE(sensor->isActive);
}

TEST_F(TileSensor, GemsAndNeutralObjectsChangeNothing) {
    struct Case {
        const char* name;
        std::string_view tag;
        int layer;
    };
    // The neutral layer outweighs the tag: the second visitor is tagged as a cube and would
    // otherwise close the tile.
    const Case cases[] = {{"gem", tags::Gem, layers::DefaultLayer},
                          {"neutral", tags::Cube, layers::SensorNeutralLayer},
                          {"neutral gem", tags::Gem, layers::SensorNeutralLayer}};
    Object& cube = thing("cube", tags::Cube, layers::WalkableCubeLayer);
    step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cube must be silent here, or its own report could restore the values and hide a
        // change made by the visitor.
        cube.setActive(false);
        Object& visitor = thing(c.name, c.tag, c.layer);
        step();
        EXPECT_TRUE(sensor->isActive);
        EXPECT_EQ(sensor->triggerObj.get(), &cube);
        visitor.setActive(false);
    }
}

TEST_F(TileSensor, KeepsTheLastReportAfterTheCubeLeaves) {
    Object& cube = thing("cube", tags::Cube, layers::WalkableCubeLayer);
    step();
    cube.transform().setPosition({5, 0, 0});
    step();
    step();
    EXPECT_TRUE(sensor->isActive);
    EXPECT_EQ(sensor->triggerObj.get(), &cube);
}

// The sensor holds a handle, not an owning pointer, so it reads null at once, without another
// step.
TEST_F(TileSensor, ADestroyedCubeReadsAsNone) {
    Object& cube = thing("cube", tags::Cube, layers::DefaultLayer);
    step();
    world->destroyImmediate(cube);
    EXPECT_EQ(sensor->triggerObj.get(), nullptr);
}

}  // namespace
}  // namespace mv
