// A value picked by dragging along a track, shown by a fill and a handle.
#pragma once

#include <functional>

#include "core/handle.h"
#include "core/rect_transform.h"
#include "core/selectable.h"
#include "core/ui_direction.h"

namespace mv {

class Slider : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    SlideDirection direction = SlideDirection::leftToRight;
    Handle<RectTransform> fillRect;    // stretched from the start of the track to the value
    Handle<RectTransform> handleRect;  // kept at the value; its parent's rect is the track
    std::function<void(float)> onValueChanged;

    float value() const { return value_; }
    // Clamped to min..max (and rounded with wholeNumbers); the handler hears only real changes.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float normalizedValue() const;
    void setNormalizedValue(float t);

    // Takes the value under a screen point on the track, as a press or a drag does.
    void dragTo(Vec2 screenPoint);

    void OnEnable() override;

private:
    void set(float value, bool notify);
    void placeParts();
    PixelRect track() const;

    float value_ = 0.0f;
};

}  // namespace mv
