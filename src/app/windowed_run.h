// The game in a window, for the player.
#pragma once

#include <iosfwd>

#include "app/options.h"

namespace mv {

// Returns the exit code.
int runWindowed(const AppOptions& options, std::ostream& err);

}  // namespace mv
