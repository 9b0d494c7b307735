// The flat boards' character on small boards built by the flat-board recipe: which taps walk it, and
// which it must ignore (across a row end, during a walk, under the cage, after the goal).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/camera.h"
#include "core/input.h"
#include "core/object.h"
#include "core/world.h"
#include "flatboard/flat_board_timing.h"
#include "flatboard/player_movement.h"
#include "game/keys.h"
#include "platform/headless.h"
#include "platform/source_assets.h"
#include "scenes/flat_board_layouts.h"
#include "scenes/flat_board_scene.h"

namespace mv {
namespace {

class FlatBoard {
public:
    std::unique_ptr<World> world = makeHeadlessWorld(nullptr, 1, test::sourceAssets());
    FlatBoardScene scene;

    explicit FlatBoard(const FlatBoardPicture& picture) {
        world->scenes().add("Board", [this, &picture](World& w) { scene = buildFlatBoardScene(w, picture); });
        world->loadSceneNow("Board");
        frames(2);
    }

    PlayerMovement& player() const { return *scene.player.get(); }
    int index() const { return world->prefs().getInt(keys::CurrentIndex); }
    void frames(int n) { runFrames(*world, n); }

    Vec2 screenOf(const Object& o) const {
        const Vec3 s = world->mainCamera()->worldToScreenPoint(o.transform().position());
        return {s.x, s.y};
    }
    void press(const Object& o) {
        world->input().pressPointer(screenOf(o));
        frames(1);
    }
    void release() {
        world->input().releasePointer();
        frames(1);
    }
    void tap(int t) {
        press(*scene.tiles[static_cast<std::size_t>(t - 1)].get());
        release();
    }
    // Until the walk under way has arrived.
    void walkOut() {
        for (int i = 0; i < 200 && player().walking(); ++i) frames(1);
    }
};

constexpr FlatBoardPicture kOpen{"Open", 1, 1, {"S..", "...", "..G"}};

TEST(FlatBoardPlayer, ATapWalksOnlyToAStepNeighbourNeverAcrossARowEnd) {
    static constexpr FlatBoardPicture kRowEnd{"RowEnd", 1, 1, {"..S", "...", "G.."}};
    static constexpr FlatBoardPicture kRowStart{"RowStart", 1, 1, {"...", "S..", "..G"}};
    // The goal after a row end is as far as any other tile there.
    static constexpr FlatBoardPicture kGoalPastRowEnd{"GoalPastRowEnd", 1, 1, {"...", "..S", "G.."}};
    struct Case {
        const FlatBoardPicture& picture;
        int tap;
        int after;  // "CurrentIndex" once the tap is answered
    };
    const Case cases[] = {
        {kRowEnd, 4, 3},   {kRowEnd, 2, 2},         {kRowStart, 3, 4},
        {kRowStart, 5, 5}, {kGoalPastRowEnd, 7, 6}, {kOpen, 5, 1},  // diagonal
        {kOpen, 3, 1},                                              // two along the row
        {kOpen, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.scene << " tap " << c.tap);
        FlatBoard b(c.picture);
        b.tap(c.tap);
        b.walkOut();
        EXPECT_EQ(b.index(), c.after);
        EXPECT_EQ(b.player().moveCount(), c.after == c.tap ? 1 : 0);
        EXPECT_FALSE(b.scene.gameOver->activeSelf());
    }
}

TEST(FlatBoardPlayer, ATapDuringAWalkIsIgnored) {
    FlatBoard b(kOpen);
    b.tap(2);
    ASSERT_TRUE(b.player().walking());
    b.frames(5);
    b.tap(5);  // next to where it is going
    b.tap(3);
    b.walkOut();
    EXPECT_EQ(b.index(), 2);
    EXPECT_EQ(b.player().moveCount(), 1);
    EXPECT_NEAR(b.player().transform().position().x, b.scene.tiles[1]->transform().position().x, 1e-3f);
    // Once it stands, the next tap walks.
    b.tap(5);
    b.walkOut();
    EXPECT_EQ(b.index(), 5);
    EXPECT_EQ(b.player().moveCount(), 2);
}

TEST(FlatBoardPlayer, TheCageHoldsEveryTapForItsTenSeconds) {
    FlatBoard b(kOpen);
    for (int i = 0; i < static_cast<int>(kCageWaitMax * 60.0f) + 60 && !b.player().cageShown(); ++i)
        b.frames(1);
    ASSERT_TRUE(b.player().cageShown());
    EXPECT_TRUE(b.scene.cage->activeSelf());
    b.tap(2);
    b.walkOut();
    b.frames(static_cast<int>((kCageShown - 0.5f) * 60.0f));
    ASSERT_TRUE(b.player().cageShown());
    b.tap(4);
    b.walkOut();
    EXPECT_EQ(b.index(), 1);
    EXPECT_EQ(b.player().moveCount(), 0);
    b.frames(60);
    EXPECT_FALSE(b.player().cageShown());
    EXPECT_FALSE(b.scene.cage->activeSelf());
    b.tap(4);
    b.walkOut();
    EXPECT_EQ(b.index(), 4);
}

TEST(FlatBoardPlayer, AfterTheGoalNothingWalksNorHoldsACrate) {
    static constexpr FlatBoardPicture kGoalNext{"GoalNext", 1, 1, {"SG.", "X..", "..."}};
    FlatBoard b(kGoalNext);
    b.tap(2);
    b.frames(3);
    b.tap(1);  // on the way to the goal
    b.walkOut();
    ASSERT_TRUE(b.player().gameOver());
    EXPECT_TRUE(b.scene.gameOver->activeSelf());
    for (const int t : {1, 3}) {
        b.tap(t);
        b.walkOut();
    }
    EXPECT_EQ(b.index(), 2);
    EXPECT_EQ(b.player().moveCount(), 1);
    // A crate held through the end panel opens no popup over it, and the game goes on.
    b.press(*b.scene.obstacles[0].get());
    b.frames(static_cast<int>((kHoldTime + 0.5f) * 60.0f));
    b.release();
    EXPECT_FALSE(b.scene.popup->activeSelf());
    EXPECT_EQ(b.world->timeScale(), 1.0f);
    // Nor does a cage drop on a board that is over.
    b.frames(static_cast<int>(kCageWaitMax * 60.0f) + 60);
    EXPECT_FALSE(b.scene.cage->activeSelf());
}

}  // namespace
}  // namespace mv
