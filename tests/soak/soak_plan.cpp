#include "soak/soak_plan.h"

#include <cctype>

#include "core/scene_registry.h"
#include "scenes/cube_level_recipes.h"
#include "scenes/scene_list.h"

namespace mv::soak {

std::string SoakCase::label() const {
    std::string name;
    for (char c : scene) name += (std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
    return name + (series ? "_series_" : "_") + std::string(modeName(mode));
}

std::vector<SoakCase> soakCases() {
    SceneRegistry registry;
    registerScenes(registry);
    std::vector<SoakCase> cases;
    for (const std::string& scene : registry.names())
        for (PuzzleMode mode : kModes) {
            cases.push_back({scene, mode});
            const CubeLevelRecipe* recipe = findCubeLevelRecipe(scene);
            if (recipe && recipe->seriesManager) cases.push_back({scene, mode, true});
        }
    return cases;
}

}  // namespace mv::soak
