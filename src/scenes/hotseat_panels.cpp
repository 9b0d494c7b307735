#include "scenes/hotseat_panels.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "core/animator.h"
#include "core/audio.h"
#include "core/audio_source.h"
#include "core/button.h"
#include "core/canvas_group.h"
#include "core/clip_library.h"
#include "core/material.h"
#include "core/rect_transform.h"
#include "core/ui_canvas.h"
#include "core/ui_image.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "game/animation_states.h"
#include "scenes/level_panels.h"
#include "scenes/ui_kit.h"
#include "twoplayer/hotseat_manager.h"

namespace mv {
namespace {

const Vec4 kBar{0.09f, 0.11f, 0.2f, 0.8f};
const Vec4 kWarn{0.9f, 0.25f, 0.22f, 1.0f};
const Vec4 kShade{0.02f, 0.03f, 0.08f, 0.72f};
const Vec4 kSoft{0.7f, 0.74f, 0.85f, 1.0f};
// The sides' own colours, as their figures wear them.
const Vec4 kWhiteSide{0.96f, 0.96f, 0.98f, 1.0f};
const Vec4 kRedSide{0.9f, 0.24f, 0.22f, 1.0f};
const Vec4 kWhiteBanner{0.85f, 0.87f, 0.93f, 0.95f};
const Vec4 kRedBanner{0.72f, 0.16f, 0.16f, 0.95f};

constexpr float kFade = 0.3f;
constexpr int kBodySize = 32;

using Handler = std::function<void(HotseatManager&)>;

struct Ui : UiKit {
    Handle<HotseatManager> manager;

    Button& button(Object& parent, std::string name, std::string caption, Vec2 size, Vec2 position,
                   Handler handler, Vec4 color = kYes, int textSize = 30) const {
        Button& b =
            boundButton(*this, parent, std::move(name), size, position, color, manager, std::move(handler));
        label(b.object(), "Caption", std::move(caption), textSize, size);
        return b;
    }

    // A hidden popup: a stretched holder whose first child is the card that fades in and out.
    Object& popup(Object& parent, std::string name, const std::string& message, Vec2 size) const {
        Object& holder = stretched(parent, std::move(name));
        Object& card = panel(holder, "Card", size, {}, kPanel);
        card.addComponent<CanvasGroup>();
        addFades(card, kFade).defaultState = std::string(clips::kFadeIn);
        label(card, "Message", message, kBodySize, {size.x - 40, size.y * 0.45f}, {0, size.y * 0.2f});
        holder.setActive(false);
        return holder;
    }

    // An intro page: the whole page is its button.
    Object& page(Object& parent, std::string name, const std::string& title, const std::string& body,
                 Handler handler) const {
        Object& o = stretched(parent, std::move(name));
        o.addComponent<Image>().color = kHighlight;
        o.addComponent<CanvasGroup>();
        addFades(o, kFade).defaultState = std::string(clips::kFadeIn);
        Object& card = panel(o, "Card", {640, 760}, {0, 40}, kPanel);
        card.getComponent<Image>()->raycastTarget = false;
        Button& press = o.addComponent<Button>();
        press.onClick = [target = manager, handler = std::move(handler)] {
            if (HotseatManager* m = target.get()) handler(*m);
        };
        label(card, "Title", title, 50, {600, 80}, {0, 300}, kAmber);
        label(card, "Body", body, 30, {580, 520}, {0, 10});
        label(card, "Tap", "Tap to go on", 26, {580, 50}, {0, -330}, kSoft);
        o.setActive(false);
        return o;
    }

