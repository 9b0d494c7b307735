// Names of the animation states that game code plays on scene objects' controllers.
#pragma once

#include <string_view>

namespace mv::states {

// The refusal notice of a swipe: shown, and closed again.
inline constexpr std::string_view IncorrectSwipeAnim = "IncorrectSwipeAnim";
inline constexpr std::string_view IncorrectSwipeAnimRev = "IncorrectSwipeAnimRev";

// The character's figure.
inline constexpr std::string_view walk = "walk";
inline constexpr std::string_view idle = "idle";
// The tutorial's hints come and go with these two; the character holds the bulb up and lets it drop.
inline constexpr std::string_view TutorialAnim = "TutorialAnim";
inline constexpr std::string_view TutorialAnimRev = "TutorialAnimRev";
inline constexpr std::string_view Hang = "Hang";
inline constexpr std::string_view Drop = "Drop";
// A race round's notice leaves before the next round loads: the single-player scene's, and the race's two.
inline constexpr std::string_view P2AnimRev = "P2AnimRev";
inline constexpr std::string_view P1AnimRev = "P1AnimRev";

}  // namespace mv::states
