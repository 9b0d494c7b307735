/*
 * Builds the rank screen as a dim full-screen cover with a card on it, and ties the pieces to a
 * screen component on the cover. Captions are made and forgotten, while the texts and the bar that
 * change are handed to the component as handles. The whole tree is hidden once it is complete.
 */
#include "scenes/rank_screen.h"

#include <string>

#include "core/button.h"
#include "core/object.h"
#include "core/rect_transform.h"
#include "core/ui_image.h"
#include "core/ui_slider.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "frontend/rank_screen.h"
#include "scenes/ui_kit.h"

namespace mv {
namespace {

// Offsets on the card run from its centre: the title at 310, 60 high, ends at 340, which is 40
// below the top edge at 380.
constexpr Vec2 kCard{620, 760};
constexpr Vec2 kBar{500, 28};

}  // namespace

Handle<Object> buildRankScreen(World& world, Object& canvas) {
    const UiKit ui{world};
    Object& panel = ui.stretched(canvas, "RankPanel");
    // The cover takes the presses meant for the menu behind it.
    panel.addComponent<Image>().color = Vec4(0.0f, 0.0f, 0.0f, 0.55f);
    Object& card = ui.panel(panel, "RankCard", kCard, {}, kPanel);
    RankScreen& screen = panel.addComponent<RankScreen>();

    ui.label(card, "RankTitle", "YOUR IQ", 44, {560, 60}, {0, 310}, kAmber);
    screen.CurScore = handleOf(ui.label(card, "CurScore", "0", 96, {560, 120}, {0, 190}));
    ui.label(card, "CurRankLabel", "RANK", 26, {560, 36}, {0, 90}, kNo);
    screen.CurRankTxt = handleOf(ui.label(card, "CurRankTxt", "", 36, {560, 50}, {0, 45}));
    ui.label(card, "NextRankLabel", "NEXT", 26, {560, 36}, {0, -25}, kNo);
    screen.NextRankTxt = handleOf(ui.label(card, "NextRankTxt", "", 36, {560, 50}, {0, -70}));
    screen.NextScore = handleOf(ui.label(card, "NextScore", "", 30, {560, 44}, {0, -120}, kAmber));

    Object& track = ui.panel(card, "RankSlider", kBar, {0, -180}, kNo);
    Object& fill = ui.stretched(track, "Fill");
    fill.addComponent<Image>().color = kAmber;
    Slider& bar = track.addComponent<Slider>();
    // The slider sizes this rectangle, so the fill has to be a child stretched over the track.
    bar.fillRect = handleOf(*fill.getComponent<RectTransform>());
    // The bar shows progress; it is not a control.
    bar.interactable = false;
    bar.maxValue = static_cast<float>(kRankBarMaximum);
    screen.RankSlider = handleOf(bar);

    Object& close = ui.panel(card, "RankCloseBtn", {260, 90}, {0, -300}, kYes);
    // The click holds a handle, so a press after the screen is gone does nothing.
    close.addComponent<Button>().onClick = [s = handleOf(screen)] {
        if (s) s->OnRankCloseClick();
    };
    ui.label(close, "Caption", "CLOSE", 32, {260, 90});

    panel.setActive(false);
    return panel.handle();
}

}  // namespace mv
