#include "scenes/layout_read.h"

#include <utility>

#include "core/assets.h"
#include "core/world.h"
#include "game/level_layout.h"

namespace mv {

ReadLayout readLayout(World& world, std::string_view file, int n) {
    AssetText layout = world.assets().readText(file);
    if (!layout.ok()) return {{}, layout.error};
    if (auto problem = layoutProblem(LevelLayout::parse(layout.text), n))
        return {std::move(layout.text), std::string(file) + ": " + *problem};
    return {std::move(layout.text), std::nullopt};
}

}  // namespace mv
