/*
 * Folds the canvas groups on an object and its ancestors into one effect.
 */
#include "core/canvas_group.h"

#include <vector>

#include "core/object.h"

namespace mv {

GroupEffect combine(const GroupEffect& above, const CanvasGroup& group) {
    if (!group.isActiveAndEnabled()) return above;
    // Ignoring parents restarts from the neutral effect; otherwise alphas multiply, so 0.5 under
    // 0.5 gives 0.25, and one false flag locks everything below.
    const GroupEffect base = group.ignoreParentGroups ? GroupEffect{} : above;
    return {base.alpha * group.alpha, base.interactable && group.interactable,
            base.blocksRaycasts && group.blocksRaycasts};
}

GroupEffect groupEffectOf(const Object& object) {
    std::vector<const Object*> chain;
    for (const Transform* t = &object.transform(); t; t = t->parent()) chain.push_back(&t->object());
    GroupEffect effect;
    // Outermost first, so that ignoreParentGroups discards just what lies above it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const CanvasGroup* g : (*it)->getComponents<CanvasGroup>()) effect = combine(effect, *g);
    return effect;
}

}  // namespace mv
