// A fitted canvas stays whole on screen whatever the window's shape.
#include <gtest/gtest.h>

#include "core/rect_transform.h"
#include "core/ui_canvas.h"
#include "core/world.h"
#include "frontend/canvas_fit.h"
#include "platform/headless.h"

namespace mv {
namespace {

TEST(CanvasFit, AReferenceSizedCardFitsPortraitAndLandscape) {
    struct Case {
        int width, height;
    };
    for (const Case c :
         {Case{720, 1280}, Case{540, 1280}, Case{1280, 720}, Case{2400, 1080}, Case{900, 900}}) {
        SCOPED_TRACE(testing::Message() << c.width << 'x' << c.height);
        std::unique_ptr<World> world = makeHeadlessWorld();
        world->setScreen({c.width, c.height});
        Object& root = world->createObject("Canvas");
        root.addComponent<Canvas>();
        root.addComponent<CanvasFit>();
        RectTransform& card = world->createObject("Card", &root.transform()).addComponent<RectTransform>();
        card.sizeDelta = {720, 1280};
        runFrames(*world, 1);
        const PixelRect r = card.screenRect();
        EXPECT_GE(r.x, -0.5f);
        EXPECT_GE(r.y, -0.5f);
        EXPECT_LE(r.x + r.width, static_cast<float>(c.width) + 0.5f);
        EXPECT_LE(r.y + r.height, static_cast<float>(c.height) + 0.5f);
        // And it is as large as fits: one side touches the screen's edges.
        EXPECT_TRUE(std::abs(r.width - static_cast<float>(c.width)) < 1.0f ||
                    std::abs(r.height - static_cast<float>(c.height)) < 1.0f);
    }
}

}  // namespace
}  // namespace mv
