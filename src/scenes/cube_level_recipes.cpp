#include "scenes/cube_level_recipes.h"

#include "board/level1_manager.h"
#include "board/level2_manager.h"
#include "board/level3_manager.h"
#include "board/level4_manager.h"
#include "core/world.h"
#include "game/scene_names.h"
#include "scenes/level_props.h"
#include "scenes/result_panels.h"
#include "twoplayer/mp_level2_manager.h"

namespace mv {
namespace {

// The groups of "Level1" and "Level2", in `BlueCountTable` order.
const CubeGroupArray kFourGroups[] = {
    {"Corner", &CubeBoardPlay::CubeObj},
    {"Center", &CubeBoardPlay::CubeObj2},
    {"Edge", &CubeBoardPlay::CubeObj3},
    {"Rest", &CubeBoardPlay::CubeObj4},
};
const CubeGroupArray kLevel3Groups[] = {
    {"Corner", &CubeBoardPlay::CubeObj}, {"Center", &CubeBoardPlay::CubeObj2},
    {"Edge", &CubeBoardPlay::CubeObj3},  {"Inner", &CubeBoardPlay::CubeObj4},
    {"Rest", &CubeBoardPlay::CubeObj5},  {"Center2", &CubeBoardPlay::CubeObj6},
};
const CubeGroupArray kLevel4Groups[] = {
    {"Corner", &CubeBoardPlay::CubeObj},   {"Center", &CubeBoardPlay::CubeObj2},
    {"Edge", &CubeBoardPlay::CubeObj3},    {"Inner", &CubeBoardPlay::CubeObj4},
    {"Center2", &CubeBoardPlay::CubeObj5}, {"Edge2", &CubeBoardPlay::CubeObj6},
    {"Inner2", &CubeBoardPlay::CubeObj7},  {"Rest", &CubeBoardPlay::CubeObj8},
};

const Vec4 kSeriesSparks{1.0f, 0.62f, 0.45f, 1.0f};

// The last scene of the series ends it with a panel of its own.
void seriesEnd(World& world, CubeLevelScene& scene) {
    auto* m = dynamic_cast<Level4Manager*>(scene.manager.get());
    if (!m) return;
    buildSeriesEndPanels(world, *m, ResultPanels{.record = scene.recordPopup, .completed = scene.completed});
}

// Two players see their figure arrive in a burst of sparks.
void seriesSpawnEffect(World& world, CubeLevelScene& scene) {
    auto* m = dynamic_cast<MPLevel2Manager*>(scene.manager.get());
    if (!m || !scene.character.root || !scene.board.root) return;
    m->SpawnEffect = makeSpawnEffect(world, "SpawnEffect", scene.board.root->transform(),
                                     scene.character.root->transform().position(), kSeriesSparks)
                         .handle();
}

// Three quarters from above, so the top and two side faces show at once and every top tile can be tapped;
// the larger cubes stand further off, so they keep the same share of a portrait screen's width.
constexpr Vec3 kThreeQuarters{-34.0f, 40.0f, 0.0f};

const CubeLevelRecipe kRecipes[] = {
    {.scene = scenes::Level1,
     .n = 3,
     .layoutFile = "levels/Level1.xml",
     .view = {.euler = kThreeQuarters, .distance = 11.0f},
     .manager = addManager<Level1Manager>,
     .groups = kFourGroups},
    {.scene = scenes::Level2,
     .n = 4,
     .layoutFile = "levels/Level2.xml",
     .view = {.euler = kThreeQuarters, .distance = 14.5f},
     .manager = addManager<Level2Manager>,
     .seriesManager = addManager<MPLevel2Manager>,
     .groups = kFourGroups,
     .extras = seriesSpawnEffect},
    {.scene = scenes::Level3,
     .n = 5,
     .layoutFile = "levels/Level3.xml",
     .view = {.euler = kThreeQuarters, .distance = 18.0f},
     .manager = addManager<Level3Manager>,
     .groups = kLevel3Groups},
    {.scene = scenes::Level4,
     .n = 6,
     .layoutFile = "levels/Level4.xml",
     .view = {.euler = kThreeQuarters, .distance = 21.5f},
     .manager = addManager<Level4Manager>,
     .groups = kLevel4Groups,
     .extras = seriesEnd},
};

}  // namespace

std::span<const CubeLevelRecipe> cubeLevelRecipes() {
    return kRecipes;
}

const CubeLevelRecipe* findCubeLevelRecipe(std::string_view scene) {
    for (const CubeLevelRecipe& recipe : kRecipes)
        if (recipe.scene == scene) return &recipe;
    return nullptr;
}

}  // namespace mv
