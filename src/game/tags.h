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
// The same faces on the second board of a two-board scene.
inline constexpr std::string_view Top2 = "Top2";
inline constexpr std::string_view Left2 = "Left2";
inline constexpr std::string_view Right2 = "Right2";
inline constexpr std::string_view Bottom2 = "Bottom2";
inline constexpr std::string_view Back2 = "Back2";
inline constexpr std::string_view Front2 = "Front2";

// A small cube that plane rotators gather; surface cubes carry a group tag until the level starts.
inline constexpr std::string_view Cube = "Cube";
// A plane object while it turns; a marker nothing reads.
inline constexpr std::string_view Plane = "Plane";

inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Player2 = "Player2";
inline constexpr std::string_view Gem = "Gem";
// The tutorial's bulb while it can be tapped, and after a tap until it hides; the tutorial's goal tile.
inline constexpr std::string_view Bulb = "Bulb";
inline constexpr std::string_view Default = "default";
inline constexpr std::string_view Objective = "Objective";
// The flat boards' random cage, and the spot a spinning teleporter sends the character to.
inline constexpr std::string_view Cage = "Cage";
inline constexpr std::string_view FloorCude = "FloorCude";
// The collider behind the cube where an orbit drag starts.
inline constexpr std::string_view Wall = "Wall";
// The same for the second camera of a two-camera scene.
inline constexpr std::string_view Wall1 = "Wall1";

}  // namespace mv::tags
