// What is drawn on top of every camera: flat quads and texts in screen pixels (origin bottom left), in
// list order. The user interface fills one each frame and hands it to the renderer.
#pragma once

#include <string>
#include <vector>

#include "core/material.h"
#include "core/math.h"
#include "core/text_mesh.h"

namespace mv {

struct OverlayQuad {
    Vec4 rect{0.0f};  // x, y, width, height in pixels
    Vec4 color{1.0f};
    TextureSource texture;                // none draws the plain colour
    Vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // the part of the texture shown: u, v, width, height
};

struct OverlayText {
    std::string text;
    Vec2 position{0.0f};  // the anchor point, in pixels
    int fontSize = 32;    // pixels; drawn one texel to one pixel
    Vec4 color{1.0f};
    TextAnchor anchor = TextAnchor::middleCenter;
    TextAlignment alignment = TextAlignment::center;
};

struct ScreenOverlay {
    struct Item {
        enum class Kind { quad, text } kind;
        int index;  // into quads or texts
    };
    std::vector<OverlayQuad> quads;
    std::vector<OverlayText> texts;
    std::vector<Item> order;

    void add(OverlayQuad quad) {
        order.push_back({Item::Kind::quad, static_cast<int>(quads.size())});
        quads.push_back(std::move(quad));
    }
    void add(OverlayText text) {
        order.push_back({Item::Kind::text, static_cast<int>(texts.size())});
        texts.push_back(std::move(text));
    }
    void clear() {
        quads.clear();
        texts.clear();
        order.clear();
    }
    bool empty() const { return order.empty(); }
};

}  // namespace mv
