// The values a script line spells out: whole numbers, decimals and true/false. Nothing else is accepted,
// so a typo is reported rather than read as 0. And the way the driver writes values back in its output.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/math.h"

namespace mv {

std::optional<int> parseScriptInt(std::string_view word);
// Finite decimals only ("1", "-0.5", "2e3").
std::optional<float> parseScriptFloat(std::string_view word);
std::optional<bool> parseScriptBool(std::string_view word);

// "(x, y, z)" to three decimals: plenty to read a board, and no -0 or float noise.
std::string vectorText(Vec3 v);
std::string vectorText(Vec2 v);
// A name with spaces in double quotes, so that a printed name can be pasted back into a script.
std::string nameText(const std::string& name);

}  // namespace mv
