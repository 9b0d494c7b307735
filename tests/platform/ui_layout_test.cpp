// Where canvases put their elements, at more than one window size.
#include <gtest/gtest.h>

#include "core/screen_overlay.h"
#include "platform/ui_fixture.h"

namespace mv::test {
namespace {

// Lays out small canvases at several window sizes and compares the resulting screen rects, draw
// lists and scale factors with numbers worked out by hand. Rects are read in two ways: straight
// from screenRect, or by letting the world's UI draw into a ScreenOverlay and reading its quads
// and texts. Positions are in pixels with y pointing up, and a rect's x and y are its lower left
// corner. This helper compares field by field within a thousandth of a pixel, since scaling leaves
// rounding errors.
void expectRect(const PixelRect& r, PixelRect want) {
    EXPECT_NEAR(r.x, want.x, 1e-3f);
    EXPECT_NEAR(r.y, want.y, 1e-3f);
    EXPECT_NEAR(r.width, want.width, 1e-3f);
    EXPECT_NEAR(r.height, want.height, 1e-3f);
}

TEST(CanvasScale, FollowsTheMatchedSideOfTheReference) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    // Match 0 takes the width ratio, such as 1080 / 720 = 1.5, and match 1 the height ratio, such
    // as 2560 / 1280 = 2. In the last case the ratios are 2 and 0.5; their geometric mean is 1,
    // where a plain average would give 1.25.
    const Case cases[] = {
        {{720, 1280}, 0, 1},  {{360, 640}, 0, 0.5f}, {{1080, 1280}, 0, 1.5f},
        {{1080, 1280}, 1, 1}, {{720, 2560}, 1, 2},   {{1440, 640}, 0.5f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << 'x' << c.screen.y << " match " << c.match);
        EXPECT_NEAR(canvasScaleFactor(c.screen, {720, 1280}, c.match), c.scale, 1e-5f);
    }
}

// A panel above the centre, a corner badge in its top right, a stretched inset and a scaled group.
TEST(RectLayout, AnchorsAndParentsPlaceElementsAtTwoWindowSizes) {
    struct Case {
        int width, height;
        float match;
        PixelRect panel, badge, inset, grown;
    };
    const Case cases[] = {
        // The reference size: one canvas unit is one pixel.
        {720, 1280, 0, {160, 640, 400, 200}, {500, 780, 50, 50}, {170, 650, 380, 180}, {310, 490, 100, 100}},
        // Half the width, matching the width: everything halves about the origin.
        {360, 640, 0, {80, 320, 200, 100}, {250, 390, 25, 25}, {85, 325, 190, 90}, {155, 245, 50, 50}},
        // A taller window matching the height: scale 1.25 about a wider centre.
        {720,
         1600,
         1,
         {110, 800, 500, 250},
         {535, 975, 62.5f, 62.5f},
         {122.5f, 812.5f, 475, 225},
         {297.5f, 612.5f, 125, 125}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << 'x' << c.height);
        auto world = uiWorld(c.width, c.height);
        Canvas& canvas = addCanvas(*world, {720, 1280}, c.match);
        // At the reference size the panel's centre is (360, 640 + 100), so it covers x 160..560
        // and y 640..840.
        RectTransform& panel = addRect(*world, canvas.object(), "Panel", {400, 200}, {0, 100});
        RectTransform& badge =
            addRect(*world, panel.object(), "Badge", {50, 50}, {-10, -10}, Vec2(1), Vec2(1));
        // With the pivot at its own top right corner, the badge hangs 10 units in from the panel's
        // corner at (560, 840). Its corner is (550, 830), and 50 less on each axis gives (500,
        // 780).
        badge.pivot = Vec2(1);
        // Anchored to all four sides, a size of -20 leaves a margin of 10 on each side: 400 x 200
        // becomes 380 x 180.
        RectTransform& inset = addRect(*world, panel.object(), "Inset", {-20, -20}, {}, Vec2(0), Vec2(1));
        // A group scaled 2x about its pivot at the canvas centre doubles its child's size and offset.
        RectTransform& group = addRect(*world, canvas.object(), "Group", {10, 10}, {0, -100});
        group.transform().setLocalScale({2, 2, 1});
        // The group's centre is (360, 540) at the reference size, and the child's 50 units become
        // 100 pixels around it, which gives x 310 and y 490.
        RectTransform& grown = addRect(*world, group.object(), "Grown", {50, 50}, {0, 0});

        expectRect(panel.screenRect(), c.panel);
        expectRect(badge.screenRect(), c.badge);
        expectRect(inset.screenRect(), c.inset);
        expectRect(grown.screenRect(), c.grown);
    }
}

TEST(RectLayout, DrawnQuadsSitAtTheRectsAndFollowDrawOrder) {
    auto world = uiWorld(360, 640);
    // The canvas created first gets the higher sorting order, so the test fails if creation order
    // alone decides what is drawn last.
    Canvas& high = addCanvas(*world);
    high.sortingOrder = 1;
    Canvas& low = addCanvas(*world);
    Image& front = addImage(*world, high.object(), "Front", {100, 100}, {}, {1, 0, 0, 1});
    Image& back = addImage(*world, low.object(), "Back", {200, 100}, {0, 50}, {0, 1, 0, 1});
    // An object with no rect of its own fills its parent.
    Object& plain = world->createObject("Plain", &back.transform());
    plain.addComponent<Image>().color = {0, 0, 1, 1};

    ScreenOverlay overlay;
    world->ui()->draw(*world, overlay);
    // The expected order is the low canvas's Back, then its child Plain, then Front from the high
    // canvas.
    ASSERT_EQ(overlay.quads.size(), 3u);
    const PixelRect backRect = back.object().getComponent<RectTransform>()->screenRect();
    EXPECT_EQ(overlay.quads[0].rect, Vec4(backRect.x, backRect.y, backRect.width, backRect.height));
    EXPECT_EQ(overlay.quads[1].rect, overlay.quads[0].rect);
    EXPECT_EQ(overlay.quads[1].color, Vec4(0, 0, 1, 1));
    EXPECT_EQ(overlay.quads[2].color, front.color);
    // The canvas is at half scale, so 100 units become 50 pixels around the centre (180, 320).
    EXPECT_EQ(overlay.quads[2].rect, Vec4(155, 295, 50, 50));
}

TEST(RectLayout, InactiveObjectsAndDisabledGraphicsDrawNothing) {
    auto world = uiWorld();
    Canvas& canvas = addCanvas(*world);
    Image& hidden = addImage(*world, canvas.object(), "Hidden", {100, 100});
    // This image is active and enabled itself; only its inactive parent keeps it from being drawn.
    addImage(*world, hidden.object(), "UnderHidden", {10, 10});
    Image& off = addImage(*world, canvas.object(), "Off", {100, 100});
    Text& label = addRect(*world, canvas.object(), "Label", {200, 50}).object().addComponent<Text>();
    label.text = "Two\nlines";
    hidden.object().setActive(false);
    off.setEnabled(false);

    ScreenOverlay overlay;
    world->ui()->draw(*world, overlay);
    EXPECT_TRUE(overlay.quads.empty());
    ASSERT_EQ(overlay.texts.size(), 1u);
    // The text comes through as one entry with its line break kept, not as one entry per line.
    EXPECT_EQ(overlay.texts[0].text, "Two\nlines");

    canvas.setEnabled(false);
    // Emptied first, so that the check sees only what the second draw adds.
    overlay.clear();
    world->ui()->draw(*world, overlay);
    EXPECT_TRUE(overlay.empty());
}

TEST(RectLayout, TextsSitAtTheirAlignmentPointScaledWithTheCanvas) {
    struct Case {
        TextAnchor alignment;
        Vec2 position;
        TextAlignment lines;
    };
    // A 200 x 100 rect at the centre of a half-size canvas: (130, 295) to (230, 345).
    const Case cases[] = {
        {TextAnchor::upperLeft, {130, 345}, TextAlignment::left},
        {TextAnchor::middleCenter, {180, 320}, TextAlignment::center},
        {TextAnchor::lowerRight, {230, 295}, TextAlignment::right},
    };
    for (const Case& c : cases) {
        auto world = uiWorld(360, 640);
        Canvas& canvas = addCanvas(*world);
        Text& text = addRect(*world, canvas.object(), "Label", {200, 100}).object().addComponent<Text>();
        text.text = "Moves";
        text.fontSize = 40;
        text.color = {1, 1, 0, 0.5f};
        text.alignment = c.alignment;
        ScreenOverlay overlay;
        world->ui()->draw(*world, overlay);
        ASSERT_EQ(overlay.texts.size(), 1u);
        const OverlayText& t = overlay.texts[0];
        // The position is the point of the rect that the alignment names, such as the top left
        // corner (130, 345) for upperLeft.
        EXPECT_EQ(t.position, c.position);
        EXPECT_EQ(t.anchor, c.alignment);
        // The lines of the text follow the horizontal half of the alignment only.
        EXPECT_EQ(t.alignment, c.lines);
        // 40 units at the canvas scale of 0.5.
        EXPECT_EQ(t.fontSize, 20);
        EXPECT_EQ(t.color, Vec4(1, 1, 0, 0.5f));
    }
}

}  // namespace
}  // namespace mv::test
