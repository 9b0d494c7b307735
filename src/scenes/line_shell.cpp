/*
 * Builds the shell from the inside out: the `StartGame` component first, then a canvas above the
 * level's own, then the bar, the prompt and the dialogs on it. The builders store handles to what
 * they make in `StartGame`, so that it can switch those objects on and off. Presses travel the
 * other way, from a button's handler through a handle to `StartGame` or, for Hint and Reset, to
 * the level manager. The bar's buttons start unpressable and the dialogs hidden, which leaves the
 * prompt to take the first press.
 */
#include "scenes/line_shell.h"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/animation_clip.h"
#include "core/animator.h"
#include "core/audio.h"
#include "core/audio_source.h"
#include "core/canvas_group.h"
#include "core/clip_library.h"
#include "core/clip_names.h"
#include "core/handle_actions.h"
#include "core/object.h"
#include "core/ui_canvas.h"
#include "core/ui_image.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "frontend/canvas_fit.h"
#include "linegame/start_game.h"
#include "scenes/line_palette.h"
#include "scenes/ui_kit.h"

namespace mv {
namespace {

// Over the level's own canvas, so the prompt and the dialogs lie over everything.
constexpr int kShellCanvasOrder = 10;
constexpr float kBarHeight = 220.0f;
constexpr float kBarRise = 0.4f;
constexpr float kPromptBeat = 1.0f;
const Vec2 kBarButton{212, 76};
const Vec4 kBar{0.93f, 0.9f, 0.82f, 1.0f};
const Vec4 kPromptGlow{0.98f, 0.72f, 0.3f, 1.0f};

// The kit together with the handle that the handlers call, so the builders below need only one
// object for both.
struct ShellUi : UiKit {
    Handle<StartGame> shell;

    // A bar or dialog button that calls `handler` on `target`.
    template <class C>
    Button& button(Object& parent, std::string name, std::string caption, Vec2 position, Handle<C> target,
                   std::type_identity_t<std::function<void(C&)>> handler, Vec4 color = kLineButton) const {
        // `std::type_identity_t` keeps the handler out of template deduction: `C` comes from
        // `target` alone, so callers can pass a plain lambda, which would not match a
        // `std::function` parameter by deduction.
        Button& b = captionedButton(*this, parent, std::move(name), std::move(caption), 34, kBarButton,
                                    position, color, target, std::move(handler));
        highlight(b.object());
        return b;
    }

