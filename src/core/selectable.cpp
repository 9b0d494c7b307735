/*
 * Works out how a control should look at the moment of asking. The interactable check and the
 * caller's pressed flag give one state, which then selects a tint and an optional sprite for the
 * target graphic.
 */
#include "core/selectable.h"

#include "core/canvas_group.h"
#include "core/object.h"

namespace mv {

bool Selectable::isInteractable() const {
    return interactable && isActiveAndEnabled() && groupEffectOf(object()).interactable;
}

Graphic* Selectable::lookTarget() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return object().getComponent<Graphic>();
}

SelectableLook Selectable::look(bool pressed) const {
    // Disabled wins over pressed, so a control locked in mid-press shows as disabled.
    if (!isInteractable()) return SelectableLook::disabled;
    return pressed ? SelectableLook::pressed : SelectableLook::normal;
}

Vec4 Selectable::tint(SelectableLook look) const {
    switch (look) {
        case SelectableLook::pressed:
            return colors.pressedColor;
        case SelectableLook::disabled:
            return colors.disabledColor;
        default:
            return colors.normalColor;
    }
}

const std::optional<TextureSource>& Selectable::sprite(SelectableLook look) const {
    // Static because the caller receives a reference that must stay valid after the return.
    static const std::optional<TextureSource> kNone;
    if (look == SelectableLook::pressed) return pressedSprite;
    if (look == SelectableLook::disabled) return disabledSprite;
    return kNone;
}

}  // namespace mv
