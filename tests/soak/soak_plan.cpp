/*
 * Fills a registry of its own with the build's scenes and pairs each name with each mode, scene by
 * scene, so the cases of one scene stand together.
 */
#include "soak/soak_plan.h"

#include <cctype>

#include "core/scene_registry.h"
#include "scenes/scene_list.h"

namespace mv::soak {
namespace {

const char* modeName(PuzzleMode mode) {
    switch (mode) {
        case PuzzleMode::Genius:
            return "Genius";
        case PuzzleMode::Chromatic:
            return "Chromatic";
        case PuzzleMode::Blitz:
            return "Blitz";
    }
    return "Unknown";
}

}  // namespace

std::string SoakCase::label() const {
    std::string name;
    // The cast is needed because isalnum is undefined for negative char values. "Level 1" in
    // Genius becomes "Level_1_Genius".
    for (char c : scene) name += (std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
    return name + "_" + modeName(mode);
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
