/*
 * Accepts a name only when all of it parses as an int: "12" gives 12, "12a" gives nothing.
 */
#include "board/tile_number.h"

#include <charconv>

namespace mv {

std::optional<int> tileNumber(std::string_view name) {
    int value = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data(), end, value);
    if (name.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace mv
