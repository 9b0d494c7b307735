// The build's list of scenes: a name, and the recipe that builds its objects.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

class World;

using SceneRecipe = std::function<void(World&)>;

class SceneRegistry {
public:
    // The order of adding is the scene index.
    void add(std::string name, SceneRecipe recipe);
    const SceneRecipe* find(std::string_view name) const;
    int indexOf(std::string_view name) const;  // -1 when unknown
    std::vector<std::string> names() const;

private:
    struct Entry {
        std::string name;
        SceneRecipe recipe;
    };
    std::vector<Entry> scenes_;
};

}  // namespace mv
