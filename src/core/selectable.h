// What the player can press or drag on a canvas: buttons, sliders, scroll bars. Each shows its state on a
// target graphic: a colour tint, and optionally a sprite of its own for pressed and disabled.
#pragma once

#include <optional>

#include "core/component.h"
#include "core/handle.h"
#include "core/material.h"
#include "core/math.h"
#include "core/ui_graphic.h"

namespace mv {

enum class SelectableLook { normal, pressed, disabled };

struct ColorBlock {
    Vec4 normalColor{1.0f};
    Vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component {
public:
    bool interactable = true;
    Handle<Graphic> targetGraphic;               // none: the graphic on the same object
    ColorBlock colors;                           // multiplies the target's own colour
    std::optional<TextureSource> pressedSprite;  // for an Image target
    std::optional<TextureSource> disabledSprite;

    // Interactable, active and enabled, and no CanvasGroup above locks it.
    bool isInteractable() const;
    Graphic* lookTarget() const;
    SelectableLook look(bool pressed) const;
    Vec4 tint(SelectableLook look) const;
    const std::optional<TextureSource>& sprite(SelectableLook look) const;
};

}  // namespace mv