    // A dimmed screen with a sheet rising from the bottom: its buttons sit where the bar is, below the dots.
    Object& dialog(Object& canvas, std::string name, const std::string& heading,
                   const std::string& text) const {
        // The sheet has to stay the first child of the dimmed cover, because `buildDialogs`
        // fetches it with `firstChild` and hangs the buttons on it.
        Object& dim = cover(canvas, std::move(name), kLineDim);
        Object& sheet = pinnedPanel(dim, "Sheet", {720, 440}, {0, 0}, kLineSheet, Vec2(0.5f, 0.0f));
        label(sheet, "Heading", heading, 56, {680, 80}, {0, 150});
        label(sheet, "Text", text, 32, {680, 60}, {0, 80});
        dim.setActive(false);
        return dim;
    }
};

// The bar slides up from below the screen as the level starts.
AnimationClip barRise() {
    // The offset runs from -220 to 0 in 0.4 s, so the bar starts its own full height too low and
    // ends where `buildBar` pinned it.
    AnimationClip clip;
    clip.tracks.push_back({"",
                           AnimatedProperty::position,
                           {{0.0f, Vec4(0.0f, -kBarHeight, 0.0f, 0.0f)}, {kBarRise, Vec4(0.0f)}}});
    return clip;
}

// Gives an object an animator with a single state that is also its default. The animator stays
// disabled, so the state waits until the animator is enabled.
Animator& stateOn(Object& o, std::string_view state, AnimationClip clip) {
    Animator& a = o.addComponent<Animator>();
    a.addState(std::string(state), std::move(clip));
    a.defaultState = std::string(state);
    a.setEnabled(false);
    return a;
}

void buildBar(const ShellUi& ui, Object& canvas, StartGame& s, const LineLevelParts& parts) {
    Object& bar = ui.pinnedPanel(canvas, "MenuOption", {720, kBarHeight}, {0, 0}, kBar, Vec2(0.5f, 0.0f));
    stateOn(bar, "BarRise", barRise());
    s.MenuOption = bar.handle();

    Text& drawing = ui.label(bar, "DrawingStart", "Draw along the dots to trace the picture", 26, {700, 34},
                             {0, 88}, kLineInkSoft);
    // Hidden at the start; `StartGame` gets the handle to show it.
    drawing.object().setActive(false);
    s.DrawingStart = drawing.object().handle();

    // Two rows of three: columns 228 apart leave 16 units between buttons 212 wide, and rows 90
    // apart leave 14 between buttons 76 high.
    constexpr float kLeft = -228, kRight = 228, kTop = 28, kBottom = -62;
    const Handle<LevelManager> manager = parts.manager;
    Button& hints =
        ui.button(bar, "hintsBtn", "Hint", {kLeft, kTop}, manager, [](LevelManager& m) { m.OnHintClick(); });
    Button& reset =
        ui.button(bar, "resetBtn", "Reset", {0, kTop}, manager, [](LevelManager& m) { m.OnResetClick(); });
    // The number tells `SkipLevel` which button was pressed: 1 is the bar's Skip, 2 the dialog's
    // Video and 3 its Close. `ClickOnHome` and `IngameOptions` are told apart the same way, so a
    // number changed here must change there too.
    Button& skip =
        ui.button(bar, "skipBtn", "Skip", {kRight, kTop}, ui.shell, [](StartGame& g) { g.SkipLevel(1); });
    Button& back = ui.button(
        bar, "backBtn", "Home", {kLeft, kBottom}, ui.shell, [](StartGame& g) { g.ClickOnHome(1); },
        kLineAccent);
    Button& shop =
        ui.button(bar, "shopBtn", "Shop", {0, kBottom}, ui.shell, [](StartGame& g) { g.IngameOptions(1); });
    Button& option = ui.button(bar, "optionBtn", "Options", {kRight, kBottom}, ui.shell,
                               [](StartGame& g) { g.IngameOptions(2); });
    // Pressable once the player has answered the start prompt.
    for (Button* b : {&hints, &reset, &skip, &back, &shop, &option}) b->interactable = false;
    s.hintsBtn = handleOf(hints);
    s.resetBtn = handleOf(reset);
    s.skipBtn = handleOf(skip);
    s.backBtn = handleOf(back);
    s.shopBtn = handleOf(shop);
    s.optionBtn = handleOf(option);
}

// A glowing frame over the whole bar, so no button peeks out before the answer; its glow blinks while the
// player has not answered.
void buildPrompt(const ShellUi& ui, Object& canvas, StartGame& s) {
    Object& prompt =
        ui.pinnedPanel(canvas, "letsTryMsgBox", {720, kBarHeight + 20}, {0, 0}, kPromptGlow, Vec2(0.5f, 0.0f));
    // Captures the handle, not a reference to `s`, and tests it first, so a tap does nothing if
    // `StartGame` is gone.
    prompt.addComponent<Button>().onClick = [g = ui.shell] {
        if (g) g->onletsTryClick();
    };
    // The card is 16 units smaller than the prompt both ways, 704 by 224 in 720 by 240, which
    // leaves a glowing rim 8 units wide.
    Object& card = ui.panel(prompt, "Card", {704, kBarHeight + 4}, {0, 0}, kLineSheet);
    // Without this the card would take the taps meant for the prompt's button behind it.
    card.getComponent<Image>()->raycastTarget = false;
    ui.label(card, "Heading", "Let's try!", 64, {660, 90}, {0, 28});
    ui.label(card, "Text", "Tap here, then draw from dot to dot", 28, {660, 44}, {0, -50}, kAmber);
    stateOn(prompt, clips::kPulse, clips::pulse(kPromptBeat, 0.04f));
    s.letsTryMsgBox = prompt.handle();
}

void buildDialogs(const ShellUi& ui, Object& canvas, StartGame& s) {
    // In a sheet 440 high, 110 below the centre is 110 above the bottom edge, the middle of the
    // bar's 220.
    constexpr float kRow = -110;
    Object& home = ui.dialog(canvas, "HomeMessage", "Paused", "Go home, try again, or play on");
    Object& homeSheet = *firstChild(&home);
    ui.button(
        homeSheet, "Home", "Home", {-228, kRow}, ui.shell, [](StartGame& g) { g.ClickOnHome(2); },
        kLineAccent);
    ui.button(homeSheet, "Retry", "Retry", {0, kRow}, ui.shell, [](StartGame& g) { g.onRetryYesClick(); });
    ui.button(
        homeSheet, "Close", "Close", {228, kRow}, ui.shell, [](StartGame& g) { g.ClickOnHome(3); }, kNo);
    s.HomeMessage = home.handle();

    Object& skip = ui.dialog(canvas, "ShowSkipMessage", "Skip this level?", "Watch a short video to skip it");
    Object& skipSheet = *firstChild(&skip);
    ui.button(
        skipSheet, "SkipNow", "Skip", {-228, kRow}, ui.shell, [](StartGame& g) { g.IngameOptions(3); },
        kLineAccent);
    ui.button(skipSheet, "WatchVideo", "Video", {0, kRow}, ui.shell, [](StartGame& g) { g.SkipLevel(2); });
    ui.button(
        skipSheet, "SkipClose", "Close", {228, kRow}, ui.shell, [](StartGame& g) { g.SkipLevel(3); }, kNo);
    s.ShowSkipMessage = skip.handle();
}

}  // namespace

void buildLineShell(World& world, const LineLevelParts& parts) {
    Object& shellObject = world.createObject("StartGame");
    AudioSource& source = shellObject.addComponent<AudioSource>();
    // The source has no clip of its own; the click sound is handed to `StartGame` as `myClip`.
    source.playOnAwake = false;
    StartGame& s = shellObject.addComponent<StartGame>();
    s.LevManag = parts.manager;
    s.DrawLine = parts.drawer;
    s.myClip = world.audio().clip(clip_names::kClick);

    Object& canvas = world.createObject("ShellCanvas");
    canvas.addComponent<Canvas>().sortingOrder = kShellCanvasOrder;
    canvas.addComponent<CanvasFit>();
    // Needs `StartGame` to exist already, since the handlers built from here on keep a handle to
    // it.
    const ShellUi ui{{world}, handleOf(s)};
    // Back to front: the prompt must cover the bar, and the dialogs must cover both.
    buildBar(ui, canvas, s, parts);
    buildPrompt(ui, canvas, s);
    buildDialogs(ui, canvas, s);
}

}  // namespace mv
