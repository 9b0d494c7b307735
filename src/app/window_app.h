// The game in a window for the player, or drawn offscreen into a screenshot.
#pragma once

#include <functional>
#include <iosfwd>

#include "app/options.h"
#include "core/screen_overlay.h"
#include "core/world.h"

namespace mv {

struct WindowAppHooks {
    // Called every frame after the world's frame, before drawing: what it adds is drawn over all cameras
    // and over the user interface.
    std::function<void(World&, ScreenOverlay&)> drawOverlay;
};

// Opens the window (or, with --screenshot, the offscreen driver), starts the scene given by --scene or
// else the build's first scene, and plays until the window closes. Returns the exit code.
int runWindowApp(const AppOptions& options, std::ostream& err, const WindowAppHooks& hooks = {});

}  // namespace mv
