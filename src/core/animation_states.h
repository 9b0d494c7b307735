// Names of the animation states that game code plays on scene objects' controllers.
#pragma once

#include <string_view>

namespace mv::states {

// The refusal notice of a swipe: shown, and closed again.
inline constexpr std::string_view IncorrectSwipeAnim = "IncorrectSwipeAnim";
inline constexpr std::string_view IncorrectSwipeAnimRev = "IncorrectSwipeAnimRev";

}  // namespace mv::states
