#include "platform/ui_system.h"

#include "core/world.h"
#include "platform/ui_overlay.h"

namespace mv {
namespace {

// The nearest component of type T on the object or above it that is active and enabled: the handler that
// a press on `hit` reaches, as presses pass up to the control a graphic belongs to.
template <class T>
T* nearest(Object* hit) {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        for (T* c : t->object().getComponents<T>())
            if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

// The drag handler a press reaches: the nearest slider, scroll bar or scroll view, whichever comes first.
struct DragTarget {
    Slider* slider = nullptr;
    Scrollbar* scrollbar = nullptr;
    ScrollRect* scroll = nullptr;
};
DragTarget nearestDrag(Object* hit) {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->object().components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* s = dynamic_cast<Slider*>(c.get())) return {s->isInteractable() ? s : nullptr};
            if (auto* b = dynamic_cast<Scrollbar*>(c.get()))
                return {nullptr, b->isInteractable() ? b : nullptr};
            if (auto* r = dynamic_cast<ScrollRect*>(c.get())) return {nullptr, nullptr, r};
        }
    }
    return {};
}

}  // namespace

void UiSystem::processInput(World& world) {
    std::erase_if(presses_, [](const auto& entry) { return !entry.second.held; });
    for (auto& [id, p] : presses_) p.seen = false;

    const std::vector<UiElement> tree = collectUi(world, UiElements::pressTargets);
    const Input& input = world.input();
    if (input.touchCount() > 0) {
        for (const Touch& t : input.touches())
            feed(tree, t.fingerId, t.position, t.phase == TouchPhase::Began,
                 t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled);
    } else {
        feed(tree, -1, input.pointerPosition(), input.pointerDown(0), input.pointerUp(0));
    }
    // A pointer or finger that vanished without a release lets go of what it held, without a click.
    for (auto& [id, p] : presses_)
        if (p.held && !p.seen) p = Press{};

    overUi_.clear();
    for (const auto& [id, p] : presses_) overUi_[id] = p.overUi;
    // With touches the pointer is the first finger.
    if (input.touchCount() > 0) overUi_[-1] = overUi_[input.touch(0).fingerId];
}

void UiSystem::feed(const std::vector<UiElement>& tree, int id, Vec2 at, bool down, bool up) {
    Press& p = presses_[id];
    p.seen = true;
    if (down && !p.held)
        begin(p, tree, at);
    else if (p.held)
        move(p, tree, at);
    if (p.held) p.overButton = p.button && nearest<Button>(hitTest(tree, at)) == p.button.get();
    const bool onUiNow = hitTest(tree, at) != nullptr;
    p.overUi = (p.held && p.onUi) || onUiNow;
    if (up && p.held) end(p, tree, at);
}

void UiSystem::begin(Press& p, const std::vector<UiElement>& tree, Vec2 at) {
    p = Press{};
    p.held = true;
    p.seen = true;
    p.start = p.last = at;
    Object* hit = hitTest(tree, at);
    p.onUi = hit != nullptr;
    // The nearest button takes the press even when it is greyed out, so nothing under it is clicked.
    if (Button* b = nearest<Button>(hit); b && b->isInteractable()) p.button = handleOf(*b);
    const DragTarget drag = nearestDrag(hit);
    if (drag.slider) {
        p.slider = handleOf(*drag.slider);
        drag.slider->dragTo(at);
    } else if (drag.scrollbar) {
        p.scrollbar = handleOf(*drag.scrollbar);
        drag.scrollbar->dragTo(at);
    } else if (drag.scroll) {
        p.scroll = handleOf(*drag.scroll);
    }
}

void UiSystem::move(Press& p, const std::vector<UiElement>&, Vec2 at) {
    if (Slider* s = p.slider.get(); s && at != p.last) s->dragTo(at);
    if (Scrollbar* b = p.scrollbar.get(); b && at != p.last) b->dragTo(at);
    if (ScrollRect* r = p.scroll.get()) {
        if (!p.scrolling && glm::length(at - p.start) >= kDragThreshold) {
            p.scrolling = true;
            p.button = nullptr;
            p.last = p.start;
        }
        if (p.scrolling && at != p.last) r->dragBy(at - p.last);
    }
    p.last = at;
}

void UiSystem::end(Press& p, const std::vector<UiElement>& tree, Vec2 at) {
    Button* b = p.button.get();
    const bool click = b && nearest<Button>(hitTest(tree, at)) == b && b->isInteractable();
    p.held = false;
    p.button = nullptr;
    p.slider = nullptr;
    p.scrollbar = nullptr;
    p.scroll = nullptr;
    if (click) b->click();
}

bool UiSystem::isOverUi(const World& world, Vec2 screenPoint, int pointerId) const {
    if (auto it = overUi_.find(pointerId); it != overUi_.end()) return it->second;
    return hitTest(collectUi(world, UiElements::pressTargets), screenPoint) != nullptr;
}

bool UiSystem::pressedLook(const Selectable& s) const {
    for (const auto& [id, p] : presses_) {
        if (!p.held) continue;
        if ((p.overButton && p.button.get() == &s) || p.slider.get() == &s || p.scrollbar.get() == &s)
            return true;
    }
    return false;
}

void UiSystem::draw(const World& world, ScreenOverlay& overlay) const {
    std::vector<Look> looks;
    for (const Selectable* s : world.findComponents<Selectable>()) {
        Graphic* target = s->lookTarget();
        if (!target || !s->isActiveAndEnabled()) continue;
        const SelectableLook look = s->look(pressedLook(*s));
        looks.push_back({target, s->tint(look), s->sprite(look)});
    }
    appendUiOverlay(collectUi(world), looks, overlay);
}

std::unique_ptr<UserInterface> makeUserInterface() {
    return std::make_unique<UiSystem>();
}

}  // namespace mv
