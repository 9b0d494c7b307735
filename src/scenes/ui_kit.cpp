#include "scenes/ui_kit.h"

#include <utility>

#include "core/animator.h"
#include "core/canvas_group.h"
#include "core/clip_library.h"
#include "core/object.h"
#include "core/rect_transform.h"
#include "core/ui_canvas.h"
#include "core/ui_image.h"
#include "core/ui_text.h"
#include "core/world.h"

namespace mv {

Object& UiKit::element(Object& parent, std::string name, Vec2 size, Vec2 position, Vec2 anchor) const {
    Object& o = world.createObject(std::move(name), &parent.transform());
    RectTransform& rect = o.addComponent<RectTransform>();
    // With both anchors on one point, sizeDelta is the size itself and the position an offset from
    // that point.
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.sizeDelta = size;
    rect.anchoredPosition = position;
    return o;
}

Object& UiKit::pinned(Object& parent, std::string name, Vec2 size, Vec2 position, Vec2 anchor) const {
    Object& o = element(parent, std::move(name), size, position, anchor);
    // The pivot on the same point as the anchor makes a zero position sit flush: at (1, 1) the
    // element's top right corner meets its parent's.
    o.getComponent<RectTransform>()->pivot = anchor;
    return o;
}

Object& UiKit::stretched(Object& parent, std::string name) const {
    Object& o = world.createObject(std::move(name), &parent.transform());
    o.addComponent<RectTransform>().stretchToParent();
    return o;
}

Object& UiKit::panel(Object& parent, std::string name, Vec2 size, Vec2 position, Vec4 color,
                     Vec2 anchor) const {
    Object& o = element(parent, std::move(name), size, position, anchor);
    o.addComponent<Image>().color = color;
    return o;
}

Object& UiKit::pinnedPanel(Object& parent, std::string name, Vec2 size, Vec2 position, Vec4 color,
                           Vec2 anchor) const {
    Object& o = pinned(parent, std::move(name), size, position, anchor);
    o.addComponent<Image>().color = color;
    return o;
}

Object& UiKit::cover(Object& parent, std::string name, Vec4 color) const {
    Object& o = stretched(parent, std::move(name));
    o.addComponent<Image>().color = color;
    return o;
}

Text& UiKit::label(Object& parent, std::string name, std::string text, int size, Vec2 box, Vec2 position,
                   Vec4 color) const {
    Text& t = element(parent, std::move(name), box, position).addComponent<Text>();
    t.text = std::move(text);
    t.fontSize = size;
    t.color = color;
    // Otherwise a caption would catch the presses meant for the button beneath it.
    t.raycastTarget = false;
    return t;
}

Image& UiKit::highlight(Object& o) const {
    Image& image = stretched(o, "Highlight").addComponent<Image>();
    image.color = kHighlight;
    image.raycastTarget = false;
    return image;
}

void fitCanvasesToScreen(World& world) {
    const ScreenSize screen = world.screen();
    for (Canvas* canvas : world.canvases()) {
        const Vec2 reference = canvas->referenceResolution;
        // Compares the aspect ratios without dividing: a 1920 by 1080 screen against a 1080 by
        // 1920 reference gives 3686400 > 1166400, so the canvas scales by height. On a screen no
        // wider in shape than the reference it keeps its setting.
        if (static_cast<float>(screen.width) * reference.y > static_cast<float>(screen.height) * reference.x)
            canvas->matchWidthOrHeight = 1.0f;
    }
}

// No default state is set here; a caller that needs one names it on the returned animator.
Animator& addFades(Object& o, float seconds) {
    Animator& a = o.addComponent<Animator>();
    a.addState(std::string(clips::kFadeIn), clips::fadeIn(seconds));
    a.addState(std::string(clips::kFadeOut), clips::fadeOut(seconds));
    return a;
}

Animator& fadingPanel(Object& o, float seconds, std::string_view extraFadeOut) {
    o.addComponent<CanvasGroup>();
    Animator& a = addFades(o, seconds);
    if (!extraFadeOut.empty()) a.addState(std::string(extraFadeOut), clips::fadeOut(seconds));
    a.defaultState = std::string(clips::kFadeIn);
    return a;
}

}  // namespace mv
