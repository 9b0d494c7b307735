// A canvas drawn offscreen by the renderer: the UI reaches the screen at the rects it lays out.
#include <gtest/gtest.h>

#include "render_fixture.h"

#include "core/screen_overlay.h"
#include "platform/ui_fixture.h"

namespace mv::test {
namespace {

// Draws one button with a label into an offscreen frame and checks it by sampling pixels. The
// layout is checked first, then the UI is drawn into an overlay, and the overlay is rendered into
// the frame that the samples and this counter read.
int whitePixels(const Frame& frame, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (const Rgb c = frame.at(x, y); c.r > 200 && c.g > 200 && c.b > 200) ++n;
    return n;
}

TEST(UiRender, AButtonWithTextAppearsAtItsRect) {
    MV_REQUIRE_GL();
    std::unique_ptr<World> world = renderWorld();
    addCamera(*world, {0, 0, 10}, {0, 0, 0, 1});
    Canvas& canvas = addCanvas(*world, {kRenderWidth, kRenderHeight});
    // 200 x 80 below the centre: x 60..260, y 100..180.
    CountedButton play = addButton(*world, canvas.object(), "Play", {200, 80}, {0, -100});
    play.image->color = {0, 0, 1, 1};
    Object& label = world->createObject("Label", &play.image->transform());
    Text& text = label.addComponent<Text>();
    text.text = "PLAY";
    text.fontSize = 40;
    // Every pixel position below is worked out from this rect, so a wrong layout stops the test
    // here.
    ASSERT_EQ(play.image->object().getComponent<RectTransform>()->screenRect(),
              (PixelRect{60, 100, 200, 80}));

    runFrames(*world, 1);
    ScreenOverlay overlay;
    world->ui()->draw(*world, overlay);
    const Frame frame = renderFrame(*world, overlay);

    // The samples lie two pixels to either side of an edge: x 62 is inside the left edge at 60,
    // and x 58 is outside it.
    EXPECT_EQ(frame.at(62, 102), (Rgb{0, 0, 255})) << "inside the button's corner";
    EXPECT_EQ(frame.at(258, 178), (Rgb{0, 0, 255}));
    EXPECT_EQ(frame.at(58, 102), (Rgb{0, 0, 0})) << "just left of it";
    EXPECT_EQ(frame.at(62, 182), (Rgb{0, 0, 0})) << "just above it";
    EXPECT_GT(whitePixels(frame, 100, 120, 220, 160), 100) << "the label in the middle of the button";
    // Rows from 190 up start ten pixels above the button's top at 180, so white here would mean
    // text drawn outside the button.
    EXPECT_EQ(whitePixels(frame, 0, 190, kRenderWidth, kRenderHeight), 0);
}

}  // namespace
}  // namespace mv::test
