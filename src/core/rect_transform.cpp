/*
 * Finds where an object lands on screen by climbing its parents to the root canvas, then placing
 * each rect inside the one above it on the way back down. Without a canvas the climb goes to the
 * top of the hierarchy and the whole screen is the starting rect.
 */
#include "core/rect_transform.h"

#include <vector>

#include "core/ui_canvas.h"
#include "core/world.h"

namespace mv {

void RectTransform::stretchToParent() {
    anchorMin = Vec2(0.0f);
    anchorMax = Vec2(1.0f);
    sizeDelta = Vec2(0.0f);
    anchoredPosition = Vec2(0.0f);
}

PixelRect RectTransform::screenRect() const {
    return placementOf(object()).drawn();
}

UiPlacement placementOf(const Object& object) {
    std::vector<const Object*> chain;  // this object up to the root canvas
    const Canvas* canvas = rootCanvasOf(object);
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        chain.push_back(&t->object());
        if (canvas && &t->object() == &canvas->object()) break;
    }
    UiPlacement p;
    if (canvas) {
        p = canvas->rootPlacement();
        // p already holds the canvas's own placement; left in the chain, the canvas would be
        // placed inside itself.
        chain.pop_back();
    } else {
        const ScreenSize s = object.world().screen();
        p = rootPlacement(Vec2(static_cast<float>(s.width), static_cast<float>(s.height)), 1.0f);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Object& o = **it;
        const RectTransform* rt = o.getComponent<RectTransform>();
        p = placeChild(p, rt ? rt->spec() : RectSpec::stretch(), Vec2(o.transform().localScale()));
    }
    return p;
}

}  // namespace mv
