// The race's stage drawn offscreen on a portrait screen: each half shows its own board, the right one
// upside down for the player across the table.
#include <gtest/gtest.h>

#include "core/screen_overlay.h"
#include "core/user_interface.h"
#include "platform/render_fixture.h"
#include "scenes/race_stage.h"

namespace mv::test {
namespace {

// Portrait, inside the offscreen window.
constexpr int kWidth = 270;
constexpr int kHeight = 480;

struct Found {
    int count = 0;
    float meanY = 0.0f;
};

template <class Pick>
Found find(const Frame& frame, int x0, int x1, Pick pick) {
    Found f;
    double sum = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = x0; x < x1; ++x)
            if (pick(frame.at(x, y))) {
                ++f.count;
                sum += y;
            }
    if (f.count > 0) f.meanY = static_cast<float>(sum / f.count);
    return f;
}

bool gold(Rgb c) {
    return c.r > 180 && c.g > 120 && c.g < 200 && c.b < 110;
}
// Lit coral is well over half again as red as it is green; the gold tile's edges are not.
bool coral(Rgb c) {
    return c.r > 120 && c.r * 10 > c.g * 17 && c.b < 110;
}
// Greener than it is blue, unlike the gem icon between the halves.
bool teal(Rgb c) {
    return c.r < 90 && c.g > 110 && c.b > 90 && c.g > c.b;
}

TEST(RaceStageRender, EachHalfShowsItsBoardTheRightOneUpsideDown) {
    MV_REQUIRE_GL();
    std::unique_ptr<World> world = renderWorld(kWidth, kHeight);
    buildRaceStage(*world);
    runFrames(*world, 2);
    ScreenOverlay overlay;
    world->ui()->draw(*world, overlay);
    const Frame frame = renderFrame(*world, overlay);

    const Found goal1 = find(frame, 0, kWidth / 2, gold);
    const Found goal2 = find(frame, kWidth / 2, kWidth, gold);
    const Found figure1 = find(frame, 0, kWidth / 2, coral);
    const Found figure2 = find(frame, kWidth / 2, kWidth, teal);
    ASSERT_GT(goal1.count, 20);
    ASSERT_GT(goal2.count, 20);
    ASSERT_GT(figure1.count, 5);
    ASSERT_GT(figure2.count, 5);
    EXPECT_EQ(find(frame, 0, kWidth / 2, teal).count, 0) << "player 2's figure on player 1's half";
    EXPECT_EQ(find(frame, kWidth / 2, kWidth, coral).count, 0) << "player 1's figure on player 2's half";
    // The figure stands on the far side of the board from the goal: above it for player 1, below it on
    // player 2's half.
    EXPECT_GT(figure1.meanY, goal1.meanY);
    EXPECT_LT(figure2.meanY, goal2.meanY);
}

}  // namespace
}  // namespace mv::test
