#include "soak/soak_plan.h"

#include <cctype>

#include "core/scene_registry.h"
#include "scenes/scene_list.h"

namespace mv::soak {

std::string SoakCase::label() const {
    std::string name;
    for (char c : scene) name += (std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
    return name + "_" + std::string(modeName(mode));
}

std::vector<SoakCase> soakCases() {
    SceneRegistry registry;
    registerScenes(registry);
    std::vector<SoakCase> cases;
    for (const std::string& scene : registry.names())
        for (PuzzleMode mode : kModes) cases.push_back({scene, mode});
    return cases;
}

}  // namespace mv::soak
