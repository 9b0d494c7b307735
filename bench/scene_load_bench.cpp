// Cost of loading each cube scene of the build from the real data files, headless: building the board,
// the character, the panels and reading the level layout, then the first frame that wakes it all.
#include <benchmark/benchmark.h>

#include <string>

#include "cube_scene_world.h"

namespace mv {
namespace {

void LoadCubeScene(benchmark::State& state) {
    std::optional<CubeSceneWorld> made = cubeSceneWorld(state);
    if (!made) return;
    World* world = made->world.get();
    const CubeLevelRecipe& recipe = *made->recipe;
    const std::string scene(recipe.scene);
    for (auto _ : state) {
        world->loadSceneNow(scene);  // the scene loaded before is torn down first
        world->runFrame(kHeadlessFrame);
    }
    state.SetLabel(scene + " N=" + std::to_string(recipe.n));
}
// One row of the recipe table each; rows past the build's end are skipped with a message.
BENCHMARK(LoadCubeScene)->ArgName("row")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mv