    // The way on and the share buttons, on a result card.
    void wayOn(Object& card) const {
        const auto navigation = [&](std::string name, std::string caption, float x,
                                    std::function<void(HotseatManager&, Handle<Image>)> handler) {
            Button& b = boundButton<HotseatManager>(*this, card, std::move(name), {170, 80}, {x, -90}, kYes,
                                                    manager, [](HotseatManager&) {});
            label(b.object(), "Caption", std::move(caption), 30, {170, 80});
            const Handle<Image> glow = handleOf(highlight(b.object()));
            b.onClick = [m = manager, glow, handler = std::move(handler)] {
                if (m) handler(*m, glow);
            };
        };
        navigation("OnBackClick", "Home", -195, [](HotseatManager& x, Handle<Image> i) { x.OnBackClick(i); });
        navigation("OnRestartClick", "Again", 0,
                   [](HotseatManager& x, Handle<Image> i) { x.OnRestartClick(i); });
        navigation("OnNextClick", "Next", 195, [](HotseatManager& x, Handle<Image> i) { x.OnNextClick(i); });
        Object& social = element(card, "ShareLinks", {480, 90}, {0, -190});
        const std::array<std::pair<const char*, Handler>, 4> links = {{
            {"OnRateUsClick", [](HotseatManager& x) { x.OnRateUsClick(); }},
            {"OnTwitterClick", [](HotseatManager& x) { x.OnTwitterClick(); }},
            {"OnShareClick", [](HotseatManager& x) { x.OnShareClick(); }},
            {"OnFBClick", [](HotseatManager& x) { x.OnFBClick(); }},
        }};
        const std::array<const char*, 4> captions = {"Rate", "Tweet", "Share", "Like"};
        for (size_t i = 0; i < links.size(); ++i)
            button(social, links[i].first, captions[i], {110, 80},
                   {-180.0f + 120.0f * static_cast<float>(i), 0}, links[i].second, kNo, 26);
    }
};

Object& cardOf(Object& popup) {
    return popup.transform().child(0).object();
}

struct SideTexts {
    Handle<Object> timer;
    Handle<Text> clock;
    Handle<Text> moves;
    Handle<Text> swipes;
    Handle<Object> indicator;
};

// One side's column of the HUD, pinned to its edge of the screen.
SideTexts sidePanel(const Ui& ui, Object& hud, bool white) {
    const float x = white ? 16.0f : -16.0f;
    const Vec2 anchor = white ? Vec2(0.0f, 1.0f) : Vec2(1.0f, 1.0f);
    const std::string suffix = white ? "1" : "2";
    const Vec4 colour = white ? kWhiteSide : kRedSide;
    Object& column = ui.pinnedPanel(hud, "Side" + suffix, {190, 300}, {x, -130}, kBar, anchor);
    column.getComponent<Image>()->raycastTarget = false;
    SideTexts texts;
    Object& indicator = ui.panel(column, "Player" + suffix, {36, 36}, {-60, 120}, colour);
    indicator.getComponent<Image>()->sprite = TextureSource::disc();
    indicator.getComponent<Image>()->raycastTarget = false;
    Animator& beat = indicator.addComponent<Animator>();
    beat.addState("Turn", clips::pulse(0.8f, 0.25f));
    beat.defaultState = "Turn";
    beat.setEnabled(false);
    texts.indicator = indicator.handle();
    ui.label(column, "Name", white ? "WHITE" : "RED", 30, {120, 44}, {20, 120}, colour);
    Object& timer = ui.element(column, "Timer" + suffix, {170, 70}, {0, 60});
    texts.clock = handleOf(ui.label(timer, white ? "secTxt" : "sec2Txt", "30", 50, {170, 70}, {}, kAmber));
    timer.setActive(false);
    texts.timer = timer.handle();
    ui.label(column, "StepsCaption", "Steps", 24, {110, 40}, {-35, -10}, kSoft);
    texts.moves = handleOf(ui.label(column, "Moves" + suffix, "3", 40, {60, 50}, {60, -10}));
    ui.label(column, "TurnsCaption", "Turns", 24, {110, 40}, {-35, -70}, kSoft);
    texts.swipes = handleOf(ui.label(column, "Swipes" + suffix, "3", 40, {60, 50}, {60, -70}));
    return texts;
}

Object& banner(const Ui& ui, Object& canvas, std::string name, const std::string& text, Vec4 colour,
               Vec4 ink) {
    // Between the two sides' columns, over the far edge of the cube.
    Object& o = ui.panel(canvas, std::move(name), {296, 96}, {0, 320}, colour);
    o.getComponent<Image>()->raycastTarget = false;
    ui.label(o, "Message", text, 38, {290, 90}, {}, ink);
    o.setActive(false);
    return o;
}

}  // namespace

void buildHotseatPanels(World& world, HotseatManager& m) {
    const Ui ui{{world}, handleOf(m)};

    if (!m.decoder.shared.arc) {
        AudioSource& source = m.object().addComponent<AudioSource>();
        source.playOnAwake = false;
        m.decoder.shared.arc = handleOf(source);
    }
    m.decoder.shared.swipeSound = world.audio().clip(clip_names::kSwipe);
    m.decoder.shared.Beep = world.audio().clip(clip_names::kBeep);
    m.ButtonClick = world.audio().clip(clip_names::kClick);
    m.popUpSound = world.audio().clip(clip_names::kChime);
    m.blueMat = makeMaterial(kBlueCubeColor);

    Object& canvasObject = world.createObject("HotseatCanvas", &m.object().transform());
    canvasObject.addComponent<Canvas>().sortingOrder = 1;

    // The HUD, shown once the characters have faded in.
    Object& hud = ui.stretched(canvasObject, "HUD");
    Object& clock = ui.pinnedPanel(hud, "MatchClock", {260, 96}, {0, -16}, kBar, Vec2(0.5f, 1.0f));
    clock.getComponent<Image>()->raycastTarget = false;
    Object& timeObj = ui.element(clock, "TimeObj", {240, 90}, {});
    Animator& warning = timeObj.addComponent<Animator>();
    warning.addState("Warning", clips::pulse(0.5f, 0.15f));
    warning.defaultState = "Warning";
    warning.setEnabled(false);
    m.TimeObj = timeObj.handle();
    m.minLabel = handleOf(ui.label(timeObj, "minLabel", "10", 56, {100, 80}, {-58, 0}));
    ui.label(timeObj, "Colon", ":", 56, {30, 80}, {0, 4});
    m.secLabel = handleOf(ui.label(timeObj, "secLabel", "00", 56, {100, 80}, {58, 0}));
    Object& gems = ui.pinnedPanel(hud, "Gems", {150, 70}, {0, -122}, kBar, Vec2(0.5f, 1.0f));
    gems.getComponent<Image>()->raycastTarget = false;
    Image& gemIcon =
        *ui.panel(gems, "GemIcon", {40, 40}, {-40, 0}, Vec4(0.4f, 0.85f, 0.95f, 1.0f)).getComponent<Image>();
    gemIcon.sprite = TextureSource::disc();
    gemIcon.raycastTarget = false;
    m.GemsTxt = handleOf(ui.label(gems, "GemsTxt", "0", 40, {80, 60}, {30, 0}));

    const SideTexts white = sidePanel(ui, hud, true);
    const SideTexts red = sidePanel(ui, hud, false);
    m.Timer1 = white.timer;
    m.Timer2 = red.timer;
    m.secTxt = white.clock;
    m.sec2Txt = red.clock;
    m.Moves1 = white.moves;
    m.Moves2 = red.moves;
    m.Swipes1 = white.swipes;
    m.Swipes2 = red.swipes;
    m.Player1 = white.indicator;
    m.Player2 = red.indicator;

    Button& endTurn = ui.button(
        hud, "EndTurn", "End turn", {260, 90}, {0, 40}, [](HotseatManager& x) { x.EndTurn(); }, kAmber, 34);
    RectTransform& endRect = *endTurn.object().getComponent<RectTransform>();
    endRect.anchorMin = endRect.anchorMax = endRect.pivot = Vec2(0.5f, 0.0f);
    m.HUD = hud.handle();
    hud.setActive(false);

    // Banners and notices sit over the board and let presses through to it.
    m.P1Turn = banner(ui, canvasObject, "P1Turn", "White's turn", kWhiteBanner, kPanel).handle();
    m.P2Turn = banner(ui, canvasObject, "P2Turn", "Red's turn", kRedBanner, kInk).handle();
    Object& noMoves = ui.panel(canvasObject, "NoMoves", {600, 110}, {0, 330}, kPanel);
    noMoves.getComponent<Image>()->raycastTarget = false;
    ui.label(noMoves, "Message", "No moves left: the turn passes", 34, {580, 100});
    noMoves.setActive(false);
    m.NoMoves = noMoves.handle();
    Object& incorrect = ui.panel(canvasObject, "IncorrectSwipe", {560, 80}, {0, -300}, kWarn);
    ui.label(incorrect, "Message", "That plane is locked here", kBodySize, {540, 80});
    incorrect.getComponent<Image>()->raycastTarget = false;
    incorrect.setActive(false);
    m.board.swipe.IncorrectSwipe = incorrect.handle();
    Object& smallSwipe = ui.panel(canvasObject, "smallSwipe", {560, 80}, {0, -300}, kBar);
    ui.label(smallSwipe, "Message", "Swipe a row or column to turn it", 28, {540, 80});
    smallSwipe.getComponent<Image>()->raycastTarget = false;
    smallSwipe.setActive(false);
    m.decoder.shared.smallSwipe = smallSwipe.handle();
    for (int k = 1; k <= 2; ++k) {
        Object& hint = ui.panel(canvasObject, "SwipeEffect" + std::to_string(k), {300, 60},
                                {k == 1 ? -190.0f : 190.0f, -420}, kBar);
        hint.getComponent<Image>()->raycastTarget = false;
        ui.label(hint, "Message", k == 1 ? "Swipe to turn" : "Tap to walk", 26, {290, 56}, {}, kSoft);
        hint.addComponent<CanvasGroup>();
        Animator& fade = hint.addComponent<Animator>();
        // The hints go by themselves once the first turn has begun.
        fade.addState("Hint", clips::fadeOut(6.0f, {}, true));
        fade.defaultState = "Hint";
        hint.setActive(false);
        (k == 1 ? m.SwipeEffect1 : m.SwipeEffect2) = hint.handle();
    }

    // The two gem popups.
    Object& obs = ui.popup(canvasObject, "ObsPopup", "Turn this tile blue\nfor one gem?", {600, 380});
    ui.button(cardOf(obs), "OnYesClick", "Yes", {200, 80}, {-120, -120},
              [](HotseatManager& x) { x.OnYesClick(); });
    ui.button(
        cardOf(obs), "OnNoClick", "No", {200, 80}, {120, -120}, [](HotseatManager& x) { x.OnNoClick(); },
        kNo);
    m.board.ObsPopup = obs.handle();
    Object& crystal =
        ui.popup(canvasObject, "CrystalPopup", "No gems to spend.\nPick one up on the board.", {600, 380});
    Button& crystalYes =
        ui.button(cardOf(crystal), "OnCrystalYesClick", "OK", {220, 80}, {0, -120}, [](HotseatManager&) {});
    const Handle<Image> crystalGlow = handleOf(ui.highlight(crystalYes.object()));
    crystalYes.onClick = [mm = handleOf(m), crystalGlow] {
        if (mm) mm->OnCrystalYesClick(crystalGlow);
    };
    m.board.CrystalPopup = crystal.handle();

    // The results: a winner, or a draw at the time-out.
    Object& over = ui.popup(canvasObject, "GameOver", "Match over", {620, 520});
    over.addComponent<Image>().color = kShade;
    m.WinnerText = handleOf(ui.label(cardOf(over), "WinnerText", "", 56, {580, 90}, {0, 20}, kAmber));
    ui.wayOn(cardOf(over));
    m.GameOver = over.handle();
    Object& failed = ui.popup(canvasObject, "LevelFailed", "Time's up", {620, 520});
    failed.addComponent<Image>().color = kShade;
    ui.label(cardOf(failed), "DrawText", "A DRAW", 56, {580, 90}, {0, 20}, kSoft);
    ui.wayOn(cardOf(failed));
    m.LevelFailed = failed.handle();

    // The intro, over everything until the second page is done.
    Object& bg = ui.cover(canvasObject, "HotseatBg", kShade);
    m.HotseatBg = bg.handle();
    m.Bg1 = ui.page(bg, "Bg1", "Two players",
                    "Pass the phone between turns.\n\nWhite and red start in two\ncorners of the top. The "
                    "first\nto reach the gold tile wins.",
                    [](HotseatManager& x) { x.OnBg1Click(); })
                .handle();
    m.Bg2 =
        ui.page(bg, "Bg2", "Each turn",
                "3 steps, 3 plane turns, 30 seconds.\n\nYour own tile locks its row and\ncolumn. After 10 "
                "minutes the\ncloser figure wins.",
                [](HotseatManager& x) { x.OnBg2Click(); })
            .handle();
}

}  // namespace mv
