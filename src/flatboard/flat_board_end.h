// What a flat board's popup and end panel show.
#pragma once

#include <string_view>

namespace mv {

inline constexpr int kLastFullBoard = 7;  // "AutoLevels" past this ends the demo
inline constexpr std::string_view kEndOfDemoText = "END OF DEMO";

bool showsEndOfDemo(int autoLevels);

// Yes removes the obstacle whatever the gems; it costs one while any is left.
int gemsAfterYes(int gems);

}  // namespace mv
