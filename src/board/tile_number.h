// Tiles are named by their number ("1" .. "N x N"); anything else is not a tile.
#pragma once

#include <optional>
#include <string_view>

namespace mv {

std::optional<int> tileNumber(std::string_view name);

}  // namespace mv
