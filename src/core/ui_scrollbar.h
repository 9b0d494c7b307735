// A bar whose handle shows, and moves, how far a scroll view is scrolled.
#pragma once

#include <functional>

#include "core/handle.h"
#include "core/rect_transform.h"
#include "core/selectable.h"
#include "core/ui_direction.h"

namespace mv {

class ScrollRect;

class Scrollbar : public Selectable {
public:
    SlideDirection direction = SlideDirection::leftToRight;
    float size = 0.2f;                 // the handle's share of the track, 0..1; a linked view sets it
    Handle<RectTransform> handleRect;  // its parent's rect is the track
    std::function<void(float)> onValueChanged;

    float value() const { return value_; }
    // 0..1; moves a linked scroll view along.
    void setValue(float value);
    void setValueWithoutNotify(float value);

    // Centres the handle under a screen point, as a press or a drag does.
    void dragTo(Vec2 screenPoint);

    // The scroll view this bar belongs to; the view links itself and reports where it is scrolled to.
    void setScrollView(Handle<ScrollRect> view) { view_ = std::move(view); }
    void followView(float value) { set(value, true, false); }

    void OnEnable() override;

private:
    void set(float value, bool notify, bool moveView);
    void placeHandle();

    float value_ = 0.0f;
    Handle<ScrollRect> view_;
};

}  // namespace mv
