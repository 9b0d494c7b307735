/*
 * Parses a text as an int only if it is digits from end to end.
 */
#include "linegame/decimal_text.h"

#include <charconv>

namespace mv {

std::optional<int> decimalValue(std::string_view text) {
    // from_chars would accept a leading minus, so the first character is tested here.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow and trailing characters both give none, as for "99999999999" and "12a".
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace mv
