// The game without a window: plays a script against a fresh world and reports how it went.
#pragma once

#include <iosfwd>

#include "app/options.h"

namespace mv {

// Prints go to `out`; the failing line, or why the run could not start, to `err`. Returns the exit code.
int runHeadless(const AppOptions& options, std::ostream& out, std::ostream& err);

}  // namespace mv
