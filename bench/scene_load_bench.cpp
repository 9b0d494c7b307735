// Cost of loading each cube scene of the build from the real data files, headless: building the board,
// the character, the panels and reading the level layout, then the first frame that wakes it all.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/keys.h"
#include "platform/file_assets.h"
#include "platform/headless.h"
#include "scenes/cube_level_recipes.h"
#include "scenes/scene_list.h"

namespace mv {
namespace {

void LoadCubeScene(benchmark::State& state) {
    const auto recipes = cubeLevelRecipes();
    const auto row = static_cast<std::size_t>(state.range(0));
    if (row >= recipes.size()) {
        state.SkipWithError("the build has fewer cube scenes");
        return;
    }
    const CubeLevelRecipe& recipe = recipes[row];
    auto world = makeHeadlessWorld(nullptr, 1, std::make_unique<FileAssets>(MORRAVEL_BENCH_ASSETS));
    world->prefs().setInt(keys::Levels, 1);
    world->prefs().setInt(keys::CurrentLevel, recipe.n - 2);
    registerScenes(world->scenes());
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
