// The tutorial's cube layout under the two scripted turns, made as the step machine makes them and read
// from the tile sensors: the walks it teaches must be open exactly when their step asks for them.
#include <gtest/gtest.h>

#include <array>

#include "board/box_cube_anim.h"
#include "board/walk_script.h"
#include "core/object.h"
#include "game/layers.h"
#include "game/tags.h"
#include "scenes/tutorial_scene_fixture.h"

namespace mv::test {
namespace {

// What the tile sensors say, with the tiles switched on for a moment as a step switches them on.
std::array<bool, 10> walkable(TutorialWorld& t) {
    const auto& tiles = t.built.board.face(Face::Top);
    for (const auto& tile : tiles) tile->setActive(true);
    t.frames(3);
    std::array<bool, 10> open{};
    for (size_t i = 0; i < tiles.size(); ++i) open[i + 1] = tiles[i]->getComponent<WalkScript>()->isActive;
    for (const auto& tile : tiles) tile->setActive(false);
    return open;
}

// The scripted swipe's turn: the plane switched on, its direction set, its rotator enabled, tagged.
void turn(TutorialWorld& t, int planeIndex) {
    Object& plane = *t.built.board.planes[static_cast<size_t>(planeIndex)];
    plane.setActive(true);
    BoxCubeAnim& rotator = *plane.getComponent<BoxCubeAnim>();
    rotator.isReverse = true;
    rotator.setEnabled(true);
    plane.setTag(std::string(tags::Plane));
    t.seconds(1.0f);
    ASSERT_FALSE(plane.activeSelf()) << "plane index " << planeIndex << " did not finish its turn";
}

TEST(TutorialLayout, EachWalkOpensOnlyAfterItsTurn) {
    for (const TutorialLook look : {TutorialLook::normal, TutorialLook::color}) {
        SCOPED_TRACE(look == TutorialLook::color ? "ColorTutorial" : "Tutorial");
        TutorialWorld t({.look = look, .step = 3});
        t.frames(2);

        const auto before = walkable(t);
        EXPECT_FALSE(before[2]) << "tile 2 before the first swipe";
        for (int tile : {4, 5, 6}) EXPECT_FALSE(before[tile]) << "tile " << tile << " before the first swipe";

        turn(t, 1);
        const auto afterFirst = walkable(t);
        EXPECT_TRUE(afterFirst[2]) << "tile 2 after the first swipe";
        for (int tile : {4, 5, 6})
            EXPECT_FALSE(afterFirst[tile]) << "tile " << tile << " before the second swipe";

        turn(t, 4);
        const auto afterSecond = walkable(t);
        EXPECT_TRUE(afterSecond[5]) << "tile 5 after the second swipe";
        EXPECT_FALSE(afterSecond[4]) << "tile 4 after the second swipe";

        // Converting tile 4's cube, as the popup's Yes does, opens the way to the goal.
        WalkScript& four = *t.built.board.face(Face::Top)[3]->getComponent<WalkScript>();
        ASSERT_TRUE(four.triggerObj);
        four.triggerObj->setLayer(layers::WalkableCubeLayer);
        EXPECT_TRUE(walkable(t)[4]);
    }
}

}  // namespace
}  // namespace mv::test
