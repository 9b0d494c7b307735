// Cost of one headless frame of a loaded cube scene at rest, at each board size: the figure behind "times
// real time" for scripts and the soak (a 1/60 s frame in 5.5 us is 3000x).
#include <benchmark/benchmark.h>

#include <string>

#include "cube_scene_world.h"

namespace mv {
namespace {

void HeadlessFrame(benchmark::State& state) {
    std::optional<CubeSceneWorld> made = cubeSceneWorld(state);
    if (!made) return;
    World* world = made->world.get();
    const CubeLevelRecipe& recipe = *made->recipe;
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
