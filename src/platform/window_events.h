// Reads the window's pending SDL events into the input latch.
#pragma once

#include "core/input.h"
#include "platform/gl_window.h"
#include "platform/window_input.h"

namespace mv {

struct EventsRead {
    bool quit = false;     // the window was closed
    bool resized = false;  // the drawable size changed; see GlWindow::drawableSize
    bool exposed = false;  // the window's picture was lost (uncovered, restored) and must be drawn again
};

class WindowEvents {
public:
    WindowEvents(GlWindow& window, Input& input);

    EventsRead poll();
    // Sleeps until an event is pending or `milliseconds` have passed, whichever comes first; true when an
    // event is pending.
    bool waitForEvent(int milliseconds);

private:
    GlWindow* window_;
    WindowInput input_;
};

}  // namespace mv
