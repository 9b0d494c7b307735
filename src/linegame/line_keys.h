// The line puzzle's preference keys. Per-segment and per-level keys put the number behind the base
// ("Line7", "LevelUnlock2"). "CurrentLevel" is shared with the cube game, which keeps a board row there.
#pragma once

#include <string>
#include <string_view>

namespace mv::linekeys {

inline constexpr std::string_view CurrentLevel = "CurrentLevel";
// The puzzle's first-run defaults are written; the cube game's "IsFirstTime" is another key.
inline constexpr std::string_view isFirstTime = "isFirstTime";
inline constexpr std::string_view Line = "Line";                // + segment: drawn
inline constexpr std::string_view CheckValue = "CheckValue";    // + segment: part of the solution
inline constexpr std::string_view HintValue = "HintValue";      // + segment: written 0, never read
inline constexpr std::string_view LevelUnlock = "LevelUnlock";  // + level: unlocked

inline std::string numbered(std::string_view base, int n) {
    return std::string(base) + std::to_string(n);
}

}  // namespace mv::linekeys

namespace mv::linescenes {

inline constexpr std::string_view MainMenu = "MainMenu";
inline constexpr std::string_view EndLessGameMode = "EndLess GameMode";

}  // namespace mv::linescenes

namespace mv::linenames {

// The level controller's object, which every detector looks up.
inline constexpr std::string_view Manager = "Manager";
// Drawn strokes and hint strokes; a drawn stroke's trigger child.
inline constexpr std::string_view Line = "Line";
inline constexpr std::string_view Collider = "Collider";
// The tag of the scene's segment objects.
inline constexpr std::string_view ColliderTag = "Collider";

}  // namespace mv::linenames
