#include "platform/ui_tree.h"

#include <algorithm>
#include <cmath>

#include "core/canvas_group.h"
#include "core/rect_transform.h"
#include "core/ui_canvas.h"
#include "core/ui_rect_mask.h"
#include "core/world.h"

namespace mv {
namespace {

struct Walk {
    UiElements which;
    UiPlacement placement;
    GroupEffect groups;
    std::optional<PixelRect> clip;
};

GroupEffect withGroupsOf(const Object& o, GroupEffect effect) {
    o.forEachComponent<CanvasGroup>([&](const CanvasGroup& g) { effect = combine(effect, g); });
    return effect;
}

void walk(const Object& o, Walk here, std::vector<UiElement>& out) {
    const PixelRect drawn = here.placement.drawn();
    o.forEachComponent<Graphic>([&](Graphic& g) {
        if (!g.isActiveAndEnabled()) return;
        const bool takesPresses = g.raycastTarget && here.groups.blocksRaycasts;
        if (!takesPresses && here.which == UiElements::pressTargets) return;
        out.push_back({handleOf(g), drawn, here.clip, here.groups.alpha, takesPresses,
                       here.placement.canvasScale * std::abs(here.placement.mapping.scale.y)});
    });
    if (const RectMask* mask = o.getComponent<RectMask>(); mask && mask->isActiveAndEnabled())
        here.clip = here.clip ? intersect(*here.clip, drawn) : drawn;
    for (const Transform* t : o.transform().children()) {
        const Object& child = t->object();
        if (!child.activeInHierarchy()) continue;
        const RectTransform* rt = child.getComponent<RectTransform>();
        Walk next{here.which,
                  placeChild(here.placement, rt ? rt->spec() : RectSpec::stretch(),
                             Vec2(child.transform().localScale())),
                  withGroupsOf(child, here.groups), here.clip};
        walk(child, next, out);
    }
}

}  // namespace

std::vector<UiElement> collectUi(const World& world, UiElements which) {
    std::vector<Canvas*> roots;
    for (Canvas* c : world.canvases())
        if (c->isActiveAndEnabled() && rootCanvasOf(c->object()) == c) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<UiElement> out;
    for (const Canvas* c : roots)
        walk(c->object(), {which, c->rootPlacement(), groupEffectOf(c->object()), std::nullopt}, out);
    return out;
}

Object* hitTest(const std::vector<UiElement>& elements, Vec2 screenPoint) {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!it->takesPresses || !it->rect.contains(screenPoint)) continue;
        if (it->clip && !it->clip->contains(screenPoint)) continue;
        // The handle may have expired, or the graphic been disabled, since the list was built; the
        // search then goes on to the element beneath.
        if (Graphic* g = it->graphic.get(); g && g->isActiveAndEnabled()) return &g->object();
    }
    return nullptr;
}

}  // namespace mv
