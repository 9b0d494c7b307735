/*
 * Runs the drawing components frame by frame in a headless world: the detector that marks touched
 * segments in the preferences, the drawer that opens and closes strokes, and the trail that
 * follows a finger. Drawing supplies a camera and a drawer, and turns world points into the screen
 * positions the input expects. The tests run a frame after each input, since the components
 * respond as the world advances.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/camera.h"
#include "core/line_renderer.h"
#include "core/object.h"
#include "core/physics.h"
#include "core/world.h"
#include "linegame/detecting_level.h"
#include "linegame/draw_line.h"
#include "linegame/draw_line2.h"
#include "platform/headless.h"

namespace mv {
namespace {

Object& box(World& world, std::string name, std::string tag, Vec3 at) {
    Object& o = world.createObject(std::move(name));
    o.setTag(std::move(tag));
    o.transform().setPosition(at);
    o.addComponent<BoxCollider2D>().size = Vec2(0.3f);
    return o;
}

// Only objects tagged "Collider" with a segment name mark; each contact marks once.
TEST(SegmentDetector, MarksTheSegmentsOfTaggedObjectsItTouches) {
    auto world = makeHeadlessWorld();
    // The stroke below is 1.0 wide, so it reaches 0.5 to each side and touches the first four
    // boxes but not the one at x = 5. Of those four, Segmt9 fails on its tag and Seg12 on its
    // name, which leaves 7 and 106.
    box(*world, "Segmt7", "Collider", {0, 0, 0});
    box(*world, "Segmt9", "Untagged", {0.1f, 0, 0});
    box(*world, "Seg12", "Collider", {-0.1f, 0, 0});
    box(*world, "Segmt106", "Collider", {0.2f, 0, 0});
    box(*world, "Segmt50", "Collider", {5, 0, 0});
    Object& stroke = world->createObject("Collider");
    stroke.addComponent<BoxCollider2D>().size = {1.0f, 0.1f};
    stroke.addComponent<Rigidbody2D>();
    stroke.addComponent<detecting_level>();  // no "Manager" in this world: it only marks
    runFrames(*world, 3);
    for (int n : {7, 106}) EXPECT_EQ(world->prefs().getInt("Line" + std::to_string(n)), 1) << n;
    for (int n : {9, 12, 50}) EXPECT_EQ(world->prefs().getInt("Line" + std::to_string(n)), 0) << n;
    // The boxes still overlap here. A detector that marked on every frame of contact would set the
    // value back to 1 within the next three frames.
    world->prefs().setInt("Line7", 0);
    runFrames(*world, 3);
    EXPECT_EQ(world->prefs().getInt("Line7"), 0) << "a lasting contact marks once";
}

// The world owns the drawer, so the raw pointer is good only as long as this struct lives. The
// world member comes first because the constructor body builds its objects in it.
struct Drawing {
    std::unique_ptr<World> world = makeHeadlessWorld();
    DrawLine2* drawer = nullptr;

    Drawing() {
        Object& camera = world->createObject("Main Camera");
        camera.setTag("MainCamera");
        camera.transform().setPosition({0, 0, 10});
        Camera& c = camera.addComponent<Camera>();
        c.orthographic = true;
        drawer = &world->createObject("DrawLine").addComponent<DrawLine2>();
    }
    // Goes through the camera and drops the depth, so a test can press at a world point and expect
    // the stroke's end at that same point.
    Vec2 screen(Vec3 p) const {
        const Vec3 s = world->mainCamera()->worldToScreenPoint(p);
        return {s.x, s.y};
    }
};

TEST(StrokeDrawer, DisabledMidDragKeepsTheStrokeOpenAndTheNextPressMovesItsStart) {
    Drawing d;
    Input& input = d.world->input();
    input.pressPointer(d.screen({-1, 0, 0}));
    runFrames(*d.world, 1);
    input.movePointer(d.screen({1, 0, 0}));
    runFrames(*d.world, 1);
    ASSERT_TRUE(d.drawer->line);
    // Kept as a raw pointer because the drawer lets go of its line when the stroke ends, while the
    // test still has to look at the finished stroke.
    LineRenderer* open = d.drawer->line.get();
    EXPECT_NEAR(open->points[1].x, 1.0f, 1e-4f) << "the stroke follows the pointer while held";
    // Disabling comes before the release, so the drawer misses the release and its line stays set.
    d.drawer->setEnabled(false);
    input.releasePointer();
    runFrames(*d.world, 1);
    EXPECT_EQ(open->object().transform().childCount(), 0) << "no trigger for a stroke cut short";
    d.drawer->setEnabled(true);
    input.pressPointer(d.screen({0, 2, 0}));
    runFrames(*d.world, 1);
    EXPECT_EQ(d.drawer->line.get(), open) << "the same stroke goes on";
    // The new press moved the start from (-1, 0) to (0, 2) instead of opening a second stroke.
    EXPECT_NEAR(open->points[0].y, 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(d.drawer->startPos.z, 0.0f);
    input.releasePointer();
    runFrames(*d.world, 1);
    EXPECT_FALSE(d.drawer->line);
    // A release seen by the enabled drawer finishes the stroke and adds the one child that was
    // absent after the interrupted drag.
    EXPECT_EQ(open->object().transform().childCount(), 1);
    EXPECT_EQ(d.drawer->strokes().size(), 1u);
}

TEST(LineFingerTrail, FollowsTheFirstTouchAndClearsTwoSecondsAfterItEnds) {
    Drawing d;
    Object& o = d.world->createObject("Trail");
    LineRenderer& trail = o.addComponent<LineRenderer>();
    o.addComponent<DrawLine>();
    Input& input = d.world->input();
    input.touchDown(0, {100, 100});
    runFrames(*d.world, 1);
    for (float x : {150.0f, 200.0f, 250.0f}) {
        input.touchMove(0, {x, 100});
        runFrames(*d.world, 1);
    }
    // Three moves give three points, so the touch-down itself adds none.
    EXPECT_EQ(trail.points.size(), 3u);
    input.touchUp(0);
    runFrames(*d.world, 1);
    // Two seconds are 120 frames at 60 frames a second. With the release frame this makes 111,
    // still short of that; the ten frames after it make 121, when the trail must be empty.
    runFrames(*d.world, 110);
    EXPECT_EQ(trail.points.size(), 3u);
    runFrames(*d.world, 10);
    EXPECT_TRUE(trail.points.empty());
    input.touchDown(0, {300, 300});
    runFrames(*d.world, 1);
    input.touchMove(0, {320, 300});
    runFrames(*d.world, 1);
    EXPECT_EQ(trail.points.size(), 1u) << "a new touch starts the trail over";
}

}  // namespace
}  // namespace mv
