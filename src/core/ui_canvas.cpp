/*
 * Keeps a canvas registered with its world while it is attached, and turns the world's current
 * screen size into the scale and root placement its elements start from.
 */
#include "core/ui_canvas.h"

#include "core/world.h"

namespace mv {

void Canvas::attached() {
    world().registerCanvas(*this);
}
void Canvas::detached() {
    world().unregisterCanvas(*this);
}

namespace {
Vec2 screenOf(const World& world) {
    const ScreenSize s = world.screen();
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}
}  // namespace

float Canvas::scaleFactor() const {
    return canvasScaleFactor(screenOf(world()), referenceResolution, matchWidthOrHeight);
}

UiPlacement Canvas::rootPlacement() const {
    return mv::rootPlacement(screenOf(world()), scaleFactor());
}

Canvas* rootCanvasOf(const Object& object) {
    Canvas* found = nullptr;
    // The walk goes on past a hit, so the last canvas found on the way up wins.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (Canvas* c = t->object().getComponent<Canvas>()) found = c;
    return found;
}

}  // namespace mv
