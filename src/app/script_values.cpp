#include "app/script_values.h"

#include <charconv>
#include <cmath>
#include <sstream>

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

namespace {

// Three decimals are plenty to read a board, and keep -0 and float noise out of the output.
float tidy(float f) {
    return std::round(f * 1000.0f) / 1000.0f + 0.0f;
}

}  // namespace

std::string vectorText(Vec3 v) {
    std::ostringstream s;
    s << '(' << tidy(v.x) << ", " << tidy(v.y) << ", " << tidy(v.z) << ')';
    return s.str();
}

std::string vectorText(Vec2 v) {
    std::ostringstream s;
    s << '(' << tidy(v.x) << ", " << tidy(v.y) << ')';
    return s.str();
}

std::string nameText(const std::string& name) {
    return name.find_first_of(" \t") == std::string::npos ? name : '"' + name + '"';
}

}  // namespace mv
