#include "app/windowed_run.h"

#include <ostream>

#include "app/exit_codes.h"

namespace mv {

// Stands in until the window backend exists.
int runWindowed(const AppOptions&, std::ostream& err) {
    err << "morravel: the windowed game is not available in this build.\n"
           "Play a script without a window: morravel --headless --script FILE\n";
    return kExitFailed;
}

}  // namespace mv
