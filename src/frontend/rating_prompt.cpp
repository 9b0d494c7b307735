#include "frontend/rating_prompt.h"

namespace mv {

RatingCount countLevelStart(int playedCount, int isFirstRating) {
    const int counted = playedCount + 1;
    return {counted, counted > (isFirstRating <= 0 ? kFirstRatingAfter : kNextRatingAfter)};
}

}  // namespace mv
