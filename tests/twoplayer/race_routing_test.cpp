#include <gtest/gtest.h>

#include "twoplayer/race_routing.h"

namespace mv {
namespace {

TEST(RaceRouting, TheLineIsHalfTheWidthInWholePixelsAndBelongsToNobody) {
    struct Case {
        float x;
        int width;
        std::optional<RacePlayer> player;
    };
    const Case cases[] = {
        {540.0f, 1080, std::nullopt},     {540.5f, 1080, RacePlayer::two}, {539.9f, 1080, RacePlayer::one},
        {540.0f, 1081, std::nullopt},     {540.4f, 1081, RacePlayer::two}, {0.0f, 1080, RacePlayer::one},
        {1079.0f, 1080, RacePlayer::two}, {-3.0f, 720, RacePlayer::one},   {0.0f, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(boardPlayerAt(c.x, c.width), c.player) << c.x << " of " << c.width;
        // The cameras give the line to player 1 and agree everywhere else.
        EXPECT_EQ(cameraPlayerAt(c.x, c.width), c.player.value_or(RacePlayer::one))
            << c.x << " of " << c.width;
    }
}

}  // namespace
}  // namespace mv
