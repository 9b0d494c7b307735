// The scene's segment objects are named by any five characters and the segment's number ("Segmt7",
// "Segmt106"): the detector reads the number back from the name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mv {

inline constexpr size_t kSegmentNamePrefix = 5;

// The text after the five-character prefix of a six- to eight-character name, when it is a segment
// number 1..106; none for any other name, so no stray key is ever written.
std::optional<int> segmentOfName(std::string_view name);

// A name the detector reads as `segment`.
std::string segmentObjectName(int segment);

}  // namespace mv
