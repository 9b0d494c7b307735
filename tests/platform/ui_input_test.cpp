// Presses, clicks and drags on canvases through the input latch, and the over-UI test they answer.
#include <gtest/gtest.h>

#include <functional>

#include "core/canvas_group.h"
#include "core/screen_overlay.h"
#include "core/ui_rect_mask.h"
#include "core/ui_scroll_rect.h"
#include "core/ui_scrollbar.h"
#include "core/ui_slider.h"
#include "platform/ui_fixture.h"
#include "platform/ui_tree.h"

namespace mv::test {
namespace {

// Two 200 x 200 buttons on a 720 x 1280 canvas; the later one (drawn on top) overlaps the right half of
// the earlier one.
constexpr Vec2 kOverlap{410, 640};
// Under spans x 260..460 and Top spans x 360..560, both at y 540..740. So 410 lies in both, 300
// only in Under and 520 only in Top, while (100, 100) misses both.
constexpr Vec2 kUnderOnly{300, 640};
constexpr Vec2 kTopOnly{520, 640};
constexpr Vec2 kNowhere{100, 100};

// Members are initialised in the order they are declared, so the world must come first, then the
// canvas, then the buttons. Under before Top is also what puts Top in front.
struct TwoButtons {
    std::unique_ptr<World> world = uiWorld();
    Canvas* canvas = &addCanvas(*world);
    CountedButton under = addButton(*world, canvas->object(), "Under", {200, 200}, {0, 0});
    CountedButton top = addButton(*world, canvas->object(), "Top", {200, 200}, {100, 0});
};

TEST(UiClick, ReachesOnlyTheTopmostInteractableButton) {
    struct Case {
        const char* what;
        std::function<void(TwoButtons&)> setup;
        Vec2 pressAt, releaseAt;
        int underClicks, topClicks;
    };
    // What takes the press and what answers the click are separate here. Locking or disabling the
    // Button leaves its image covering the one below, so neither button clicks. Deactivating the
    // object, or turning off raycasts on the image or its group, uncovers Under.
    const Case cases[] = {
        {"overlap goes to the top one", {}, kOverlap, kOverlap, 0, 1},
        {"the lower one alone", {}, kUnderOnly, kUnderOnly, 1, 0},
        {"a greyed-out top button swallows the press",
         [](TwoButtons& b) { b.top.button->interactable = false; }, kOverlap, kOverlap, 0, 0},
        {"a disabled top button's image still covers", [](TwoButtons& b) { b.top.button->setEnabled(false); },
         kOverlap, kOverlap, 0, 0},
        {"an inactive top button is not there", [](TwoButtons& b) { b.top.image->object().setActive(false); },
         kOverlap, kOverlap, 1, 0},
        {"a top image that takes no presses lets them through",
         [](TwoButtons& b) { b.top.image->raycastTarget = false; }, kOverlap, kOverlap, 1, 0},
        {"a group that blocks no raycasts lets them through",
         [](TwoButtons& b) { b.top.image->object().addComponent<CanvasGroup>().blocksRaycasts = false; },
         kOverlap, kOverlap, 1, 0},
        {"a locked group greys out its button",
         [](TwoButtons& b) { b.top.image->object().addComponent<CanvasGroup>().interactable = false; },
         kOverlap, kOverlap, 0, 0},
        {"an invisible group still takes presses",
         [](TwoButtons& b) { b.top.image->object().addComponent<CanvasGroup>().alpha = 0; }, kOverlap,
         kOverlap, 0, 1},
        {"a label on the button passes the press to it",
         [](TwoButtons& b) {
             // The label has no rect of its own and so fills the button. The press lands on the
             // text first and has to find the Button on its parent.
             Object& label = b.world->createObject("Label", &b.top.image->transform());
             label.addComponent<Text>().text = "Play";
         },
         kOverlap, kOverlap, 0, 1},
        {"released off the button", {}, kUnderOnly, kNowhere, 0, 0},
        {"released on another button", {}, kUnderOnly, kTopOnly, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoButtons b;
        // Cases that need no change leave setup empty, and calling an empty std::function would
        // throw.
        if (c.setup) c.setup(b);
        press(*b.world, c.pressAt);
        // The move runs even when both points are the same, so every case goes through the same
        // frames.
        moveTo(*b.world, c.releaseAt);
        release(*b.world);
        // Two more frames let a late or repeated click show up in the counts.
        runFrames(*b.world, 2);
        EXPECT_EQ(*b.under.clicks, c.underClicks);
        EXPECT_EQ(*b.top.clicks, c.topClicks);
    }
}

// Notes the first frame whose Update sees the click.
class ClickWatcher : public Behaviour {
public:
    // Points at the test's own variable and must be set before the first frame, since Update reads
    // through it without a check.
    const std::int64_t* clickedIn = nullptr;
    std::int64_t seenIn = 0;
    void Update() override {
        // Zero means "not yet" for both numbers, and testing seenIn keeps the first frame instead
        // of the latest.
        if (*clickedIn && !seenIn) seenIn = world().frameCount();
    }
};

TEST(UiClick, AClickRunsBeforeUpdateInTheFrameOfTheRelease) {
    TwoButtons b;
    std::int64_t clickedIn = 0;
    // This replaces the counting closure, so top.clicks does not move in this test.
    b.top.button->onClick = [&] { clickedIn = b.world->frameCount(); };
    ClickWatcher& watcher = b.world->createObject("Watcher").addComponent<ClickWatcher>();
    watcher.clickedIn = &clickedIn;
    const std::int64_t before = b.world->frameCount();
    tapAt(*b.world, kTopOnly);
    // tapAt runs one frame for the press and one for the release, so the click belongs to the
    // second.
    EXPECT_EQ(clickedIn, before + 2);
    // No frame follows the release. If the click ran after Update, the watcher would have missed
    // it and seenIn would still be 0.
    EXPECT_EQ(watcher.seenIn, clickedIn);
}

TEST(UiClick, TwoFingersClickTwoButtonsAtOnce) {
    TwoButtons b;
    Input& input = b.world->input();
    input.touchDown(3, kUnderOnly);
    input.touchDown(4, kTopOnly);
    // Both fingers go down within one frame and lift within another. The frame between them lets
    // the presses be seen before the releases.
    runFrames(*b.world, 1);
    input.touchUp(3);
    input.touchUp(4);
    runFrames(*b.world, 2);
    EXPECT_EQ(*b.under.clicks, 1);
    EXPECT_EQ(*b.top.clicks, 1);
}

// Presses and the over-UI test read only the elements that take presses: the same ones, in the same order
// and places, as the whole tree holds, however deep they sit.
TEST(UiOverTest, PressTargetsAreTheWholeTreesPressTakersInOrder) {
    TwoButtons b;
    World& w = *b.world;
    Object& root = b.canvas->object();
    addImage(w, root, "Decor", {50, 50}, {-300, 500}).raycastTarget = false;
    Image& panel = addImage(w, root, "Panel", {400, 300}, {0, -400});
    panel.object().addComponent<CanvasGroup>().blocksRaycasts = false;
    addImage(w, panel.object(), "Locked", {100, 100});
    Image& framed = addImage(w, root, "Framed", {300, 300}, {0, 400});
    framed.object().addComponent<RectMask>();
    addImage(w, framed.object(), "Inner", {100, 100}, {50, 0}).raycastTarget = false;
    addImage(w, framed.object(), "Clipped", {400, 100}, {0, -100});
    runFrames(w, 1);

    std::vector<UiElement> expected;
    for (const UiElement& e : collectUi(w))
        if (e.takesPresses) expected.push_back(e);
    const std::vector<UiElement> targets = collectUi(w, UiElements::pressTargets);
    ASSERT_EQ(targets.size(), expected.size());
    ASSERT_EQ(targets.size(), 4u) << "Under, Top, Framed, Clipped";
    for (size_t i = 0; i < targets.size(); ++i) {
        EXPECT_EQ(targets[i].graphic.get(), expected[i].graphic.get());
        EXPECT_EQ(targets[i].rect, expected[i].rect);
        EXPECT_EQ(targets[i].clip, expected[i].clip);
    }
}

TEST(UiOverTest, APressOnUiHoldsForThePointerUntilReleased) {
    for (bool mouseAsTouch : {true, false}) {
        SCOPED_TRACE(mouseAsTouch ? "mouse as touch" : "mouse alone");
        TwoButtons b;
        // Centred at (60, 1140), well clear of both buttons, so only the image itself could make
        // the pointer count as over the UI.
        Image& decor = addImage(*b.world, b.canvas->object(), "Decor", {50, 50}, {-300, 500});
        decor.raycastTarget = false;
        World& w = *b.world;
        Input& input = w.input();
        input.setPointerActsAsTouch(mouseAsTouch);

        moveTo(w, kTopOnly);
        EXPECT_TRUE(input.isPointerOverUI()) << "hovering a button";
        moveTo(w, decor.object().getComponent<RectTransform>()->screenRect().center());
        EXPECT_FALSE(input.isPointerOverUI()) << "hovering an image that takes no presses";

        press(w, kNowhere);
        EXPECT_FALSE(input.isPointerOverUI()) << "pressed on the board";
        release(w);

        press(w, kTopOnly);
        EXPECT_TRUE(input.isPointerOverUI());
        // From here the pointer is over nothing, so a true answer can only come from where the
        // press began.
        moveTo(w, kNowhere);
        EXPECT_TRUE(input.isPointerOverUI()) << "dragged off, still held";
        release(w);
        // The answer outlasts the release by its own frame, so code that handles the release in
        // that frame still learns that the press belonged to the UI. One frame later the position
        // alone decides.
        EXPECT_TRUE(input.isPointerOverUI()) << "the frame of the release";
        runFrames(w, 1);
        EXPECT_FALSE(input.isPointerOverUI());
    }
}

TEST(UiOverTest, EachTouchIsOverUiByItsOwnPress) {
    TwoButtons b;
    World& w = *b.world;
    Input& input = w.input();
    input.touchDown(7, kTopOnly);
    // One finger starts on a button and the other on empty canvas, in the same frame, so an answer
    // shared between touches would fail one of the two checks.
    input.touchDown(8, kNowhere);
    runFrames(w, 1);
    EXPECT_TRUE(input.isTouchOverUI(7));
    EXPECT_FALSE(input.isTouchOverUI(8));
    EXPECT_TRUE(input.isPointerOverUI()) << "the pointer is the first finger";

    // Slides the first finger to (110, 100), which is off the buttons too, so both fingers now
    // rest on nothing and only their presses tell them apart.
    input.touchMove(7, kNowhere + Vec2(10, 0));
    runFrames(w, 1);
    EXPECT_TRUE(input.isTouchOverUI(7)) << "held after sliding off";
    EXPECT_FALSE(input.isTouchOverUI(8));

    input.touchUp(7);
    runFrames(w, 1);
    EXPECT_TRUE(input.isTouchOverUI(7)) << "the frame it ends";
    runFrames(w, 1);
    EXPECT_FALSE(input.isTouchOverUI(7));
    EXPECT_FALSE(input.isTouchOverUI(8));
    // The finger lifted away from the button it pressed, so no click may come of it.
    EXPECT_EQ(*b.top.clicks, 0);
}

TEST(UiOverTest, WithoutAnyFrameTheTestLooksAtTheCanvases) {
    TwoButtons b;
    // No frame has run and nothing was pressed, so the answer has to be worked out from the
    // canvases at the moment of the call.
    EXPECT_TRUE(b.world->ui()->isOverUi(*b.world, kOverlap, 0));
    EXPECT_FALSE(b.world->ui()->isOverUi(*b.world, kNowhere, 0));
}

TEST(CanvasGroupAlpha, MultipliesDownTheTreeUnlessAGroupIgnoresItsParents) {
    struct Case {
        const char* what;
        bool ignoreParents;
        bool innerEnabled;
        float alpha;  // of the quad, for an image of alpha 0.8
    };
    // The image's 0.8 is multiplied by 0.5 for each group that counts: 0.8 * 0.5 * 0.5 = 0.2 with
    // both. One group gives 0.4, which is the inner one when it ignores its parents and the outer
    // one when the inner is disabled.
    const Case cases[] = {
        {"both groups", false, true, 0.2f},
        {"the inner group ignores the outer", true, true, 0.4f},
        {"a disabled inner group counts for nothing", false, false, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto world = uiWorld();
        Canvas& canvas = addCanvas(*world);
        RectTransform& dialog = addRect(*world, canvas.object(), "Dialog", {300, 300});
        dialog.object().addComponent<CanvasGroup>().alpha = 0.5f;
        RectTransform& body = addRect(*world, dialog.object(), "Body", {200, 200});
        CanvasGroup& inner = body.object().addComponent<CanvasGroup>();
        inner.alpha = 0.5f;
        inner.ignoreParentGroups = c.ignoreParents;
        inner.setEnabled(c.innerEnabled);
        addImage(*world, body.object(), "Picture", {100, 100}, {}, {1, 1, 1, 0.8f});

        ScreenOverlay overlay;
        world->ui()->draw(*world, overlay);
        // Dialog and Body are bare rects with groups and draw nothing, so the one quad is the
        // picture.
        ASSERT_EQ(overlay.quads.size(), 1u);
        EXPECT_NEAR(overlay.quads[0].color.a, c.alpha, 1e-6f);
    }
}

TEST(CanvasGroupAlpha, AFullyFadedGroupDrawsNothing) {
    TwoButtons b;
    b.top.image->object().addComponent<CanvasGroup>().alpha = 0;
    ScreenOverlay overlay;
    b.world->ui()->draw(*b.world, overlay);
    // The quad left is Under's. Top is dropped from drawing altogether, not drawn with alpha 0,
    // although such a group still takes presses.
    EXPECT_EQ(overlay.quads.size(), 1u);
}

TEST(ButtonLook, ShowsPressedWhileHeldOverItAndDisabledWhenLocked) {
    TwoButtons b;
    World& w = *b.world;
    // A colour other than white shows that the button's tint multiplies the image's colour and
    // does not replace it.
    b.top.image->color = {1, 0.5f, 0.5f, 1};
    b.top.button->pressedSprite = TextureSource::disc();
    const ColorBlock& colors = b.top.button->colors;
    // Draws afresh on each call, so it shows the button's state at that moment. Under is drawn
    // first, which makes Top index 1; at() throws if that quad is missing. The quad is returned by
    // value because the overlay ends with the call.
    auto topQuad = [&] {
        ScreenOverlay overlay;
        w.ui()->draw(w, overlay);
        return overlay.quads.at(1);
    };
    EXPECT_EQ(topQuad().color, b.top.image->color * colors.normalColor);
    press(w, kTopOnly);
    EXPECT_EQ(topQuad().color, b.top.image->color * colors.pressedColor);
    EXPECT_EQ(topQuad().texture, TextureSource::disc());
    // The button is still held here, but the look follows whether the pointer is over it.
    moveTo(w, kNowhere);
    EXPECT_EQ(topQuad().color, b.top.image->color * colors.normalColor) << "a release here would not click";
    release(w);
    b.top.button->interactable = false;
    EXPECT_EQ(topQuad().color, b.top.image->color * colors.disabledColor);
}

// A 400 x 40 slider across the canvas centre: x 160..560.
struct SliderRig {
    // The slider and rect pointers below refer to components in this world and are valid as long
    // as it is.
    std::unique_ptr<World> world = uiWorld();
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> heard;

    SliderRig() {
        Canvas& canvas = addCanvas(*world);
        Image& track = addImage(*world, canvas.object(), "Volume", {400, 40});
        slider = &track.object().addComponent<Slider>();
        // Anchors from 0 to 1 with no extra size make the area cover the track exactly, so the
        // value maps straight to a fraction of the 400 pixels.
        RectTransform& fillArea = addRect(*world, track.object(), "Fill Area", {}, {}, Vec2(0), Vec2(1));
        fill = &addRect(*world, fillArea.object(), "Fill", {}, {}, Vec2(0), Vec2(1));
        RectTransform& slideArea =
            addRect(*world, track.object(), "Handle Slide Area", {}, {}, Vec2(0), Vec2(1));
        // Both x anchors are equal, so the handle keeps its width of 20 while the slider moves it
        // by its anchors. In y it stretches over the track's height.
        handle = &addRect(*world, slideArea.object(), "Handle", {20, 0}, {}, {0, 0}, {0, 1});
        handle->object().addComponent<Image>();
        slider->fillRect = handleOf(*fill);
        slider->handleRect = handleOf(*handle);
        // The closure holds this, so a rig must stay where it was constructed; the tests declare
        // it as a local and never move it.
        slider->onValueChanged = [this](float v) { heard.push_back(v); };
        // The frame runs only after the fill, the handle and the callback are connected.
        runFrames(*world, 1);
    }
};

TEST(SliderDrag, PressAndDragSetTheValueAndMoveFillAndHandle) {
    SliderRig rig;
    World& w = *rig.world;
    // The track starts at x 160 and is 400 wide: (260 - 160) / 400 = 0.25, and x 460 below gives
    // 0.75.
    press(w, {260, 640});
    EXPECT_FLOAT_EQ(rig.slider->value(), 0.25f);
    moveTo(w, {460, 640});
    EXPECT_FLOAT_EQ(rig.slider->value(), 0.75f);
    EXPECT_FLOAT_EQ(rig.fill->anchorMax.x, 0.75f);
    EXPECT_FLOAT_EQ(rig.handle->anchorMin.x, 0.75f);
    // The anchor at 0.75 puts the handle's centre at 160 + 0.75 * 400 = 460, right under the
    // pointer.
    EXPECT_NEAR(rig.handle->screenRect().center().x, 460, 1e-3f);
    // This point is past the right end and far below the track. The drag keeps hold of the slider
    // all the same, and the value stops at 1.
    moveTo(w, {900, 100});
    EXPECT_FLOAT_EQ(rig.slider->value(), 1.0f) << "held past the end";
    release(w);
    moveTo(w, {200, 640});
    EXPECT_FLOAT_EQ(rig.slider->value(), 1.0f) << "hovering is not dragging";
    // One entry for each change and none for the release or the hover.
    EXPECT_EQ(rig.heard, (std::vector<float>{0.25f, 0.75f, 1.0f}));
}

TEST(SliderDrag, RangesWholeNumbersAndLocks) {
    struct Case {
        const char* what;
        float minValue, maxValue;
        bool wholeNumbers, interactable;
        float pressX;
        float value;
    };
    // x 260 is a quarter of the way: 10 + 0.25 * 10 = 12.5. x 278 gives 0.295 * 10 = 2.95, which
    // rounds to 3. The locked slider is pressed where it would otherwise read 0.75, and x 600 lies
    // beyond the track's end at 560.
    const Case cases[] = {
        {"a range", 10, 20, false, true, 260, 12.5f},
        {"whole numbers round", 0, 10, true, true, 278, 3},
        {"a locked slider keeps its value", 0, 1, false, false, 460, 0},
        {"a press off the track does nothing", 0, 1, false, true, 600, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SliderRig rig;
        rig.slider->minValue = c.minValue;
        rig.slider->maxValue = c.maxValue;
        rig.slider->wholeNumbers = c.wholeNumbers;
        rig.slider->interactable = c.interactable;
        // Starts each case at the low end of its new range, which is also the value the last two
        // cases must keep.
        rig.slider->setValueWithoutNotify(c.minValue);
        press(*rig.world, {c.pressX, 640});
        EXPECT_FLOAT_EQ(rig.slider->value(), c.value);
    }
}

TEST(SliderDrag, SettingTheValueClampsAndTellsOnlyChanges) {
    SliderRig rig;
    rig.slider->setValue(2);
    rig.slider->setValue(1);
    rig.slider->setValue(-1);
    rig.slider->setValueWithoutNotify(0.5f);
    // 2 is clamped to 1 and reported, the second 1 changes nothing, -1 is clamped to 0 and
    // reported, and the 0.5 set without notice stays silent.
    EXPECT_EQ(rig.heard, (std::vector<float>{1, 0}));
    EXPECT_FLOAT_EQ(rig.slider->normalizedValue(), 0.5f);
}

// A 400 x 200 viewport at the canvas centre (x 160..560, y 540..740) over content 1200 wide, with a button
// near the content's left end, and a scroll bar under the viewport (x 160..560, y 510..530).
struct ScrollRig {
    std::unique_ptr<World> world = uiWorld();
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Scrollbar* bar = nullptr;
    RectTransform* handle = nullptr;
    CountedButton level;
    int barHeard = 0;

    ScrollRig() {
        Canvas& canvas = addCanvas(*world);
        Image& view = addImage(*world, canvas.object(), "Levels", {400, 200});
        view.object().addComponent<RectMask>();
        scroll = &view.object().addComponent<ScrollRect>();
        scroll->vertical = false;
        content = &addRect(*world, view.object(), "Content", {1200, 200}, {}, {0, 0.5f}, {0, 0.5f});
        // With the pivot and the anchors at the left edge, an x offset of 0 lines the content up
        // with the viewport's left side. Scrolling moves it left by up to 1200 - 400 = 800.
        content->pivot = {0, 0.5f};
        level = addButton(*world, content->object(), "Level1", {100, 100});
        // addButton anchors to the parent's centre, so the button is anchored anew to the
        // content's left end. Centred 100 from it, the button covers x 210..310 and y 590..690
        // before any scrolling.
        level.image->object().getComponent<RectTransform>()->anchorMin = {0, 0.5f};
        level.image->object().getComponent<RectTransform>()->anchorMax = {0, 0.5f};
        level.image->object().getComponent<RectTransform>()->anchoredPosition = {100, 0};

        Image& barImage = addImage(*world, canvas.object(), "Scrollbar", {400, 20}, {0, -120});
        bar = &barImage.object().addComponent<Scrollbar>();
        RectTransform& area = addRect(*world, barImage.object(), "Sliding Area", {}, {}, Vec2(0), Vec2(1));
        handle = &addRect(*world, area.object(), "Handle", {}, {}, Vec2(0), Vec2(1));
        handle->object().addComponent<Image>();
        bar->handleRect = handleOf(*handle);
        // Captures this, so this rig too must not be moved once built.
        bar->onValueChanged = [this](float) { ++barHeard; };
        scroll->content = handleOf(*content);
        scroll->horizontalScrollbar = handleOf(*bar);
        // The content and the bar are connected before this frame, so the tests start with the bar
        // already fitted to the content.
        runFrames(*world, 1);
    }

    void drag(Vec2 from, Vec2 to) {
        press(*world, from);
        // Eight moves of one frame each, as a finger would make them. Counting starts at 1 because
        // the press already stands at the start, and the last step lands exactly on the end point.
        for (int i = 1; i <= 8; ++i) moveTo(*world, from + (to - from) * (static_cast<float>(i) / 8.0f));
        release(*world);
    }
};

TEST(ScrollView, DragsMoveTheContentWithinItsBoundsAndTheBarFollows) {
    ScrollRig rig;
    EXPECT_FLOAT_EQ(rig.scroll->horizontalNormalizedPosition(), 0);
    // The viewport shows 400 of the content's 1200 units.
    EXPECT_NEAR(rig.bar->size, 1.0f / 3.0f, 1e-6f);

    tapAt(*rig.world, {260, 640});
    EXPECT_EQ(*rig.level.clicks, 1) << "a tap on a level in the view is a click";

    // Starts on the level button and goes 400 pixels left, half of the 800 that can scroll. The
    // position of exactly 0.5 shows that no part of the drag is lost, including the first step.
    rig.drag({260, 640}, {-140, 640});
    EXPECT_EQ(*rig.level.clicks, 1) << "a drag that starts on a level is not a click";
    EXPECT_NEAR(rig.scroll->horizontalNormalizedPosition(), 0.5f, 1e-5f);
    EXPECT_NEAR(rig.content->screenRect().x, 160 - 400, 1e-3f);
    EXPECT_NEAR(rig.bar->value(), 0.5f, 1e-5f);
    // The handle takes a third of the bar, leaving two thirds to travel. Half of that puts its
    // left edge at 1/3 and its right edge at 2/3.
    EXPECT_NEAR(rig.handle->anchorMin.x, 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(rig.handle->anchorMax.x, 2.0f / 3.0f, 1e-5f);
    EXPECT_GT(rig.barHeard, 0) << "the bar tells the game where the view went";

    // y 700 is above the level button but inside the viewport. The 600 pixels to the right are
    // more than the 400 scrolled so far, so the content must stop at its left end.
    rig.drag({300, 700}, {900, 700});
    EXPECT_FLOAT_EQ(rig.scroll->horizontalNormalizedPosition(), 0) << "held at the left end";
    // 1400 pixels to the left is more than the whole 800 of travel.
    rig.drag({500, 700}, {-900, 700});
    EXPECT_NEAR(rig.scroll->horizontalNormalizedPosition(), 1, 1e-5f) << "held at the right end";
}

TEST(ScrollView, TheBarAndThePositionMoveEachOther) {
    ScrollRig rig;
    // No frame runs between setting one side and reading the other, so each must update its
    // partner within the call.
    rig.bar->setValue(1);
    EXPECT_NEAR(rig.scroll->horizontalNormalizedPosition(), 1, 1e-5f);
    EXPECT_NEAR(rig.content->screenRect().x, 160 - 800, 1e-3f);

    rig.scroll->setHorizontalNormalizedPosition(0.25f);
    EXPECT_NEAR(rig.bar->value(), 0.25f, 1e-5f);
    rig.scroll->setHorizontalNormalizedPosition(3);
    EXPECT_NEAR(rig.bar->value(), 1, 1e-5f) << "clamped";

    // Dragging the handle to the bar's left end scrolls the view back.
    rig.drag({520, 520}, {100, 520});
    // At value 1 the handle covers about x 427..560, so the drag starts on it. It needs some 267
    // pixels to reach the left end and gets 420, so the rest is clamped.
    EXPECT_NEAR(rig.scroll->horizontalNormalizedPosition(), 0, 1e-5f);
}

TEST(ScrollView, ClippedContentNeitherDrawsNorTakesPresses) {
    ScrollRig rig;
    // A quarter of 800 moves the content 200 left, which takes the level button from x 210..310 to
    // 10..110.
    rig.scroll->setHorizontalNormalizedPosition(0.25f);
    // The level button now sits on screen left of the viewport, under nothing else.
    const PixelRect levelRect = rig.level.image->object().getComponent<RectTransform>()->screenRect();
    // These two checks guard the setup: the button must be wholly outside the viewport yet still
    // on the screen, or the tap would prove nothing about clipping.
    ASSERT_LT(levelRect.max().x, 160);
    ASSERT_GT(levelRect.x, 0);
    tapAt(*rig.world, levelRect.center());
    EXPECT_EQ(*rig.level.clicks, 0);

    ScreenOverlay overlay;
    rig.world->ui()->draw(*rig.world, overlay);
    // The left edge of the view and of the bar is x 160 too, so the limit holds for every quad
    // drawn. It is met whether a clipped quad is cut or left out.
    for (const OverlayQuad& q : overlay.quads) EXPECT_GE(q.rect.x, 160 - 1e-3f);
}

}  // namespace
}  // namespace mv::test
