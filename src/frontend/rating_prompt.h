// When the game asks an unrated player for a rating: every level start counts, the 6th start asks, and
// after that every 11th start after the previous prompt, until the player says Yes.
#pragma once

namespace mv {

inline constexpr int kFirstRatingAfter = 5;  // starts counted before the first prompt
inline constexpr int kNextRatingAfter = 10;  // starts counted between prompts

struct RatingCount {
    int playedCount = 0;   // "PlayedCount" with this start counted
    bool prompts = false;  // the prompt shows: the count starts again at 0 and "isFirstRating" is set
};

// One level start of a player who has not rated yet; `isFirstRating` is above 0 once a prompt was shown.
RatingCount countLevelStart(int playedCount, int isFirstRating);

}  // namespace mv
