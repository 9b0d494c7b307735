#include "board/level_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/random.h"
#include "core/random_draw.h"

namespace mv {

GemCountdown countDownGem(float left, float frameTime, float period) {
    left -= frameTime;
    if (left <= 0.0f) return {period, true};
    return {left, false};
}

bool earnsGem(int gemsHeld) {
    // Holding exactly 4 still earns, so time can bring the count to 5.
    return gemsHeld <= kGemCap;
}

bool showsGemHint(int gemUsed, int moves, int referenceMoves, int levels, int hintMaxLevel) {
    return gemUsed < 1 && moves >= 2 * referenceMoves && levels <= hintMaxLevel;
}

BlitzClock blitzClock(float elapsed, int record, float limit) {
    BlitzClock clock;
    clock.seconds = static_cast<int>(elapsed);
    // With a record of 30 the warning runs from 20.0 until just before 30.0, since 29.9 still
    // truncates to 29.
    clock.warning = elapsed >= static_cast<float>(record) - kWarningLead && clock.seconds < record;
    clock.timedOut = elapsed >= limit;
    return clock;
}

BlitzCountdown blitzCountdown(float left, float limit) {
    BlitzCountdown clock;
    // A half second goes to the even whole second, as the game's other clocks round.
    clock.shown = std::max(0, static_cast<int>(std::nearbyint(left)));
    clock.elapsed = static_cast<int>(limit - left);
    clock.warning = left <= kCountdownWarning;
    clock.timeUp = left <= 0.0f;
    return clock;
}

std::string clockText(int seconds) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", seconds);
    return std::string(buffer) + "s";
}

std::string secondsText(int seconds) {
    return std::to_string(seconds) + "s";
}

float drawGemDelay(Random& random) {
    return random.range(kGemDelayMin, kGemDelayMax);
}

bool gemCandidate(const GemPlacement& placement, int index) {
    if (index < 0 || index >= static_cast<int>(placement.hasTile.size())) return false;
    const int tile = index + 1;
    return placement.hasTile[static_cast<size_t>(index)] && tile != placement.goalTile &&
           tile != placement.characterTile && tile != placement.secondCharacterTile;
}

std::optional<int> drawGemTile(const GemPlacement& placement, Random& random) {
    const int tiles = static_cast<int>(placement.hasTile.size());
    return drawUntilFits(random, 0, tiles, [&placement](int a) { return gemCandidate(placement, a); });
}

std::vector<int> drawDistinct(Random& random, int count, int range) {
    std::vector<int> drawn;
    if (count > range || count <= 0) return drawn;
    std::vector<bool> taken(static_cast<size_t>(range), false);
    for (int i = 0; i < count; ++i) {
        int index = random.range(0, range);
        while (taken[static_cast<size_t>(index)]) index = random.range(0, range);
        taken[static_cast<size_t>(index)] = true;
        drawn.push_back(index);
    }
    return drawn;
}

int drawLevelColour(Random& random) {
    return random.range(0, kChromaticColours);
}

std::optional<int> drawSurfaceColour(Random& random, int levelColour, int colours) {
    colours = std::min(colours, kChromaticColours);
    return drawUntilFits(random, 0, kChromaticColours,
                         [levelColour, colours](int k) { return k != levelColour && k < colours; });
}

}  // namespace mv
