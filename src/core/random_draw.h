// Drawing from a range again and again until a value fits, as the game's placements do: a range with no
// fitting value gives none without drawing, so such a draw can never run for ever.
#pragma once

#include <optional>

#include "core/random.h"

namespace mv {

template <class Fits>
std::optional<int> drawUntilFits(Random& random, int minInclusive, int maxExclusive, Fits fits) {
    bool any = false;
    for (int v = minInclusive; v < maxExclusive && !any; ++v) any = fits(v);
    if (!any) return std::nullopt;
    int v = minInclusive;
    do {
        v = random.range(minInclusive, maxExclusive);
    } while (!fits(v));
    return v;
}

}  // namespace mv
