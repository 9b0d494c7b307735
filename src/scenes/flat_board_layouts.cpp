#include "scenes/flat_board_layouts.h"

#include "game/scene_names.h"

namespace mv {
namespace {

// The first boards teach the hold: the way round is long, the way through an obstacle short. From the
// second on a teleporter tempts with a shortcut that may land anywhere; every landing tile still has a way
// to the goal.
constexpr std::array<FlatBoardPicture, 8> kPictures = {{
    {scenes::Level1_1, 1, 1, {"S..", "XX.", "G.."}},
    {scenes::Level1_2, 2, 1, {"S.T", "X.-", "G.."}},
    {scenes::Level1_3, 3, 1, {"G..", "XT.", ".S."}},
    {scenes::Level2_1, 4, 2, {"S..-", "XX..", ".T..", "G..X"}},
    {scenes::Level2_2, 5, 2, {"..T.", ".XX.", "SXG.", "...-"}},
    {scenes::Level2_3, 6, 2, {"G.XS", ".XT.", "....", "T-.."}},
    {scenes::Level3_1, 7, 3, {"..S..", "....-", ".XTXX", ".....", "T.G.-"}},
    {scenes::Level3_2, 8, 3, {"S....", ".XXX.", ".XG..", ".XXX.", "-T..."}},
}};

FlatCell cellOf(char c) {
    switch (c) {
        case 'S':
        case '.':
            return FlatCell::free;
        case 'X':
            return FlatCell::obstacle;
        case 'T':
            return FlatCell::teleporter;
        case 'G':
            return FlatCell::goal;
        default:
            return FlatCell::hole;
    }
}

}  // namespace

std::span<const FlatBoardPicture> flatBoardPictures() {
    return kPictures;
}

FlatBoardLayout readFlatBoard(const FlatBoardPicture& picture) {
    const int n = picture.row + 2;
    if (n < 1 || n > static_cast<int>(picture.lines.size())) return {};
    FlatBoardLayout layout;
    int starts = 0, goals = 0;
    for (int r = 0; r < n; ++r) {
        const std::string_view line = picture.lines[static_cast<std::size_t>(r)];
        if (static_cast<int>(line.size()) != n) return {};
        for (int c = 0; c < n; ++c) {
            const int tile = r * n + c + 1;
            const char ch = line[static_cast<std::size_t>(c)];
            if (ch == 'S') {
                layout.startTile = tile;
                ++starts;
            }
            if (ch == 'G') {
                layout.goalTile = tile;
                ++goals;
            }
            layout.cells.push_back(cellOf(ch));
        }
    }
    if (starts != 1 || goals != 1) return {};
    layout.n = n;
    return layout;
}

}  // namespace mv
