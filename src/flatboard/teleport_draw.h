// Where a teleporter tile sends the character: a numbered tile drawn over the whole board and again until
// it stands in the scene and is none of the barred tiles. Takes the world's random source, so a seeded
// run repeats exactly.
#pragma once

#include <optional>
#include <vector>

namespace mv {

class Random;

// The first tile of the last row (7, 13, 21 on boards of 3, 4, 5) never takes the character.
int teleportBarredTile(int n);

struct TeleportDraw {
    std::vector<bool>
        hasTile;          // tile t at index t - 1, N x N of them: a tile of that number stands in the scene
    int barredTile = 0;   // teleportBarredTile(N)
    int currentTile = 0;  // "CurrentIndex" at the draw
    int startTile = 0;    // "CurrentIndex" when the board started
};

bool teleportCandidate(const TeleportDraw& draw, int tile);
// The tile the character lands on, drawn from 1..N x N and again until one is a candidate; none without
// drawing when no tile is.
std::optional<int> drawTeleportTile(const TeleportDraw& draw, Random& random);

}  // namespace mv
