#include "scenes/board_tutorial_ui.h"

#include <string>
#include <utility>

#include "core/animator.h"
#include "core/canvas_group.h"
#include "core/clip_library.h"
#include "core/handle_actions.h"
#include "core/object.h"
#include "core/ui_canvas.h"
#include "core/ui_image.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "flatboard/tutorial2_manager.h"
#include "flatboard/tutorial2_player_movement.h"
#include "scenes/ui_kit.h"

namespace mv {
namespace {

constexpr float kFade = 0.3f;
constexpr int kStepSize = 30;
const Vec2 kStepBox{640, 150};
const Vec4 kShade{0.02f, 0.03f, 0.08f, 0.55f};
const Vec4 kSoftInk{0.8f, 0.85f, 1.0f, 0.8f};
const Vec2 kButton{230, 86};

// A step text in the footer, hidden until its step shows it; it fades in each time.
Handle<Object> stepText(const UiKit& ui, Object& footer, std::string name, std::string text) {
    Text& t = ui.label(footer, std::move(name), std::move(text), kStepSize, kStepBox, {0, 12});
    fadingPanel(t.object(), kFade);
    t.object().setActive(false);
    return t.object().handle();
}

// Hidden, over the whole screen with a shade that holds every press; child 0 the card.
Object& dialog(const UiKit& ui, Object& canvas, std::string name, Vec2 size) {
    Object& o = ui.cover(canvas, std::move(name), kShade);
    // The popup holds the game at time scale 0; its fade still plays.
    fadingPanel(o, kFade).useUnscaledTime = true;
    ui.panel(o, "Card", size, {}, kPanel);
    o.setActive(false);
    return o;
}

Object& card(Object& dialog) {
    return dialog.transform().child(0).object();
}

template <class C>
void button(const UiKit& ui, Object& parent, std::string name, std::string caption, Vec2 at, Vec4 color,
            Handle<C> target, void (C::*handler)()) {
    Button& b = boundButton<C>(ui, parent, std::move(name), kButton, at, color, target,
                               [handler](C& c) { (c.*handler)(); });
    ui.label(b.object(), "Caption", std::move(caption), 32, kButton);
}

void buildHints(const UiKit& ui, Tutorial2Manager& m, Tutorial2PlayerMovement& walker) {
    Object& canvasObject = ui.world.createObject("BoardTutorialCanvas");
    canvasObject.addComponent<Canvas>();
    Object& layer = ui.stretched(canvasObject, "Hints");
    // Hints never take a press: the board gets them all.
    layer.addComponent<CanvasGroup>().blocksRaycasts = false;

    Object& header = ui.pinnedPanel(layer, "Header", {720, 170}, {0, 0}, kPanel, Vec2(0.5f, 1.0f));
    ui.label(header, "Caption", "TUTORIAL", 24, {680, 40}, {0, 50}, kSoftInk);
    ui.label(header, "Title", "Flat boards", 44, {680, 70}, {0, -5}, kAmber);
    ui.label(header, "MovesLabel", "Moves", 24, {160, 36}, {250, 52}, kSoftInk);
    walker.MovesTxt = handleOf(ui.label(header, "MovesTxt", "0", 40, {160, 56}, {250, 8}));

    Object& footer = ui.pinnedPanel(layer, "Footer", {690, 200}, {0, 24}, kPanel, Vec2(0.5f, 0.0f));
    ui.label(footer, "Goal", "Reach the gold tile", 22, {640, 30}, {0, -72}, kSoftInk);
    m.Tap1Txt = stepText(ui, footer, "Tap1Txt", "Tap the marked tile\nto walk there");
    m.Tap2Txt = stepText(ui, footer, "Tap2Txt", "A rock blocks the way.\nHold it to clear it");
    m.Tap3Txt = stepText(ui, footer, "Tap3Txt", "The way is free.\nWalk on and pick up the gem");
    m.Tap4Txt = stepText(ui, footer, "Tap4Txt", "Now walk tile by tile\nto the gold tile");
    setShown(m.Tap1Txt, true);
}

void buildPanels(const UiKit& ui, Tutorial2Manager& m, Tutorial2PlayerMovement& walker) {
    Object& canvasObject = ui.world.createObject("BoardTutorialPanels");
    canvasObject.addComponent<Canvas>().sortingOrder = 1;  // over the hints

    Object& obs = dialog(ui, canvasObject, "ObsPopup", {620, 380});
    ui.label(card(obs), "Message", "Clear this rock?\nIn the levels it costs a gem", 32, {560, 170}, {0, 60});
    const Handle<Tutorial2PlayerMovement> character = handleOf(walker);
    button(ui, card(obs), "OnNoClick", "No", {-140, -110}, kNo, character,
           &Tutorial2PlayerMovement::OnNoClick);
    button(ui, card(obs), "OnYesClick", "Yes", {140, -110}, kYes, character,
           &Tutorial2PlayerMovement::OnYesClick);
    walker.ObsPopup = obs.handle();

    Object& over = dialog(ui, canvasObject, "GameOver", {620, 480});
    ui.label(card(over), "Title", "Well done!", 48, {560, 70}, {0, 170}, kAmber);
    ui.label(card(over), "Message",
             "Walk, clear rocks and\nreach the goal in few moves.\nReady for the first board?", 32,
             {560, 200}, {0, 30});
    button(ui, card(over), "onStartClick", "Start", {0, -160}, kYes, handleOf(m),
           &Tutorial2Manager::onStartClick);
    walker.GameOver = over.handle();
}

}  // namespace

void buildBoardTutorialUi(World& world, Tutorial2Manager& manager, Tutorial2PlayerMovement& walker) {
    const UiKit ui{world};
    buildHints(ui, manager, walker);
    buildPanels(ui, manager, walker);
}

}  // namespace mv
