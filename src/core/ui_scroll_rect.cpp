/*
 * Measures content and viewport in drawn pixels, takes the position from how far one overhangs the
 * other, and scrolls by changing the content's anchoredPosition. Drags and bar movements both end
 * in setNormalized, which clamps, moves the content and then updates the bars. The bars are
 * updated through followView, which does not move the view in turn, so the two do not chase each
 * other.
 */
#include "core/ui_scroll_rect.h"

#include "core/object.h"

namespace mv {

PixelRect ScrollRect::viewRect() const {
    if (const RectTransform* v = viewport.get()) return v->screenRect();
    return placementOf(object()).drawn();
}

float ScrollRect::normalized(int axis) const {
    const RectTransform* c = content.get();
    if (!c) return 0.0f;
    const PixelRect view = viewRect();
    const PixelRect area = c->screenRect();
    const float hidden = area.size()[axis] - view.size()[axis];
    if (hidden <= 0.0f) return 0.0f;
    // A view from 100 to 300 over content from 50 to 450 has 200 hidden and gives (100 - 50) / 200
    // = 0.25.
    return (view.min()[axis] - area.min()[axis]) / hidden;
}

void ScrollRect::moveContent(int axis, float pixels) {
    RectTransform* c = content.get();
    if (!c || pixels == 0.0f) return;
    const Transform* parent = c->transform().parent();
    const Vec2 perUnit = parent ? placementOf(parent->object()).pixelsPerUnit() : Vec2(1.0f);
    // A parent scaled to zero on this axis has no pixels per unit to divide by.
    if (perUnit[axis] == 0.0f) return;
    c->anchoredPosition[axis] += pixels / perUnit[axis];
}

void ScrollRect::setNormalized(int axis, float value) {
    const RectTransform* c = content.get();
    if (!c) return;
    const Vec2 before = normalizedPosition();
    const PixelRect view = viewRect();
    const PixelRect area = c->screenRect();
    const float hidden = std::max(0.0f, area.size()[axis] - view.size()[axis]);
    const float targetMin = view.min()[axis] - clamp(value, 0.0f, 1.0f) * hidden;
    moveContent(axis, targetMin - area.min()[axis]);
    syncBars();
    if (onValueChanged && normalizedPosition() != before) onValueChanged(normalizedPosition());
}

void ScrollRect::dragBy(Vec2 pixels) {
    const RectTransform* c = content.get();
    if (!c) return;
    const PixelRect view = viewRect();
    const PixelRect area = c->screenRect();
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        const float hidden = area.size()[axis] - view.size()[axis];
        if (hidden <= 0.0f) continue;
        // The content follows the pointer, so a drag of +20 pixels with 200 hidden lowers the
        // position by 0.1.
        setNormalized(axis, (view.min()[axis] - area.min()[axis] - pixels[axis]) / hidden);
    }
}

void ScrollRect::followScrollbar(const Scrollbar& moved) {
    for (int axis = 0; axis < 2; ++axis)
        if (bar(axis) == &moved) setNormalized(axis, moved.value());
}

void ScrollRect::syncBars() {
    const RectTransform* c = content.get();
    if (!c) return;
    const PixelRect view = viewRect();
    const PixelRect area = c->screenRect();
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* b = bar(axis);
        if (!b) continue;
        b->setScrollView(handleOf(*this));
        const float length = area.size()[axis];
        // A view of 200 over content of 800 makes the handle a quarter of the track. The size must
        // be set before followView, which places the handle with it.
        b->size = length > view.size()[axis] ? view.size()[axis] / length : 1.0f;
        b->followView(clamp(normalized(axis), 0.0f, 1.0f));
    }
}

void ScrollRect::OnEnable() {
    syncBars();
}
void ScrollRect::LateUpdate() {
    syncBars();
}

}  // namespace mv
