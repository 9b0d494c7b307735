// Turns window events into the input latch's calls: window coordinates (origin top left, in window units)
// become screen pixels (origin bottom left), SDL's finger ids become small ids counted from 0, and mouse
// events that SDL made up from touches are dropped, since the touches themselves arrive too.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/input.h"
#include "core/world.h"

namespace mv {

enum class FingerAction { down, move, up };

class WindowInput {
public:
    explicit WindowInput(Input& input) : input_(&input) {}

    // The framebuffer in pixels and the window in mouse units; they differ on high-density screens.
    void setSizes(ScreenSize drawable, ScreenSize window);

    // `button`: 0 left, 1 right, 2 middle. `fromTouch`: SDL made the event up from a touch.
    void mouseButton(int button, bool pressed, int x, int y, bool fromTouch);
    void mouseMotion(int x, int y, bool fromTouch);
    // Normalised window coordinates, 0..1 from the top left.
    void finger(FingerAction action, std::int64_t sdlFingerId, float x, float y);
    void back() { input_->pressBack(); }

    Vec2 screenPoint(int x, int y) const;

private:
    // Our id for SDL's finger: the lowest free one when the finger comes down; -1 when unknown.
    int fingerId(std::int64_t sdlFingerId, bool comingDown);

    Input* input_;
    ScreenSize drawable_;
    ScreenSize window_;
    std::vector<std::optional<std::int64_t>> fingers_;  // index: our finger id
};

}  // namespace mv
