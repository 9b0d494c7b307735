/*
 * Holds a level's timing, gem and drawing rules as functions that keep no state: the caller passes
 * in the countdown, the clock and the random source and stores what comes back. The draws repeat
 * until a value fits, so each first makes sure that one exists and otherwise returns empty without
 * touching the random source.
 */
#include "board/level_rules.h"

#include <algorithm>
#include <cstdio>

#include "core/random.h"

namespace mv {

GemCountdown countDownGem(float left, float frameTime) {
    left -= frameTime;
    // The overshoot is dropped: 0.01 left and a frame of 0.05 restart at the full 300, not 299.96.
    if (left <= 0.0f) return {kGemPeriod, true};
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
           tile != placement.characterTile;
}

std::optional<int> drawGemTile(const GemPlacement& placement, Random& random) {
    const int tiles = static_cast<int>(placement.hasTile.size());
    bool any = false;
    // This scan proves that the loop below can end.
    for (int a = 0; a < tiles && !any; ++a) any = gemCandidate(placement, a);
    if (!any) return std::nullopt;
    int a = 0;
    do {
        a = random.range(0, tiles);
    } while (!gemCandidate(placement, a));
    return a;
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
    // A single colour means colour 0 alone, which fits only when the level colour is another one;
    // with two or more, at least one is always left.
    const bool fits = colours >= 2 || (colours == 1 && levelColour != 0);
    if (!fits) return std::nullopt;
    int k = random.range(0, kChromaticColours);
    while (k == levelColour || k >= colours) k = random.range(0, kChromaticColours);
    return k;
}

}  // namespace mv
