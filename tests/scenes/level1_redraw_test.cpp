// "Level1" in a window: at rest every frame would draw what the window shows, so none is drawn; a turning
// plane changes every frame of its turn, and the board is at rest again once it lands.
#include <gtest/gtest.h>

#include "core/camera.h"
#include "game/keys.h"
#include "game/tags.h"
#include "scenes/cube_scene_fixture.h"
#include "scenes/redraw_count.h"

namespace mv::test {
namespace {

class Level1Redraw : public testing::Test {
protected:
    CubeSceneWorld w{{}};

    int changedFrames(int n) { return test::changedFrames(*w.world, n); }
    Vec2 topTile(std::string_view name) const {
        for (Object* tile : w.world->findAllWithTag(tags::Top))
            if (tile->name() == name) {
                const Vec3 s = w.world->mainCamera()->worldToScreenPoint(tile->transform().position());
                return {s.x, s.y};
            }
        ADD_FAILURE() << "no top tile " << name;
        return Vec2(0.0f);
    }
};

TEST_F(Level1Redraw, AtRestNothingIsDrawnAndATurnDrawsEveryFrame) {
    w.frames(30);
    w.manager().ObjectiveYesClick();
    w.frames(40);
    w.manager().StartNoClick();
    w.seconds(2);
    EXPECT_EQ(changedFrames(180), 0) << "three seconds at rest";

    Input& input = w.world->input();
    const Vec2 from = topTile("4"), to = topTile("6");
    input.pressPointer(from);
    w.frames(1);
    for (int i = 1; i <= 8; ++i) {
        input.movePointer(from + (to - from) * (static_cast<float>(i) / 8.0f));
        w.frames(1);
    }
    input.releasePointer();
    EXPECT_GE(changedFrames(20), 8) << "the quarter turn moves on every frame";
    w.seconds(2);
    EXPECT_EQ(w.prefInt(keys::Moves), 1);
    EXPECT_EQ(changedFrames(180), 0) << "at rest again after the turn";
}

}  // namespace
}  // namespace mv::test
