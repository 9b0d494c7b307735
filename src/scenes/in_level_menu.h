// Builds the HUD and in-level menu of a single-player cube scene: one canvas with the start banner, the
// HUD bars, the submenu panels of the three modes, the palettes, the dialogs and the rating prompt, and the
// `MenuInputs` that runs them. Every button is named after the handler it calls, with its argument
// appended when it takes one ("OnColorClick3", "OnAutoLevelClick5"), so scripts can click it by name.
#pragma once

#include <memory>

#include "core/math.h"

namespace mv {

class Material;
class MenuInputs;
class World;

struct InLevelMenuOptions {
    std::shared_ptr<Material>
        cubeMaterial;               // `blackCubes`: the small cubes' material that the tints recolour
    Vec3 camPos{0.0f, 6.0f, 9.0f};  // the camera reset's view
    Vec3 camRot{-30.0f, 0.0f, 0.0f};
};

// The tints of the palette, in button order (button k gives tint k - 1).
inline constexpr int kTintCount = 10;

MenuInputs& buildInLevelMenu(World& world, const InLevelMenuOptions& options = {});

}  // namespace mv
