// A headless world with the real data files and every scene of the build, stored to open the cube scene
// of recipe row `state.range(0)` on its first level; none (the benchmark skipped) past the build's rows.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "core/world.h"
#include "game/keys.h"
#include "platform/file_assets.h"
#include "platform/headless.h"
#include "scenes/cube_level_recipes.h"
#include "scenes/scene_list.h"

namespace mv {

struct CubeSceneWorld {
    std::unique_ptr<World> world;
    const CubeLevelRecipe* recipe = nullptr;
};

inline std::optional<CubeSceneWorld> cubeSceneWorld(benchmark::State& state) {
    const auto recipes = cubeLevelRecipes();
    const auto row = static_cast<std::size_t>(state.range(0));
    if (row >= recipes.size()) {
        state.SkipWithError("the build has fewer cube scenes");
        return std::nullopt;
    }
    CubeSceneWorld made{makeHeadlessWorld(nullptr, 1, std::make_unique<FileAssets>(MORRAVEL_BENCH_ASSETS)),
                        &recipes[row]};
    made.world->prefs().setInt(keys::Levels, 1);
    made.world->prefs().setInt(keys::CurrentLevel, made.recipe->n - 2);
    registerScenes(made.world->scenes());
    return made;
}

}  // namespace mv
