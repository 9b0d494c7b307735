/*
 * Adds one start with saturation and compares strictly: before any prompt, 5 becomes 6 and asks.
 */
#include "frontend/rating_prompt.h"

#include "core/saturating.h"

namespace mv {

RatingCount countLevelStart(int playedCount, int isFirstRating) {
    const int counted = saturatingAdd(playedCount, 1);
    return {counted, counted > (isFirstRating <= 0 ? kFirstRatingAfter : kNextRatingAfter)};
}

}  // namespace mv
