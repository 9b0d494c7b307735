#include "scenes/level_panels.h"

#include <functional>
#include <string>
#include <utility>

#include "board/cube_level_manager.h"
#include "core/animator.h"
#include "core/audio.h"
#include "core/audio_source.h"
#include "core/button.h"
#include "core/canvas_group.h"
#include "core/clip_library.h"
#include "core/material.h"
#include "core/object.h"
#include "core/rect_transform.h"
#include "core/ui_canvas.h"
#include "core/ui_image.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "game/animation_states.h"
#include "game/keys.h"
#include "game/puzzle_mode.h"
#include "scenes/ui_kit.h"

namespace mv {

// Saturated, well apart in hue and never blue, so a level colour reads at a glance against the others.
const std::array<Vec4, kLevelColorCount> kLevelColors = {{
    {0.9f, 0.22f, 0.2f, 1.0f},    // red
    {0.97f, 0.58f, 0.12f, 1.0f},  // orange
    {0.96f, 0.86f, 0.2f, 1.0f},   // yellow
    {0.3f, 0.75f, 0.28f, 1.0f},   // green
    {0.62f, 0.32f, 0.85f, 1.0f},  // purple
    {0.95f, 0.45f, 0.7f, 1.0f},   // pink
}};
const Vec4 kBlueCubeColor{0.16f, 0.45f, 0.95f, 1.0f};

namespace {

// The HUD bars let the board show through; refusals warn in red.
const Vec4 kBar{0.09f, 0.11f, 0.2f, 0.8f};
const Vec4 kWarn{0.9f, 0.25f, 0.22f, 1.0f};
const Vec4 kShade{0.02f, 0.03f, 0.08f, 0.45f};

constexpr float kFade = 0.3f;
constexpr int kBodySize = 32;

using Handler = std::function<void(CubeLevelManager&)>;

struct Ui : UiKit {
    Handle<CubeLevelManager> manager;

    // Passes the manager's handle to boundButton with the handler, so handlers are written against
    // a CubeLevelManager&. Captions have a fixed size of 30 and do not shrink, so a long one needs
    // a wider button.
    Button& button(Object& parent, std::string name, std::string caption, Vec2 size, Vec2 position,
                   Handler handler, Vec4 color = kYes) const {
        Button& b =
            boundButton(*this, parent, std::move(name), size, position, color, manager, std::move(handler));
        label(b.object(), "Caption", std::move(caption), 30, size);
        return b;
    }

    // A highlight image over a button, handed to the handlers that light it.
    Handle<Image> highlight(Button& b) const { return handleOf(UiKit::highlight(b.object())); }

    static Animator& fades(Object& o, bool defaultFadeIn = true) {
        o.addComponent<CanvasGroup>();
        Animator& a = addFades(o, kFade);
        if (defaultFadeIn) a.defaultState = std::string(clips::kFadeIn);
        return a;
    }

    // A hidden card with a message and room for buttons; child 0 is the card, its child 0 the message.
    Object& popup(Object& parent, std::string name, const std::string& message,
                  Vec2 size = {600, 380}) const {
        Object& o = element(parent, std::move(name), {720, 1280}, {});
        o.getComponent<RectTransform>()->stretchToParent();
        return withCard(o, message, size);
    }

    // The level's opening questions: a shade under the card takes every press beside it, so nothing turns
    // or walks before the player has answered.
    Object& openingPopup(Object& parent, std::string name, const std::string& message) const {
        return withCard(cover(parent, std::move(name), kShade), message, {600, 380});
    }

