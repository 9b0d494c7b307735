// Reads a cube scene's level layout file and judges it against the board it serves, and shows a damaged
// one to the player.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mv {

class World;

struct ReadLayout {
    std::string text;
    std::optional<std::string> fault;  // why the layout cannot be played, naming the file
};

// The layout in `file` for a board of edge n: unreadable, not well-formed or not fitting the board is a
// fault.
ReadLayout readLayout(World& world, std::string_view file, int n);

// The card a scene whose layout is damaged shows instead of its play: the title and the fault, over
// everything, opaque enough that no button of the scene peeks through.
void showLayoutFault(World& world, std::string_view title, const std::string& fault);

}  // namespace mv
