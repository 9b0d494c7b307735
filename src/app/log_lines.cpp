#include "app/log_lines.h"

#include <ostream>
#include <string_view>

#include "app/options.h"
#include "core/log.h"
#include "core/world.h"

namespace mv {

void printLogLines(World& world, const AppOptions& options, std::ostream& err) {
    if (options.quiet) return;
    const bool verbose = options.verbose;
    world.log().setSink([&err, verbose](LogLevel level, std::string_view line) {
        if (level == LogLevel::debug && !verbose) return;
        err << "morravel: " << line << '\n';
    });
}

}  // namespace mv
