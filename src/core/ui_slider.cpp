/*
 * Holds a value between two bounds, which may be given in either order, and shows it through the
 * anchors of a fill and a handle. The setters meet in set, which limits the value and places the
 * parts before it calls the handler; dragTo gets there through setNormalizedValue.
 */
#include "core/ui_slider.h"

#include <algorithm>
#include <cmath>

#include "core/object.h"

namespace mv {

void Slider::setValue(float value) {
    set(value, true);
}
void Slider::setValueWithoutNotify(float value) {
    set(value, false);
}

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero.
    if (maxValue == minValue) return 0.0f;
    return clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) {
    setValue(lerp(minValue, maxValue, clamp(t, 0.0f, 1.0f)));
}

void Slider::set(float value, bool notify) {
    float v = clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    const bool changed = v != value_;
    value_ = v;
    placeParts();
    if (changed && notify && onValueChanged) onValueChanged(value_);
}

void Slider::OnEnable() {
    placeParts();
}

void Slider::placeParts() {
    const int axis = axisOf(direction);
    const float t = reversed(direction) ? 1.0f - normalizedValue() : normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        // A reversed slider at 0.3 has t 0.7, so its fill spans 0.7 to 1 and grows from the far
        // end.
        fill->anchorMin[axis] = reversed(direction) ? t : 0.0f;
        fill->anchorMax[axis] = reversed(direction) ? 1.0f : t;
    }
    if (RectTransform* handle = handleRect.get()) handle->anchorMin[axis] = handle->anchorMax[axis] = t;
}

PixelRect Slider::track() const {
    // The handle's parent is preferred, then the fill's; the slider's own rect serves when neither
    // part has a parent.
    for (const RectTransform* part : {handleRect.get(), fillRect.get()})
        if (part && part->transform().parent())
            return placementOf(part->transform().parent()->object()).drawn();
    return placementOf(object()).drawn();
}

void Slider::dragTo(Vec2 screenPoint) {
    const PixelRect r = track();
    const int axis = axisOf(direction);
    const float length = r.size()[axis];
    if (length <= 0.0f) return;
    float t = clamp((screenPoint[axis] - r.min()[axis]) / length, 0.0f, 1.0f);
    if (reversed(direction)) t = 1.0f - t;
    setNormalizedValue(t);
}

}  // namespace mv
