#include "scenes/line_level_scene.h"

#include "core/world.h"
#include "scenes/line_shell.h"

namespace mv {

void buildLineLevelScene(World& world) {
    buildLineShell(world, LineLevelParts{});
}

}  // namespace mv
