#include "platform/frame_damage.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/camera.h"
#include "core/material.h"
#include "core/mesh_renderer.h"
#include "core/object.h"
#include "platform/headless.h"
#include "platform/render_list.h"

namespace mv {
namespace {

const PixelBox kScreen{0, 0, 100, 200};

FramePicture picture(std::initializer_list<DrawnThing> things, std::string everywhere = "cameras") {
    return {std::move(everywhere), things};
}

TEST(FrameDamage, ChangedThingsRepaintTheirOldAndNewBoxes) {
    const PixelBox a{10, 10, 10, 10}, b{50, 60, 20, 10}, c{0, 190, 100, 20};
    struct Case {
        const char* what;
        FramePicture before, after;
        std::optional<PixelBox> changed;
    };
    const Case cases[] = {
        {"nothing changed", picture({{"x", a}, {"y", b}}), picture({{"x", a}, {"y", b}}), std::nullopt},
        {"a look changed in place", picture({{"x", a}, {"y", b}}), picture({{"x", a}, {"z", b}}), b},
        {"a thing moved", picture({{"x", a}}), picture({{"x", b}}), PixelBox{10, 10, 60, 60}},
        {"a thing came", picture({{"x", a}}), picture({{"x", a}, {"y", b}}), b},
        {"a thing went", picture({{"x", a}, {"y", b}}), picture({{"x", a}}), b},
        {"off the screen's edge", picture({{"x", a}}), picture({{"x", c}}), PixelBox{0, 10, 100, 190}},
        {"a camera moved its view", picture({{"x", a}}), picture({{"x", a}}, "moved"), kScreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<PixelBox> changed = changedBox(c.before, c.after, kScreen);
        EXPECT_EQ(changed, c.changed);
    }
    FramePicture sparks = picture({{"x", a}});
    sparks.moving = true;
    EXPECT_EQ(changedBox(sparks, sparks, kScreen), std::optional(kScreen)) << "particles fly every frame";
}

// A mesh's box holds every pixel it covers, with a pixel to spare, and nothing of a camera that culls it.
TEST(FrameDamage, AMeshBoxHoldsItsPixelsOnTheCamerasThatShowIt) {
    std::unique_ptr<World> world = makeHeadlessWorld();
    world->setScreen({100, 200});
    Object& eye = world->createObject("Camera");
    eye.transform().setPosition({0, 0, 10});
    Camera& camera = eye.addComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 10.0f;  // 10 pixels a unit
    Object& box = world->createObject("Box");
    box.transform().setPosition({1, 2, 0});
    box.transform().setLocalScale({2, 4, 2});
    box.addComponent<MeshRenderer>().material = makeMaterial();
    world->runFrame(kHeadlessFrame);
    FramePicture seen;
    describeScene({&camera}, collectDraws(*world), kScreen, seen);
    ASSERT_EQ(seen.things.size(), 1u);
    EXPECT_EQ(seen.things[0].box, (PixelBox{49, 99, 22, 42}));

    // The camera moves 1 unit left: the box moves 10 pixels right; only the two boxes repaint.
    eye.transform().setPosition({-1, 0, 10});
    FramePicture moved;
    describeScene({&camera}, collectDraws(*world), kScreen, moved);
    EXPECT_EQ(changedBox(seen, moved, kScreen), std::optional(PixelBox{49, 99, 32, 42}));
    eye.transform().setPosition({0, 0, 10});

    camera.cullingMask = 0;
    FramePicture culled;
    describeScene({&camera}, collectDraws(*world), kScreen, culled);
    EXPECT_TRUE(culled.things[0].box.empty());

    camera.cullingMask = ~0u;
    eye.transform().setPosition({1, 2, 0.5f});  // the eye inside the box: its whole view
    camera.orthographic = false;
    FramePicture inside;
    describeScene({&camera}, collectDraws(*world), kScreen, inside);
    EXPECT_EQ(inside.things[0].box, kScreen);
}

}  // namespace
}  // namespace mv
