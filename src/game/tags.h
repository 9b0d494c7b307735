// Tags the scene contract gives objects: the faces' tiles, the cubes, the characters, the gems. Fixed texts,
// written once here.
#pragma once

#include <string_view>

namespace mv::tags {

inline constexpr std::string_view Untagged = "Untagged";
inline constexpr std::string_view MainCamera = "MainCamera";

// The six faces' tiles of a cube board.
inline constexpr std::string_view Top = "Top";
inline constexpr std::string_view Left = "Left";
inline constexpr std::string_view Right = "Right";
inline constexpr std::string_view Bottom = "Bottom";
inline constexpr std::string_view Back = "Back";
inline constexpr std::string_view Front = "Front";

// A small cube that plane rotators gather; surface cubes carry a group tag until the level starts.
inline constexpr std::string_view Cube = "Cube";
// A plane object while it turns; a marker nothing reads.
inline constexpr std::string_view Plane = "Plane";

inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Player2 = "Player2";
inline constexpr std::string_view Gem = "Gem";
// The collider behind the cube where an orbit drag starts.
inline constexpr std::string_view Wall = "Wall";

}  // namespace mv::tags
