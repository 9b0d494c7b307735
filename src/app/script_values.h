// The values a script line spells out: whole numbers, decimals and true/false. Nothing else is accepted,
// so a typo is reported rather than read as 0.
#pragma once

#include <optional>
#include <string_view>

namespace mv {

std::optional<int> parseScriptInt(std::string_view word);
// Finite decimals only ("1", "-0.5", "2e3").
std::optional<float> parseScriptFloat(std::string_view word);
std::optional<bool> parseScriptBool(std::string_view word);

}  // namespace mv
