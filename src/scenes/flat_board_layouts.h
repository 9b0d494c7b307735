// The eight flat boards, each drawn as a picture of its rows (tile 1 at the top left, as on screen):
// '.' a free tile, 'S' the free tile the character starts on, 'G' the goal, 'X' a free tile under an
// obstacle, 'T' a teleporter tile, '-' no tile at all.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace mv {

enum class FlatCell { hole, free, obstacle, teleporter, goal };

struct FlatBoardPicture {
    std::string_view scene;
    int autoLevel = 0;                      // its "AutoLevels" number
    int row = 0;                            // its "CurrentLevel" row: N = row + 2
    std::array<std::string_view, 5> lines;  // the first N are its rows
};

// A picture read into tiles: cell t - 1 is tile t.
struct FlatBoardLayout {
    int n = 0;
    std::vector<FlatCell> cells;
    int startTile = 0;
    int goalTile = 0;

    FlatCell cell(int tile) const { return cells[static_cast<std::size_t>(tile - 1)]; }
    // A tile object stands there: anything but a hole (the goal included).
    bool stands(int tile) const { return cell(tile) != FlatCell::hole; }
};

std::span<const FlatBoardPicture> flatBoardPictures();

// A picture whose rows are not N x N, or that has not exactly one start and one goal, reads as an empty
// layout (n 0).
FlatBoardLayout readFlatBoard(const FlatBoardPicture& picture);

}  // namespace mv
