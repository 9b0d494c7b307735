/*
 * Each parser accepts a word only as a whole, so "12x", an empty word or a number too large for
 * the type gives nullopt.
 */
#include "app/script_values.h"

#include <charconv>
#include <cmath>

namespace mv {

std::optional<int> parseScriptInt(std::string_view word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

std::optional<float> parseScriptFloat(std::string_view word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars also reads "inf" and "nan" to the end without an error; the isfinite test refuses
    // them.
    if (word.empty() || error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<bool> parseScriptBool(std::string_view word) {
    if (word == "true") return true;
    if (word == "false") return false;
    return std::nullopt;
}

}  // namespace mv
