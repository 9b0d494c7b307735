// The user interface service of a world: it turns the latched input into presses, clicks and drags on the
// canvases, answers the over-UI test, and lists what the canvases draw.
#pragma once

#include "core/math.h"

namespace mv {

class World;
struct ScreenOverlay;

class UserInterface {
public:
    virtual ~UserInterface() = default;

    // Runs each frame right after the input latch, before any Update sees the input.
    virtual void processInput(World& world) = 0;
    // Pointer id -1 is the pointer, any other a finger id. True while a press that began on the UI is held,
    // and whenever the point is over an element that takes presses.
    virtual bool isOverUi(const World& world, Vec2 screenPoint, int pointerId) const = 0;
    // Appends the canvases, lowest sort order first.
    virtual void draw(const World& world, ScreenOverlay& overlay) const = 0;
};

}  // namespace mv
