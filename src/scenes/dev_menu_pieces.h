// A development scene that shows the main menu's pieces on their own: the turning menu cube, the rank screen
// behind a button, and the scene effects. Not a scene of the game.
#pragma once

#include <string_view>

namespace mv {

class World;

inline constexpr std::string_view kDevMenuPieces = "DevMenuPieces";

void buildDevMenuPieces(World& world);

}  // namespace mv
