// Cost of one headless frame of a loaded cube scene at rest, at each board size: the figure behind "times
// real time" for scripts and the soak (a 1/60 s frame in 5.5 us is 3000x).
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

void HeadlessFrame(benchmark::State& state) {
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
    world->loadSceneNow(std::string(recipe.scene));
    runFrames(*world, 120);  // past the intro's first moves, as a script's later frames are
    for (auto _ : state) world->runFrame(kHeadlessFrame);
    state.counters["xRealTime"] = benchmark::Counter(kHeadlessFrame * static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate);
    state.SetLabel(std::string(recipe.scene) + " N=" + std::to_string(recipe.n));
}
BENCHMARK(HeadlessFrame)->ArgName("row")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mv