    Object& withCard(Object& o, const std::string& message, Vec2 size) const {
        fades(o);
        Object& card = panel(o, "Card", size, {}, kPanel);
        label(card, "Message", message, kBodySize, {size.x - 40, size.y * 0.55f}, {0, size.y * 0.15f});
        o.setActive(false);
        return o;
    }
};

// Relies on popup adding the card before anything else; a child put ahead of it would be returned
// instead.
Object& card(Object& popup) {
    return popup.transform().child(0).object();
}

std::shared_ptr<Material> solid(Vec4 color) {
    return makeMaterial(color);
}

}  // namespace

// The notice of a refused swipe, and the gem hint: both slide in and out with these two states.
void noticeStates(Object& o) {
    // Both clips are plain fades. The fade-in is the default state, so activating the notice
    // brings it up, while the fade-out has to be asked for by name.
    o.addComponent<CanvasGroup>();
    Animator& a = o.addComponent<Animator>();
    AnimationClip show = clips::fadeIn(kFade);
    AnimationClip hide = clips::fadeOut(kFade);
    a.addState(std::string(states::IncorrectSwipeAnim), show);
    a.addState(std::string(states::IncorrectSwipeAnimRev), hide);
    a.defaultState = std::string(states::IncorrectSwipeAnim);
}

void buildLevelPanels(World& world, CubeLevelManager& m) {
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

    m.blueMat = solid(kBlueCubeColor);
    m.ColorMat.clear();
    for (const Vec4& c : kLevelColors) m.ColorMat.push_back(solid(c));

    Object& canvasObject = world.createObject("LevelCanvas", &m.object().transform());
    Canvas& canvas = canvasObject.addComponent<Canvas>();
    canvas.sortingOrder = 1;  // the popups sit over the HUD bars of the in-level menu

    // HUD: shown when the character has faded in.
    Object& hud = ui.element(canvasObject, "HUD", {720, 1280}, {});
    hud.getComponent<RectTransform>()->stretchToParent();
    // Below the in-level menu's top bars, which hold the level number and the menu buttons.
    Object& bar = ui.pinnedPanel(hud, "Counters", {420, 140}, {0, -150}, kBar, Vec2(0.5f, 1.0f));
    Object& movesTitle = ui.element(bar, "MovesTitle", {200, 140}, {-100, 0});
    ui.label(movesTitle, "Caption", "Moves", 26, {200, 40}, {0, 40});
    m.decoder.shared.MovesTxt = handleOf(ui.label(movesTitle, "MovesTxt", "0", 52, {200, 70}, {0, -15}));
    Object& timeTitle = ui.element(bar, "TimeTitle", {200, 140}, {-100, 0});
    ui.label(timeTitle, "Caption", "Time", 26, {200, 40}, {0, 40});
    Object& timeObj = ui.element(timeTitle, "TimeObj", {200, 70}, {0, -15});
    Animator& warning = timeObj.addComponent<Animator>();
    warning.addState("Warning", clips::pulse(0.5f, 0.15f));
    warning.defaultState = "Warning";
    warning.setEnabled(false);
    m.secLabel = handleOf(ui.label(timeObj, "secLabel", "00s", 52, {200, 70}));
    Object& record = ui.element(bar, "WorldRecordBox", {200, 140}, {100, 0});
    m.geniusText = handleOf(ui.label(record, "geniusText", "Genius", 26, {200, 50}, {0, 40}));
    m.WorldRecordTxt = handleOf(ui.label(record, "WorldRecordTxt", "0", 52, {200, 70}, {0, -15}));
    m.WorldRecordTxt->color = kAmber;
    Object& gems = ui.pinnedPanel(hud, "Gems", {150, 70}, {20, -300}, kBar, Vec2(0.0f, 1.0f));
    Image& gemIcon =
        *ui.panel(gems, "GemIcon", {44, 44}, {-40, 0}, Vec4(0.4f, 0.85f, 0.95f, 1.0f)).getComponent<Image>();
    gemIcon.sprite = TextureSource::disc();
    gemIcon.raycastTarget = false;
    m.GemsTxt = handleOf(ui.label(gems, "GemsTxt", "0", 40, {80, 60}, {30, 0}));
    Object& best = ui.pinnedPanel(hud, "BestTime", {150, 70}, {-20, -300}, kBar, Vec2(1.0f, 1.0f));
    m.TimeText = handleOf(ui.label(best, "TimeText", "0s", 32, {140, 60}));
    Button& skip = ui.button(
        hud, "SkipBtn", "Skip", {150, 70}, {-20, -380}, [](CubeLevelManager&) {}, kNo);
    skip.object().getComponent<RectTransform>()->anchorMin = Vec2(1.0f, 1.0f);
    skip.object().getComponent<RectTransform>()->anchorMax = Vec2(1.0f, 1.0f);
    skip.object().getComponent<RectTransform>()->pivot = Vec2(1.0f, 1.0f);
    m.MovesTitle = movesTitle.handle();
    m.TimeTitle = timeTitle.handle();
    m.TimeObj = timeObj.handle();
    m.SkipBtn = skip.object().handle();
    movesTitle.setActive(false);
    timeTitle.setActive(false);
    m.HUD = hud.handle();
    hud.setActive(false);

    // Notices.
    // The notices sit under the cube and let presses through to it.
    Object& incorrect = ui.panel(canvasObject, "IncorrectSwipe", {560, 80}, {0, -275}, kWarn);
    ui.label(incorrect, "Message", "That plane is locked here", kBodySize, {540, 80});
    noticeStates(incorrect);
    incorrect.setActive(false);
    m.board.swipe.IncorrectSwipe = incorrect.handle();
    Object& smallSwipe = ui.panel(canvasObject, "smallSwipe", {560, 80}, {0, -275}, kBar);
    ui.label(smallSwipe, "Message", "Swipe a row or column to turn it", 28, {540, 80});
    smallSwipe.setActive(false);
    m.decoder.shared.smallSwipe = smallSwipe.handle();
    Object& gemHint = ui.panel(canvasObject, "gemMessage", {600, 120}, {0, -420}, kPanel);
    ui.label(gemHint, "Message", "Stuck? Tap a grey tile twice\nto turn it blue for a gem", 28, {580, 110});
    noticeStates(gemHint);
    gemHint.setActive(false);
    m.gemMessage = gemHint.handle();
    for (Object* notice : {&incorrect, &smallSwipe, &gemHint})
        notice->getComponent<Image>()->raycastTarget = false;
    if (m.settings().hasTips) {
        Object& tips = ui.panel(canvasObject, "Tips", {680, 150}, {0, -420}, kPanel);
        ui.label(
            tips, "Message",
            "Tap a blue tile next to the figure to walk.\nSwipe along a row or column to turn the cube.\n"
            "Drag beside the cube to look around.",
            24, {660, 140});
        tips.getComponent<Image>()->raycastTarget = false;
        tips.setActive(false);
        m.Tips = tips.handle();
    }

    // Objective panels and the tutorial offer.
    Object& bg1 =
        ui.openingPopup(canvasObject, "Bg1", "Walk the figure to the gold tile\nin as few moves as you can");
    ui.button(card(bg1), "ObjectiveYesClick", "Got it", {240, 80}, {0, -120},
              [](CubeLevelManager& x) { x.ObjectiveYesClick(); });
    m.Bg1 = bg1.handle();
    Object& bg2 = ui.openingPopup(canvasObject, "Bg2", "Reach the gold tile\nbefore the clock runs out");
    ui.button(card(bg2), "ObjectiveYesClick", "Got it", {240, 80}, {0, -120},
              [](CubeLevelManager& x) { x.ObjectiveYesClick(); });
    m.Bg2 = bg2.handle();
    Object& offer = ui.openingPopup(canvasObject, "Bg", "Would you like a quick tutorial?");
    ui.button(card(offer), "StartYesClick", "Yes", {200, 80}, {-120, -120},
              [](CubeLevelManager& x) { x.StartYesClick(); });
    ui.button(
        card(offer), "StartNoClick", "No", {200, 80}, {120, -120},
        [](CubeLevelManager& x) { x.StartNoClick(); }, kNo);
    m.Bg = offer.handle();
    // The level opens on the objective of its mode.
    (isBlitz(world.prefs()) ? bg2 : bg1).setActive(true);
    Object& startMessage =
        ui.label(canvasObject, "StartMessage", "New here?", 40, {600, 80}, {0, 260}).object();
    startMessage.setActive(false);
    m.StartMessage = startMessage.handle();

    // The two gem popups.
    Object& obs =
        ui.popup(canvasObject, "ObsPopup", "Convert tile color ? \n Penalty - 3 extra moves will be added");
    ui.button(card(obs), "OnYesClick", "Yes", {200, 80}, {-120, -120},
              [](CubeLevelManager& x) { x.OnYesClick(); });
    ui.button(
        card(obs), "OnNoClick", "No", {200, 80}, {120, -120}, [](CubeLevelManager& x) { x.OnNoClick(); },
        kNo);
    m.board.ObsPopup = obs.handle();
    Object& crystal =
        ui.popup(canvasObject, "CrystalPopup", "You have no gems yet.\nPick one up on the board.");
    Button& crystalYes =
        ui.button(card(crystal), "OnCrystalYesClick", "OK", {220, 80}, {0, -120}, [](CubeLevelManager&) {});
    const Handle<Image> crystalGlow = ui.highlight(crystalYes);
    crystalYes.onClick = [mm = handleOf(m), crystalGlow] {
        if (mm) mm->OnCrystalYesClick(crystalGlow);
    };
    m.board.CrystalPopup = crystal.handle();

    // Game-over panel with the way on.
    Object& over = ui.popup(canvasObject, "GameOver", "Level over", {620, 560});
    Object& overCard = card(over);
    ui.label(overCard, "YourCaption", "Your time", 28, {260, 50}, {-140, 60});
    m.YourRecord = handleOf(ui.label(overCard, "YourRecord", "0s", 48, {260, 70}, {-140, 0}));
    ui.label(overCard, "WorldCaption", "Record", 28, {260, 50}, {140, 60});
    m.WorldRecord = handleOf(ui.label(overCard, "WorldRecord", "0s", 48, {260, 70}, {140, 0}));
    m.WorldRecord->color = kAmber;
    const auto navigation = [&](std::string name, std::string caption, float x,
                                std::function<void(CubeLevelManager&, Handle<Image>)> handler) {
        Button& b = ui.button(overCard, std::move(name), std::move(caption), {170, 80}, {x, -130},
                              [](CubeLevelManager&) {});
        const Handle<Image> glow = ui.highlight(b);
        b.onClick = [mm = handleOf(m), glow, handler = std::move(handler)] {
            if (mm) handler(*mm, glow);
        };
    };
    navigation("OnBackClick", "Home", -195, [](CubeLevelManager& x, Handle<Image> i) { x.OnBackClick(i); });
    navigation("OnRestartClick", "Retry", 0,
               [](CubeLevelManager& x, Handle<Image> i) { x.OnRestartClick(i); });
    navigation("OnNextClick", "Next", 195, [](CubeLevelManager& x, Handle<Image> i) { x.OnNextClick(i); });
    m.GameOver = over.handle();

    // The social buttons, under the way on.
    Object& social = ui.element(overCard, "ShareLinks", {480, 90}, {0, -225});
    const std::array<std::pair<const char*, Handler>, 4> links = {{
        {"OnRateUsClick", [](CubeLevelManager& x) { x.OnRateUsClick(); }},
        {"OnTwitterClick", [](CubeLevelManager& x) { x.OnTwitterClick(); }},
        {"OnShareClick", [](CubeLevelManager& x) { x.OnShareClick(); }},
        {"OnFBClick", [](CubeLevelManager& x) { x.OnFBClick(); }},
    }};
    const std::array<const char*, 4> captions = {"Rate", "Tweet", "Share", "Like"};
    for (size_t i = 0; i < links.size(); ++i)
        ui.button(social, links[i].first, captions[i], {110, 80},
                  {-180.0f + 120.0f * static_cast<float>(i), 0}, links[i].second, kNo);
}

}  // namespace mv
