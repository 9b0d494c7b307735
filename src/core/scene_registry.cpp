/*
 * Keeps scenes in a list searched from the front, so a scene's index is its place in the order of
 * adding. Adding a known name replaces the recipe and keeps the index.
 */
#include "core/scene_registry.h"

namespace mv {

void SceneRegistry::add(std::string name, SceneRecipe recipe) {
    for (Entry& e : scenes_)
        if (e.name == name) {
            e.recipe = std::move(recipe);
            return;
        }
    scenes_.push_back({std::move(name), std::move(recipe)});
}

// The pointer leads into scenes_, so adding a new name later can leave it dangling.
const SceneRecipe* SceneRegistry::find(std::string_view name) const {
    for (const Entry& e : scenes_)
        if (e.name == name) return &e.recipe;
    return nullptr;
}

int SceneRegistry::indexOf(std::string_view name) const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> SceneRegistry::names() const {
    std::vector<std::string> out;
    for (const Entry& e : scenes_) out.push_back(e.name);
    return out;
}

}  // namespace mv
