// src/scenes/ui_kit.h — the small helpers and palette the scene builders make their canvases with.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/button.h"
#include "core/handle.h"
#include "core/math.h"
#include "core/object.h"

namespace mv {

class Animator;
class Image;
class Object;
class Text;
class World;

// Night blue panels with soft white text, green for yes, grey for no and amber for records and badges.
inline const Vec4 kPanel{0.09f, 0.11f, 0.2f, 0.94f};
inline const Vec4 kInk{0.95f, 0.96f, 1.0f, 1.0f};
inline const Vec4 kYes{0.22f, 0.68f, 0.45f, 1.0f};
inline const Vec4 kNo{0.45f, 0.47f, 0.56f, 1.0f};
inline const Vec4 kAmber{0.97f, 0.7f, 0.26f, 1.0f};
inline const Vec4 kHighlight{1.0f, 1.0f, 1.0f, 0.0f};  // a press highlight the handlers light up

struct UiKit {
    World& world;

    // Anchored at `anchor` of the parent and moved about its own centre.
    Object& element(Object& parent, std::string name, Vec2 size, Vec2 position,
                    Vec2 anchor = Vec2(0.5f)) const;
    // Anchored and pivoted at the same point, so `position` is the offset of that corner or edge.
    Object& pinned(Object& parent, std::string name, Vec2 size, Vec2 position, Vec2 anchor) const;
    Object& stretched(Object& parent, std::string name) const;

    Object& panel(Object& parent, std::string name, Vec2 size, Vec2 position, Vec4 color,
                  Vec2 anchor = Vec2(0.5f)) const;
    Object& pinnedPanel(Object& parent, std::string name, Vec2 size, Vec2 position, Vec4 color,
                        Vec2 anchor) const;
    Object& cover(Object& parent, std::string name, Vec4 color) const;

    Text& label(Object& parent, std::string name, std::string text, int size, Vec2 box, Vec2 position = {},
                Vec4 color = kInk) const;

    // A clear image over a pressable element that its handlers light up.
    Image& highlight(Object& o) const;
};

// A panel with a button that calls `handler` on `target` while the target lives: the scenes' buttons all
// reach their component this way.
template <class C>
Button& boundButton(const UiKit& ui, Object& parent, std::string name, Vec2 size, Vec2 position, Vec4 color,
                    Handle<C> target, std::function<void(C&)> handler, Vec2 anchor = Vec2(0.5f)) {
    Object& o = ui.panel(parent, std::move(name), size, position, color, anchor);
    Button& b = o.addComponent<Button>();
    b.onClick = [target, handler = std::move(handler)] {
        if (C* c = target.get()) handler(*c);
    };
    return b;
}

// A bound button with its caption written across it.
template <class C>
Button& captionedButton(const UiKit& ui, Object& parent, std::string name, std::string caption, int textSize,
                        Vec2 size, Vec2 position, Vec4 color, Handle<C> target,
                        std::function<void(C&)> handler) {
    Button& b = boundButton(ui, parent, std::move(name), size, position, color, target, std::move(handler));
    ui.label(b.object(), "Label", std::move(caption), textSize, size);
    return b;
}

// The panels are laid out for a portrait screen; on a wider one they keep their height, so they stay whole
// and leave the sides to the cube.
void fitCanvasesToScreen(World& world);

// Fade-in and fade-out states of `seconds`; the caller picks the default state.
Animator& addFades(Object& o, float seconds);
// A panel that fades as one (a canvas group), starting in its fade-in; `extraFadeOut` names one more way out.
Animator& fadingPanel(Object& o, float seconds, std::string_view extraFadeOut = {});

}  // namespace mv
