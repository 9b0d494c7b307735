#include "flatboard/teleport_draw.h"

#include "core/random_draw.h"

namespace mv {

int teleportBarredTile(int n) {
    return n * (n - 1) + 1;
}

bool teleportCandidate(const TeleportDraw& draw, int tile) {
    if (tile < 1 || tile > static_cast<int>(draw.hasTile.size())) return false;
    return draw.hasTile[static_cast<size_t>(tile - 1)] && tile != draw.barredTile &&
           tile != draw.currentTile && tile != draw.startTile;
}

std::optional<int> drawTeleportTile(const TeleportDraw& draw, Random& random) {
    const int tiles = static_cast<int>(draw.hasTile.size());
    return drawUntilFits(random, 1, tiles + 1, [&draw](int t) { return teleportCandidate(draw, t); });
}

}  // namespace mv
