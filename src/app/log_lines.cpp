/*
 * Gives the world's log a sink that prefixes each line and writes it to the caller's stream.
 */
#include "app/log_lines.h"

#include <ostream>
#include <string_view>

#include "core/log.h"
#include "core/world.h"

namespace mv {

void printLogLines(World& world, std::ostream& err) {
    world.log().setSink([&err](std::string_view line) { err << "morravel: " << line << '\n'; });
}

}  // namespace mv
