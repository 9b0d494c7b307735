// Reads the window's pending SDL events into the input latch.
#pragma once

#include "core/input.h"
#include "platform/gl_window.h"
#include "platform/window_input.h"

namespace mv {

struct EventsRead {
    bool quit = false;     // the window was closed
    bool resized = false;  // the drawable size changed; see GlWindow::drawableSize
};

class WindowEvents {
public:
    WindowEvents(GlWindow& window, Input& input);

    EventsRead poll();

private:
    GlWindow* window_;
    WindowInput input_;
};

}  // namespace mv
