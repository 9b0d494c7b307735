#include <gtest/gtest.h>

#include "core/camera.h"
#include "core/orthographic_fit.h"
#include "core/view_top_pin.h"
#include "core/world.h"
#include "platform/headless.h"

namespace mv {
namespace {

// A world on `screen` seen by an orthographic camera at `at` that fits a 10.5 x 18 view to it.
struct FittedView {
    std::unique_ptr<World> world = makeHeadlessWorld();
    Camera* camera = nullptr;

    FittedView(ScreenSize screen, Vec3 at) {
        world->setScreen(screen);
        Object& o = world->createObject("Camera");
        o.transform().setPosition(at);
        camera = &o.addComponent<Camera>();
        camera->orthographic = true;
        o.addComponent<OrthographicFit>().view = {10.5f, 18.0f};
    }
};

// The corners of the rectangle land on screen, and at least one side of it touches the screen's edge.
TEST(OrthographicFit, KeepsTheRectangleWholeInPortraitAndLandscape) {
    const ScreenSize screens[] = {{720, 1280}, {1280, 720}, {1080, 2400}, {800, 800}};
    for (ScreenSize screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        FittedView v(screen, {0, 0, 10});
        const Camera& camera = *v.camera;
        runFrames(*v.world, 1);
        float widest = 0;
        float tallest = 0;
        for (float x : {-5.25f, 5.25f})
            for (float y : {-9.0f, 9.0f}) {
                const Vec3 p = camera.worldToScreenPoint({x, y, 0});
                EXPECT_GE(p.x, -0.5f);
                EXPECT_LE(p.x, static_cast<float>(screen.width) + 0.5f);
                EXPECT_GE(p.y, -0.5f);
                EXPECT_LE(p.y, static_cast<float>(screen.height) + 0.5f);
                widest = std::max(widest, std::abs(p.x - static_cast<float>(screen.width) / 2));
                tallest = std::max(tallest, std::abs(p.y - static_cast<float>(screen.height) / 2));
            }
        const bool fillsWidth = std::abs(widest - static_cast<float>(screen.width) / 2) < 1.0f;
        const bool fillsHeight = std::abs(tallest - static_cast<float>(screen.height) / 2) < 1.0f;
        EXPECT_TRUE(fillsWidth || fillsHeight) << "no larger than it must be";
    }
}

// Pinned below the view's top, an object keeps its share of the screen as the camera's size follows it.
TEST(ViewTopPin, KeepsTheDistanceBelowTheTopEdgeOnEveryScreen) {
    const ScreenSize screens[] = {{720, 1280}, {1280, 720}, {1080, 2400}};
    for (ScreenSize screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        FittedView v(screen, {0, 1, 10});
        const Camera& camera = *v.camera;
        Object& pinned = v.world->createObject("Picture");
        pinned.transform().setPosition({2, 0, 0});
        ViewTopPin& pin = pinned.addComponent<ViewTopPin>();
        pin.camera = handleOf(*v.camera);
        pin.belowTop = 2.0f;
        runFrames(*v.world, 1);
        const float pixelsPerUnit = static_cast<float>(screen.height) / (2.0f * camera.orthographicSize);
        const Vec3 p = camera.worldToScreenPoint(pinned.transform().position());
        EXPECT_NEAR(static_cast<float>(screen.height) - p.y, 2.0f * pixelsPerUnit, 0.5f);
        EXPECT_FLOAT_EQ(pinned.transform().position().x, 2.0f) << "only the height is held";
    }
}

}  // namespace
}  // namespace mv
