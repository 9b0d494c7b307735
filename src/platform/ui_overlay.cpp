/*
 * Walks the elements in order and adds a quad for an Image or a text for a Text, so the overlay
 * receives them in the order of the list. Both multiply the graphic's colour by the tint of its
 * Look, if it has one, and then scale alpha by the element's own. Clipping differs: an image is
 * cut to the visible part, while a text is kept or dropped whole.
 */
#include "platform/ui_overlay.h"

#include <algorithm>
#include <cmath>

#include "core/ui_image.h"
#include "core/ui_text.h"

namespace mv {
namespace {

// Matches by address and the first entry wins; null leaves the graphic's own colour and sprite in
// use.
const Look* lookOf(const std::vector<Look>& looks, const Graphic* g) {
    for (const Look& l : looks)
        if (l.target == g) return &l;
    return nullptr;
}

void addImage(const Image& image, const UiElement& e, const Look* look, ScreenOverlay& overlay) {
    OverlayQuad q;
    q.color = image.color * (look ? look->tint : Vec4(1.0f));
    q.color.a *= e.alpha;
    q.texture = look && look->sprite ? *look->sprite : image.sprite;
    PixelRect shown = e.rect;
    Vec4 uv = image.uvRect;
    if (e.clip) {
        shown = intersect(e.rect, *e.clip);
        // The visible part keeps its texels where they were.
        const Vec2 lo = (shown.min() - e.rect.min()) / e.rect.size();
        // A rect from x 100 to 300 clipped to 150 to 300 has lo.x 0.25 and span.x 0.75, so a
        // full-width uv starts at 0.25 and is 0.75 wide.
        const Vec2 span = shown.size() / e.rect.size();
        uv = {uv.x + lo.x * uv.z, uv.y + lo.y * uv.w, span.x * uv.z, span.y * uv.w};
    }
    if (q.color.a <= 0.0f || shown.width <= 0.0f || shown.height <= 0.0f) return;
    q.rect = {shown.x, shown.y, shown.width, shown.height};
    q.uvRect = uv;
    overlay.add(std::move(q));
}

void addText(const Text& text, const UiElement& e, const Look* look, ScreenOverlay& overlay) {
    OverlayText t;
    t.color = text.color * (look ? look->tint : Vec4(1.0f));
    t.color.a *= e.alpha;
    t.position = anchorPoint(e.rect, text.alignment);
    // A small scale can round the size to 0, as 10 * 0.04 does, and the text is then skipped.
    t.fontSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * e.fontScale));
    if (text.text.empty() || t.color.a <= 0.0f || t.fontSize <= 0) return;
    // Only the anchor point is tested, edges included, so a text anchored inside the clip may
    // still reach beyond it.
    if (e.clip) {
        const Vec2 lo = e.clip->min();
        const Vec2 hi = e.clip->max();
        if (t.position.x < lo.x || t.position.y < lo.y || t.position.x > hi.x || t.position.y > hi.y) return;
    }
    t.text = text.text;
    t.anchor = text.alignment;
    t.alignment = text.lineAlignment();
    overlay.add(std::move(t));
}

}  // namespace

Vec2 anchorPoint(const PixelRect& rect, TextAnchor anchor) {
    // The anchors run row by row from the upper left.
    const int i = static_cast<int>(anchor);
    const float columns[] = {0.0f, 0.5f, 1.0f};
    const float rows[] = {1.0f, 0.5f, 0.0f};  // upper, middle, lower
    // Index 5 gives column 2 and row 1, so (1.0, 0.5): the middle of the right edge.
    return rect.pointAt({columns[i % 3], rows[i / 3]});
}

void appendUiOverlay(const std::vector<UiElement>& elements, const std::vector<Look>& looks,
                     ScreenOverlay& overlay) {
    for (const UiElement& e : elements) {
        const Graphic* g = e.graphic.get();
        if (!g) continue;
        if (const auto* image = dynamic_cast<const Image*>(g))
            addImage(*image, e, lookOf(looks, g), overlay);
        else if (const auto* text = dynamic_cast<const Text*>(g))
            addText(*text, e, lookOf(looks, g), overlay);
    }
}

}  // namespace mv
