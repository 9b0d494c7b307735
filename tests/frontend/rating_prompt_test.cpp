// When an unrated player is asked for a rating.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/rating_prompt.h"

namespace mv {
namespace {

// The new count is compared, not the old one. With a first-rating value of zero or below, 5
// becomes 6 and passes five; with a positive value the count must pass ten, so 10 becomes 11 and
// asks.
TEST(RatingPrompt, OneStartCountsAndAsksPastFiveThenPastTen) {
    struct Case {
        int playedCount, isFirstRating;
        int counted;
        bool prompts;
    };
    const Case cases[] = {
        {0, 0, 1, false},
        {4, 0, 5, false},
        {5, 0, 6, true},
        {9, 0, 10, true},  // never asked yet
        {5, 1, 6, false},
        {9, 1, 10, false},
        {10, 1, 11, true},
        {10, 7, 11, true},  // asked before
        {-1, -3, 0, false},
        {5, -1, 6, true},
        {2147483647, 1, 2147483647, true},  // a count at the top of int stays there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "played " << c.playedCount << " first " << c.isFirstRating);
        const RatingCount count = countLevelStart(c.playedCount, c.isFirstRating);
        EXPECT_EQ(count.playedCount, c.counted);
        EXPECT_EQ(count.prompts, c.prompts);
    }
}

TEST(RatingPrompt, AFreshPlayerIsAskedOnStartsSixSeventeenAndTwentyEight) {
    int played = 0;
    int first = 0;
    std::vector<int> asked;
    for (int start = 1; start <= 40; ++start) {
        const RatingCount count = countLevelStart(played, first);
        played = count.playedCount;
        if (count.prompts) {
            asked.push_back(start);
            // countLevelStart only reports the prompt, so the loop resets the count and marks the
            // first request itself. From then on each prompt takes 11 starts: 6, 6 + 11 = 17, 28
            // and 39.
            played = 0;
            first = 1;
        }
    }
    EXPECT_EQ(asked, (std::vector<int>{6, 17, 28, 39}));
}

}  // namespace
}  // namespace mv
