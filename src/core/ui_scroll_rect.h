// A scroll view: content larger than its viewport, moved by drags and kept within its own bounds, with
// optional scroll bars that follow it and move it.
#pragma once

#include <functional>

#include "core/component.h"
#include "core/handle.h"
#include "core/rect_transform.h"
#include "core/ui_scrollbar.h"

namespace mv {

class ScrollRect : public Component {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // none: the scroll view's own rect
    bool horizontal = true;
    bool vertical = true;
    Handle<Scrollbar> horizontalScrollbar;
    Handle<Scrollbar> verticalScrollbar;
    std::function<void(Vec2)> onValueChanged;  // the normalized position after it changes

    // 0 shows the content's left (bottom) edge, 1 its right (top) edge. Content no larger than the viewport
    // rests at 0.
    float horizontalNormalizedPosition() const { return normalized(0); }
    void setHorizontalNormalizedPosition(float value) { setNormalized(0, value); }
    float verticalNormalizedPosition() const { return normalized(1); }
    void setVerticalNormalizedPosition(float value) { setNormalized(1, value); }
    Vec2 normalizedPosition() const { return {normalized(0), normalized(1)}; }

    // Moves the content with a drag of `pixels` on screen, along the axes that scroll.
    void dragBy(Vec2 pixels);
    // A linked bar was moved by the player or the game.
    void followScrollbar(const Scrollbar& bar);

    void OnEnable() override;
    // The content may have grown or moved since: the bars catch up.
    void LateUpdate() override;

private:
    float normalized(int axis) const;
    void setNormalized(int axis, float value);
    void moveContent(int axis, float pixels);
    void syncBars();
    PixelRect viewRect() const;
    Scrollbar* bar(int axis) const { return axis == 0 ? horizontalScrollbar.get() : verticalScrollbar.get(); }
};

}  // namespace mv
