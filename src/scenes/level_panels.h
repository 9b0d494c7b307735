// Builds the scene objects a cube level manager runs: its canvas with the HUD counters and the Blitz clock,
// the objective panels, the tutorial offer, the tips, the gem hint, the refusal notice, the two gem popups,
// the game-over panel with Next, Restart and Back, the four social buttons, and the materials of the blue
// cubes and of Chromatic's six colours. Every button is named after the handler it calls, so scripts can
// click it by name.
#pragma once

#include <array>
#include <memory>

#include "core/math.h"

namespace mv {

class CubeLevelManager;
class Material;
class Object;
class World;

// Chromatic's six level colours, in `ColorMat` order; each stands apart from the others and from blue.
inline constexpr int kLevelColorCount = 6;
extern const std::array<Vec4, kLevelColorCount> kLevelColors;
extern const Vec4 kBlueCubeColor;

// Fills the manager's scene references with new objects on a canvas of their own. The character, the board,
// the top tiles and the in-level menu are the recipe's to link.
void buildLevelPanels(World& world, CubeLevelManager& manager);

// The notice of a refused swipe, and the gem hint: both slide in and out with "IncorrectSwipeAnim" and
// "IncorrectSwipeAnimRev".
void noticeStates(Object& o);

}  // namespace mv
