// How often a window would draw: frames whose picture differs from the one before, as the window app
// tells them apart.
#pragma once

#include "core/screen_overlay.h"
#include "core/user_interface.h"
#include "core/world.h"
#include "platform/frame_signature.h"
#include "platform/headless.h"

namespace mv::test {

inline FrameSignature frameSignature(World& world) {
    ScreenOverlay overlay;
    if (UserInterface* ui = world.ui()) ui->draw(world, overlay);
    return FrameSignature::of(world, overlay);
}

// Frames over the next `n` whose picture differs from the frame before.
inline int changedFrames(World& world, int n) {
    FrameSignature shown = frameSignature(world);
    int changed = 0;
    for (int i = 0; i < n; ++i) {
        runFrames(world, 1);
        FrameSignature next = frameSignature(world);
        if (!(next == shown)) ++changed;
        shown = std::move(next);
    }
    return changed;
}

}  // namespace mv::test
