/*
 * Converts between segment numbers and object names; "Segmt" has the five characters that
 * segmentOfName skips.
 */
#include "linegame/segment_name.h"

#include "linegame/decimal_text.h"
#include "linegame/line_grid.h"

namespace mv {

std::optional<int> segmentOfName(std::string_view name) {
    if (name.size() < kSegmentNamePrefix + 1 || name.size() > kSegmentNamePrefix + 3) return std::nullopt;
    const std::string_view digits = name.substr(kSegmentNamePrefix);
    // This refuses 0 and keeps one spelling per number: "Segmt7" reads as 7, "Segmt07" as none.
    if (digits.starts_with('0')) return std::nullopt;
    const auto value = decimalValue(digits);
    if (!value || *value > linegrid::kSegmentCount) return std::nullopt;
    return value;
}

std::string segmentObjectName(int segment) {
    return "Segmt" + std::to_string(segment);
}

}  // namespace mv
