#include "scenes/line_shell.h"

#include "core/world.h"

namespace mv {

void buildLineShell(World& /*world*/, const LineLevelParts& /*parts*/) {}

}  // namespace mv
