// What one frame would put on screen, in a form two frames compare by: when the next frame's signature
// equals the one the window shows, drawing it again would change no pixel.
#pragma once

#include <string>

#include "core/screen_overlay.h"

namespace mv {

class World;

class FrameSignature {
public:
    // Screen size, every active camera's view, every drawn mesh, line and text mesh, and the overlay; but
    // nothing that a plain opaque overlay quad over the whole screen hides.
    static FrameSignature of(const World& world, const ScreenOverlay& overlay);

    // Particles move with every frame of time, so a frame with particles in sight never matches another.
    bool moving() const { return moving_; }
    bool operator==(const FrameSignature& other) const {
        return !moving_ && !other.moving_ && bytes_ == other.bytes_;
    }

private:
    std::string bytes_;
    bool moving_ = true;  // an empty signature matches nothing, so the first frame is drawn
};

}  // namespace mv
