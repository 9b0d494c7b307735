#include "scenes/line_boot_scene.h"

#include "core/world.h"

namespace mv {

void buildLineBootScene(World& /*world*/) {}

void buildLineMenuScene(World& /*world*/) {}

}  // namespace mv
