/*
 * Keeps a value from 0 to 1 and shows it through the handle's anchors along one axis of the track.
 * Drags, setters and the linked view all pass through set, whose flags decide whether the handler
 * is called and whether the view is moved.
 */
#include "core/ui_scrollbar.h"

#include "core/object.h"
#include "core/ui_scroll_rect.h"

namespace mv {

void Scrollbar::setValue(float value) {
    set(value, true, true);
}
void Scrollbar::setValueWithoutNotify(float value) {
    set(value, false, true);
}

void Scrollbar::set(float value, bool notify, bool moveView) {
    const float v = clamp(value, 0.0f, 1.0f);
    const bool changed = v != value_;
    value_ = v;
    // Done even for an unchanged value, because size may have changed since the last placement.
    placeHandle();
    if (!changed) return;
    if (ScrollRect* view = view_.get(); view && moveView) view->followScrollbar(*this);
    if (notify && onValueChanged) onValueChanged(value_);
}

void Scrollbar::OnEnable() {
    placeHandle();
}

void Scrollbar::placeHandle() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    const int axis = axisOf(direction);
    const float share = clamp(size, 0.0f, 1.0f);
    const float t = reversed(direction) ? 1.0f - value_ : value_;
    // With share 0.2 and t 0.5 the handle spans 0.4 to 0.6 of the track.
    handle->anchorMin[axis] = t * (1.0f - share);
    handle->anchorMax[axis] = t * (1.0f - share) + share;
}

void Scrollbar::dragTo(Vec2 screenPoint) {
    const RectTransform* handle = handleRect.get();
    const Object& trackObject =
        handle && handle->transform().parent() ? handle->transform().parent()->object() : object();
    const PixelRect r = placementOf(trackObject).drawn();
    const int axis = axisOf(direction);
    const float handleLength = r.size()[axis] * clamp(size, 0.0f, 1.0f);
    const float free = r.size()[axis] - handleLength;
    // A handle that fills the track has no room to move, and free is the divisor below.
    if (free <= 0.0f) return;
    float t = clamp((screenPoint[axis] - r.min()[axis] - handleLength * 0.5f) / free, 0.0f, 1.0f);
    if (reversed(direction)) t = 1.0f - t;
    setValue(t);
}

}  // namespace mv
