// The names of the clips the engine synthesizes at start-up.
#pragma once

#include <array>
#include <string_view>

namespace mv::clip_names {

inline constexpr std::string_view kClick = "click";
inline constexpr std::string_view kBeep = "beep";
inline constexpr std::string_view kSwipe = "swipe";
inline constexpr std::string_view kChime = "chime";
inline constexpr std::string_view kApplause = "applause";
inline constexpr std::string_view kFootsteps = "footsteps";
inline constexpr std::string_view kMusic = "music";

inline constexpr std::array kAll{kClick, kBeep, kSwipe, kChime, kApplause, kFootsteps, kMusic};

}  // namespace mv::clip_names
