#include "scenes/level1_scene.h"

#include "core/world.h"

namespace mv {

Level1Scene buildLevel1Scene(World&) {
    return {};
}

void buildLevel1(World& world) {
    buildLevel1Scene(world);
}

}  // namespace mv
