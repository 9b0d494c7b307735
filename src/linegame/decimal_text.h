// Numbers the line puzzle reads from texts it is given: level-file ordinals and segments, object names.
#pragma once

#include <optional>
#include <string_view>

namespace mv {

// The value of a text made of decimal digits only (no sign, no blank), when it fits an int.
std::optional<int> decimalValue(std::string_view text);

}  // namespace mv
