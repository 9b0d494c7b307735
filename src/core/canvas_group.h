// Fades, locks or lets presses through a whole subtree of a canvas at once.
#pragma once

#include "core/component.h"

namespace mv {

class Object;

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;          // multiplies into every graphic below
    bool interactable = true;    // false greys out and locks the controls below
    bool blocksRaycasts = true;  // false lets presses fall through to what lies under the subtree
    bool ignoreParentGroups = false;
};

// What the enabled groups on the object and its ancestors add up to.
struct GroupEffect {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupEffect groupEffectOf(const Object& object);
// One more group applied under an effect already gathered above it.
GroupEffect combine(const GroupEffect& above, const CanvasGroup& group);

}  // namespace mv
