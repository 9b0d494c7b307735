#include "linegame/segment_name.h"

#include <charconv>

#include "linegame/line_grid.h"

namespace mv {

std::optional<int> segmentOfName(std::string_view name) {
    if (name.size() < kSegmentNamePrefix + 1 || name.size() > kSegmentNamePrefix + 3) return std::nullopt;
    const std::string_view digits = name.substr(kSegmentNamePrefix);
    if (digits.front() < '1' || digits.front() > '9') return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (value > linegrid::kSegmentCount) return std::nullopt;
    return value;
}

std::string segmentObjectName(int segment) {
    return "Segmt" + std::to_string(segment);
}

}  // namespace mv
