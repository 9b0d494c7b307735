// The clocks, sensors and end of a flat board.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/random.h"
#include "flatboard/flat_board_end.h"
#include "flatboard/flat_board_timing.h"
#include "flatboard/tile_sensors.h"
#include "game/layers.h"

namespace mv {
namespace {

TEST(FlatBoardRules, HoldingTwoSecondsOpensThePopupAndStartsTheHoldAgain) {
    struct Case {
        float left, frame, after;
        bool opens;
    };
    const Case cases[] = {
        {2.0f, 1.9f, 0.1f, false},
        {2.0f, 2.0f, kHoldTime, true},
        {0.05f, 0.1f, kHoldTime, true},
        {1.0f, 0.0f, 1.0f, false},  // the popup holds scaled time at 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " - " << c.frame);
        const HoldCountdown h = countDownHold(c.left, c.frame);
        EXPECT_NEAR(h.left, c.after, 1e-5f);
        EXPECT_EQ(h.opensPopup, c.opens);
    }
    // Frame by frame, 1.9 s of holding opens nothing.
    HoldCountdown h;
    for (int frame = 0; frame < 114; ++frame) {
        h = countDownHold(h.left, 1.0f / 60.0f);
        ASSERT_FALSE(h.opensPopup) << "frame " << frame;
    }
}

TEST(FlatBoardRules, TheCageShowsTenSecondsAfterAWaitOfFifteenToThirty) {
    struct Case {
        float left, frame;
        bool ends;
    };
    const Case cases[] = {
        {kCageShown, 9.9f, false}, {kCageShown, 10.0f, true}, {0.01f, 0.02f, true}, {5.0f, 0.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " - " << c.frame);
        const CageCountdown cage = countDownCage(c.left, c.frame);
        EXPECT_NEAR(cage.left, c.left - c.frame, 1e-5f);
        EXPECT_EQ(cage.ends, c.ends);
    }
    float lowest = kCageWaitMax, highest = kCageWaitMin;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        Random random(seed);
        const float wait = drawCageWait(random);
        ASSERT_GE(wait, kCageWaitMin);
        ASSERT_LE(wait, kCageWaitMax);
        lowest = std::min(lowest, wait);
        highest = std::max(highest, wait);
    }
    EXPECT_LT(lowest, 16.0f);
    EXPECT_GT(highest, 29.0f);
}

TEST(FlatBoardRules, SensorsTakeTheirLayerFromTheColliderInThem) {
    using namespace layers;
    struct Case {
        int other;
        int tile;
        std::optional<int> obstacle;
    };
    const Case cases[] = {
        {ObstacleLayer, DefaultLayer, std::nullopt},       {DefaultLayer, FreeTileLayer, std::nullopt},
        {FreeTileLayer, FreeTileLayer, std::nullopt},      {ObstacleArmLayer, FreeTileLayer, ObstacleLayer},
        {SensorNeutralLayer, FreeTileLayer, DefaultLayer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "other on " << c.other);
        EXPECT_EQ(checkObstacleLayer(c.other), c.tile);
        EXPECT_EQ(obstacleTapLayer(c.other), c.obstacle);
    }
}

TEST(FlatBoardRules, YesCostsAGemWhileAnyIsLeftAndTheLastBoardEndsTheDemo) {
    EXPECT_EQ(gemsAfterYes(2), 1);
    EXPECT_EQ(gemsAfterYes(1), 0);
    EXPECT_EQ(gemsAfterYes(0), 0);
    EXPECT_EQ(gemsAfterYes(-1), -1);
    for (int board = 1; board <= 7; ++board) EXPECT_FALSE(showsEndOfDemo(board)) << board;
    EXPECT_TRUE(showsEndOfDemo(8));
    EXPECT_EQ(kEndOfDemoText, "END OF DEMO");
}

}  // namespace
}  // namespace mv
