// The seeded random-input soak: every scene of the build in every mode takes random input, and after each
// run the board, the transforms and the store are checked. tools/soak_main.cpp plays the same at length.
#include <gtest/gtest.h>

#include "board/walk_script.h"
#include "flatboard/board_sensors.h"
#include "game/layers.h"
#include "platform/source_assets.h"
#include "soak/soak_driver.h"
#include "soak/soak_invariants.h"

namespace mv::soak {
namespace {

// Runs of a case and events a run: a few runs so a fault is caught near where it happened.
constexpr int kRuns = 6;
constexpr long kEventsPerRun = 300;

class Soak : public ::testing::TestWithParam<SoakCase> {};

TEST_P(Soak, KeepsEveryInvariantUnderRandomInput) {
    const SoakCase& soakCase = GetParam();
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const std::uint64_t seed = 1000 + static_cast<std::uint64_t>(run);
        std::unique_ptr<World> world = makeSoakWorld(soakCase, seed, test::sourceAssets());
        ASSERT_EQ(world->sceneName(), soakCase.scene);
        SoakDriver driver(*world, seed);
        driver.play(kEventsPerRun);
        driver.settle();
        for (const std::string& fault : driver.eventFaults())
            ADD_FAILURE() << soakCase.label() << " seed " << seed << ": " << fault;
        for (const std::string& fault : allFaults(*world))
            ADD_FAILURE() << soakCase.label() << " seed " << seed << ": " << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Soak, ::testing::ValuesIn(soakCases()),
                         [](const ::testing::TestParamInfo<SoakCase>& info) { return info.param.label(); });

// The checks themselves catch what they are for.
TEST(SoakInvariants, CatchAShiftedCubeANaNAndANegativeCounter) {
    std::unique_ptr<World> world = makeSoakWorld({"Level1", PuzzleMode::Genius}, 1, test::sourceAssets());
    SoakDriver(*world, 1).settle();
    ASSERT_TRUE(allFaults(*world).empty());

    Object* cube = nullptr;
    for (Object* o : world->allObjects())
        if (o->name().starts_with("Cube ") && o->transform().parent() &&
            o->transform().parent()->object().name() == "CubeBody")
            cube = o;
    ASSERT_NE(cube, nullptr);
    const Vec3 home = cube->transform().localPosition();
    cube->transform().setLocalPosition(home + Vec3(0.3f, 0, 0));
    EXPECT_FALSE(boardFaults(*world).empty());
    cube->transform().setLocalPosition(home);
    cube->transform().setLocalRotation(fromEuler(Vec3(0, 30, 0)));
    EXPECT_FALSE(boardFaults(*world).empty());
    cube->transform().setLocalRotation(identityQuat());
    ASSERT_TRUE(boardFaults(*world).empty());

    WalkScript* sensor = world->findComponent<WalkScript>();
    ASSERT_NE(sensor, nullptr);
    const Handle<Object> seen = sensor->triggerObj;
    sensor->triggerObj = cube->handle();
    EXPECT_FALSE(boardFaults(*world).empty());
    sensor->triggerObj = seen;

    Object& stray = world->createObject("Stray");
    stray.transform().setLocalScale(Vec3(std::nanf("")));
    EXPECT_EQ(transformFaults(*world).size(), 1u);

    world->prefs().setInt("Moves", -1);
    EXPECT_EQ(storeFaults(world->prefs()).size(), 1u);
    world->prefs().setInt("Moves", 0);

    // Keys another scene's loader would have written.
    ASSERT_TRUE(sceneKeyFaults(*world).empty());
    world->prefs().setInt("CurrentLevel", 3);
    EXPECT_EQ(sceneKeyFaults(*world).size(), 1u);
    world->prefs().setInt("CurrentLevel", 1);
    world->prefs().setInt("Levels", 8);
    EXPECT_EQ(sceneKeyFaults(*world).size(), 1u);
}

TEST(SoakInvariants, CatchAFlatBoardsStrayTileTimeScaleAndSensor) {
    std::unique_ptr<World> world = makeSoakWorld({"Level1_2", PuzzleMode::Genius}, 1, test::sourceAssets());
    SoakDriver(*world, 1).settle();
    ASSERT_TRUE(flatBoardFaults(*world).empty());

    PreferenceStore& prefs = world->prefs();
    const int stands = prefs.getInt("CurrentIndex");
    prefs.setInt("CurrentIndex", stands + 1);
    EXPECT_EQ(flatBoardFaults(*world).size(), 1u);
    prefs.setInt("CurrentIndex", stands);

    world->setTimeScale(0.0f);
    EXPECT_EQ(flatBoardFaults(*world).size(), 1u);
    world->setTimeScale(1.0f);

    // One tile under a crate and one free tile, each given the other's layer.
    Object* covered = nullptr;
    Object* free = nullptr;
    for (CheckObstacle* sensor : world->findComponents<CheckObstacle>())
        (sensor->object().layer() == layers::DefaultLayer ? covered : free) = &sensor->object();
    ASSERT_TRUE(covered && free);
    covered->setLayer(layers::FreeTileLayer);
    free->setLayer(layers::DefaultLayer);
    EXPECT_EQ(flatBoardFaults(*world).size(), 2u);
}

}  // namespace
}  // namespace mv::soak
