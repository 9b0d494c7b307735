// Turns the collected canvases into overlay quads and texts.
#pragma once

#include <optional>
#include <vector>

#include "core/material.h"
#include "core/screen_overlay.h"
#include "platform/ui_tree.h"

namespace mv {

// How a control shows its state on its target graphic.
struct Look {
    const Graphic* target = nullptr;
    Vec4 tint{1.0f};
    std::optional<TextureSource> sprite;  // replaces an Image's sprite
};

// Graphics that end up fully transparent, empty or clipped away add nothing.
void appendUiOverlay(const std::vector<UiElement>& elements, const std::vector<Look>& looks,
                     ScreenOverlay& overlay);

// The point of a rect a text block of that anchor sits on.
Vec2 anchorPoint(const PixelRect& rect, TextAnchor anchor);

}  // namespace mv
