// The tags and animation states that the tutorial's scene and its components share.
#pragma once

#include <string_view>

namespace mv::tutorial_names {

// The goal tile next to tile 4.
inline constexpr std::string_view Objective = "Objective";
// The bulb's tappable part; it wears "default" while a tap is being answered.
inline constexpr std::string_view Bulb = "Bulb";
inline constexpr std::string_view BulbAnswered = "default";

// A hint's text comes in and leaves.
inline constexpr std::string_view TutorialAnim = "TutorialAnim";
inline constexpr std::string_view TutorialAnimRev = "TutorialAnimRev";
// The character holds the bulb up and lets it drop.
inline constexpr std::string_view Hang = "Hang";
inline constexpr std::string_view Drop = "Drop";

}  // namespace mv::tutorial_names
