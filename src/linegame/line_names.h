// Names of the line puzzle's objects that its components look up or make. Its keys and scene names are the
// game's vocabulary (game/keys.h, game/family_key.h, game/scene_names.h); "CurrentLevel" there is shared with
// the cube game, which keeps a board row in it.
#pragma once

#include <string_view>

namespace mv::linenames {

// The level controller's object, which every detector looks up.
inline constexpr std::string_view Manager = "Manager";
// Drawn strokes and hint strokes; a drawn stroke's trigger child.
inline constexpr std::string_view Line = "Line";
inline constexpr std::string_view Collider = "Collider";
// The tag of the scene's segment objects.
inline constexpr std::string_view ColliderTag = "Collider";

}  // namespace mv::linenames
