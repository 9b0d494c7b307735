#include "scenes/in_level_menu.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>

#include "core/animator.h"
#include "core/audio.h"
#include "core/button.h"
#include "core/canvas_group.h"
#include "core/clip_library.h"
#include "core/object.h"
#include "core/ui_canvas.h"
#include "core/ui_image.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "frontend/canvas_fit.h"
#include "frontend/menu_inputs.h"
#include "frontend/menu_states.h"
#include "scenes/level_select_grid.h"
#include "scenes/ui_kit.h"

namespace mv {
namespace {

// Over the kit's night blue: a teal accent for actions, amber for the mode badge.
const Vec4 kDim{0.0f, 0.0f, 0.0f, 0.55f};
const Vec4 kAction{0.18f, 0.66f, 0.72f, 1.0f};

// Position is meaning here: palette button k passes k to OnColorClick and wears entry k - 1, and
// entry 8 doubles as the accent of SubMenuPanalColor. Reordering the rows changes both.
const std::array<Vec4, kTintCount> kTints = {{
    {0.16f, 0.17f, 0.2f, 1.0f},   // graphite
    {0.85f, 0.27f, 0.25f, 1.0f},  // brick
    {0.95f, 0.55f, 0.2f, 1.0f},   // orange
    {0.96f, 0.8f, 0.3f, 1.0f},    // sun
    {0.42f, 0.72f, 0.32f, 1.0f},  // leaf
    {0.2f, 0.62f, 0.6f, 1.0f},    // teal
    {0.25f, 0.45f, 0.85f, 1.0f},  // sky
    {0.5f, 0.34f, 0.78f, 1.0f},   // violet
    {0.86f, 0.4f, 0.65f, 1.0f},   // rose
    {0.1f, 0.1f, 0.12f, 1.0f},    // night, the first-run tint
}};

constexpr float kFade = 0.3f;

// Extends the common kit with the handle that button handlers go through. Its own label hides the
// kit's function of that name, which is why the body below has to write UiKit::label in full.
struct Ui : UiKit {
    Handle<MenuInputs> mi;

    // A dim cover that closes the open panel when tapped outside it.
    Object& closingCover(Object& parent, std::string name) const {
        Object& o = cover(parent, std::move(name), kDim);
        // The visible dim takes no presses itself. A fully transparent child covers it and carries
        // the button, so the press lands there.
        o.getComponent<Image>()->raycastTarget = false;
        Object& tap = cover(o, "CloseMenu", Vec4(0.0f));
        Button& b = tap.addComponent<Button>();
        b.onClick = [menu = mi] {
            if (menu) menu->CloseMenu();
        };
        o.setActive(false);
        return o;
    }

    // Names each text object "Label", so one that must be found by another name has to be renamed
    // by the caller, as levelNum is.
    Text& label(Object& parent, std::string text, int size, Vec2 box = {600, 80}, Vec2 position = {}) const {
        return UiKit::label(parent, "Label", std::move(text), size, box, position);
    }

    Button& button(Object& parent, std::string name, std::string caption, Vec2 size, Vec2 position,
                   std::function<void(MenuInputs&)> handler, Vec4 color = kAction,
                   Vec2 anchor = Vec2(0.5f)) const {
        Button& b = boundButton(*this, parent, std::move(name), size, position, color, mi, std::move(handler),
                                anchor);
        Object& o = b.object();
        // Long captions shrink to stay inside narrow buttons.
        const int fit =
            static_cast<int>(size.x * 1.6f / static_cast<float>(std::max<size_t>(caption.size(), 1)));
        // The size is the lesser of 30 and the fit. "Chromatic" on a button 150 wide gives 150 *
        // 1.6 / 9 = 26.7, cut to 26; "Menu" on 120 gives 48 and is held at 30. An empty caption,
        // as on the swatches, counts as length 1 to avoid dividing by zero, and gets no label at
        // all.
        if (!caption.empty()) label(o, std::move(caption), std::min(30, fit), size);
        return b;
    }

    // A dialog: hidden, fading in when shown and out when answered.
    Object& dialog(Object& parent, std::string name, const std::string& question,
                   Vec2 size = {560, 340}) const {
        Object& o = panel(parent, std::move(name), size, {0, 0}, kPanel);
        o.addComponent<CanvasGroup>();
        fades(o);
        label(o, question, 34, {size.x - 40, 120}, {0, size.y * 0.2f});
        o.setActive(false);
        return o;
    }

    // Adds the fade states through the kit and makes the fade-in the default, so that is what
    // plays when the object is shown. It adds no CanvasGroup; callers that fade a card with
    // children add one first.
    static Animator& fades(Object& o) {
        Animator& a = addFades(o, kFade);
        a.defaultState = std::string(clips::kFadeIn);
        return a;
    }

    // The buttons are 200 wide at -120 and 120, so they reach from -220 to 220 with a gap of 40
    // and need a card wider than 440. Neither hides the dialog by itself; that has to come from
    // the handler, as modeDialog arranges.
    void yesNo(Object& dialog, std::string yes, std::function<void(MenuInputs&)> onYes, std::string no,
               std::function<void(MenuInputs&)> onNo, std::string yesCaption = "Yes",
               std::string noCaption = "No") const {
        button(dialog, std::move(yes), std::move(yesCaption), {200, 80}, {-120, -90}, std::move(onYes));
        button(dialog, std::move(no), std::move(noCaption), {200, 80}, {120, -90}, std::move(onNo), kNo);
    }
};

TextureSource badge(Vec4 a, Vec4 b) {
    return TextureSource::checker(4, a, b);
}

// The dialogs that scene data shows for the mode switches: the button shows it, its answers hide it.
Object& modeDialog(const Ui& ui, Object& canvas, std::string name, const std::string& question,
                   std::string ok, std::function<void(MenuInputs&)> onOk, std::string cancel,
                   std::function<void(MenuInputs&)> onCancel) {
    Object& d = ui.dialog(canvas, std::move(name), question);
    Handle<Object> self = d.handle();
    // Wraps an answer so that the dialog is hidden first and the handler runs after it. Handle and
    // handler are held by value because the button keeps the function after modeDialog has
    // returned.
    auto hideThen = [self](std::function<void(MenuInputs&)> f) {
        return [self, f = std::move(f)](MenuInputs& m) {
            if (self) self->setActive(false);
            f(m);
        };
    };
    ui.yesNo(d, std::move(ok), hideThen(std::move(onOk)), std::move(cancel), hideThen(std::move(onCancel)),
             "OK", "Cancel");
    return d;
}

// One mode's submenu: restart, camera reset, level select, home, sound, credits and the mode switches.
// The mode-switch dialogs draw over the submenus, so they are made after them and filled in then.
struct ModeDialogs {
    Handle<Object> time, single, color, twoPlayers;
};

Object& subMenu(const Ui& ui, Object& canvas, std::string name, const std::shared_ptr<ModeDialogs>& dialogs,
                Vec4 accent) {
    Object& p = ui.pinnedPanel(canvas, std::move(name), {520, 760}, {-40, -190}, kPanel, Vec2(1.0f, 1.0f));
    p.addComponent<CanvasGroup>();
    Animator& a = Ui::fades(p);
    a.addState(std::string(menu_states::SubmenuClose), clips::fadeOut(kFade));
    p.setActive(false);
    float row = 340;  // under the title
    auto next = [&row] { return row -= 100; };
    ui.label(p, "Menu", 40, {480, 80}, {0, 330}).color = accent;
    ui.button(p, "CubeResetMessage", "Restart", {440, 80}, {0, next()},
              [](MenuInputs& m) { m.CubeResetMessage(std::string(clips::kFadeIn)); });
    ui.button(p, "CubeResetClick", "Reset view", {440, 80}, {0, next()},
              [](MenuInputs& m) { m.CubeResetClick(); });
    ui.button(p, "OnLevelSelectionClick", "Levels", {440, 80}, {0, next()},
              [](MenuInputs& m) { m.OnLevelSelectionClick(); });
    ui.button(p, "OnSoundClick", "Sound", {440, 80}, {0, next()}, [](MenuInputs& m) { m.OnSoundClick(); });
    ui.button(p, "CreditMessage", "Credits", {440, 80}, {0, next()},
              [](MenuInputs& m) { m.CreditMessage(std::string(clips::kFadeIn)); });
    auto showing = [dialogs](Handle<Object> ModeDialogs::*which, std::function<void(MenuInputs&)> f) {
        return [dialogs, which, f = std::move(f)](MenuInputs& m) {
            if (const Handle<Object>& d = (*dialogs).*which) d->setActive(true);
            f(m);
        };
    };
    const std::string anim(clips::kFadeIn);
    ui.button(p, "SinglePlayerMessage", "Genius", {150, 80}, {-160, next()},
              showing(&ModeDialogs::single, [anim](MenuInputs& m) { m.SinglePlayerMessage(anim); }), kAmber);
    ui.button(p, "TimeAttackMessage", "Blitz", {150, 80}, {0, row},
              showing(&ModeDialogs::time, [anim](MenuInputs& m) { m.TimeAttackMessage(anim); }), kAmber);
    ui.button(p, "ColorModeMessage", "Chromatic", {150, 80}, {160, row},
              showing(&ModeDialogs::color, [anim](MenuInputs& m) { m.ColorModeMessage(anim); }), kAmber);
    ui.button(p, "LocalMultiPlayerMessage", "Two players", {440, 80}, {0, next()},
              showing(&ModeDialogs::twoPlayers, [anim](MenuInputs& m) { m.LocalMultiPlayerMessage(anim); }),
              kAmber);
    return p;
}

// One mode's palette: child 0 holds the tint buttons.
Object& palette(const Ui& ui, Object& canvas, std::string name) {
    Object& p = ui.panel(canvas, std::move(name), {640, 300}, {0, -250}, kPanel);
    p.addComponent<CanvasGroup>();
    Animator& a = Ui::fades(p);
    // Closing hides the swatches; opening brings them back with the card.
    AnimationClip open = clips::fadeIn(kFade);
    // The track finds its target by the child's name, so "Swatches" must match the element made
    // below. Its one key at time 0 switches the child on at once, not gradually with the fade.
    open.tracks.push_back({"Swatches", AnimatedProperty::active, {{0.0f, Vec4(1.0f)}}});
    a.addState(std::string(clips::kFadeIn), open);
    a.addState(std::string(menu_states::ConfirmMessageFadeIn), clips::fadeIn(kFade));
    // Made before the title so that it becomes child 0.
    Object& swatches = ui.element(p, "Swatches", {600, 200}, {0, -20});
    for (int k = 1; k <= kTintCount; ++k) {
        const int column = (k - 1) % 5;
        const int line = (k - 1) / 5;
        ui.button(
            swatches, "OnColorClick" + std::to_string(k), "", {96, 80},
            {-224.0f + 112.0f * static_cast<float>(column), 45.0f - 95.0f * static_cast<float>(line)},
            [k](MenuInputs& m) { m.OnColorClick(k); }, kTints[static_cast<size_t>(k - 1)]);
    }
    ui.label(p, "Cube colour", 30, {600, 60}, {0, 115});
    p.setActive(false);
    return p;
}

}  // namespace

MenuInputs& buildInLevelMenu(World& world, const InLevelMenuOptions& options) {
    Object& root = world.createObject("InLevelMenu");
    MenuInputs& mi = root.addComponent<MenuInputs>();
    const Ui ui{{world}, handleOf(mi)};

    AudioSource& click = root.addComponent<AudioSource>();
    click.playOnAwake = false;
    AudioSource& effects = world.createObject("HudEffects", &root.transform()).addComponent<AudioSource>();
    effects.playOnAwake = false;
    mi.arc = handleOf(click);
    mi.arc2 = handleOf(effects);
    mi.buttonClick = world.audio().clip(clip_names::kClick);

    mi.blackCubes = options.cubeMaterial;
    mi.colors.assign(kTints.begin(), kTints.end());
    mi.CamPos = options.camPos;
    mi.CamRot = options.camRot;
    mi.LevImg = {badge(kAction, kPanel), badge(kAmber, kPanel),
                 badge(Vec4(0.86f, 0.4f, 0.65f, 1.0f), kPanel)};

    Object& canvas = world.createObject("HudCanvas", &root.transform());
    canvas.addComponent<Canvas>();

    // Start banner: its controller is enabled by the level start and plays the banner once.
    // Swipes and taps count from the first frame, so the banner lets every press through.
    Object& banner = ui.panel(canvas, "LevelsStart", {720, 220}, {0, 120}, kPanel);
    banner.getComponent<Image>()->raycastTarget = false;
    banner.addComponent<CanvasGroup>().blocksRaycasts = false;
    ui.label(banner, "Get ready", 56, {680, 120});
    Animator& bannerAnim = banner.addComponent<Animator>();
    AnimationClip show;
    show.tracks.push_back(
        {"",
         AnimatedProperty::alpha,
         {{0.0f, Vec4(0.0f)}, {0.5f, Vec4(1.0f)}, {2.0f, Vec4(1.0f)}, {2.75f, Vec4(0.0f)}}});
    bannerAnim.addState("LevelStart", show);
    bannerAnim.defaultState = "LevelStart";
    bannerAnim.setEnabled(false);
    mi.LevelsStart = banner.handle();

    // The menu that the toggle fades: it carries the bottom bar.
    Object& menu = ui.stretched(canvas, "Menu");
    menu.addComponent<CanvasGroup>();
    Animator& menuAnim = menu.addComponent<Animator>();
    menuAnim.addState(std::string(menu_states::MenuFadeAnim), clips::fadeOut(kFade));
    menuAnim.addState(std::string(menu_states::MenuFadeAnimRev), clips::fadeIn(kFade));
    menuAnim.setEnabled(false);
    mi.Menu = menu.handle();

    // HUD bars, shown once the level has started.
    Object& topLeft = ui.pinnedPanel(canvas, "LeftPanel1", {240, 110}, {20, -20}, kPanel, Vec2(0.0f, 1.0f));
    Image& levImage = *ui.panel(topLeft, "LevImage", {80, 80}, {-65, 0}, Vec4(1.0f)).getComponent<Image>();
    mi.LevImage = handleOf(levImage);
    Text& number = ui.label(topLeft, "1", 48, {130, 90}, {45, 0});
    number.object().setName("levelNum");
    mi.levelNum = handleOf(number);
    mi.LeftPanel1 = topLeft.handle();

    Object& left2 = ui.element(canvas, "LeftPanel2", {120, 120}, {80, -200}, Vec2(0.0f, 1.0f));
    Button& toggle =
        ui.button(left2, "ShownHideMenu", "=", {100, 100}, {}, [](MenuInputs& m) { m.ShownHideMenu(); });
    Animator& btnAnim = toggle.object().addComponent<Animator>();
    AnimationClip turn;
    turn.tracks.push_back({"", AnimatedProperty::rotation, {{0.0f, Vec4(0.0f)}, {kFade, Vec4(0, 0, 90, 0)}}});
    AnimationClip turnBack;
    turnBack.tracks.push_back(
        {"", AnimatedProperty::rotation, {{0.0f, Vec4(0, 0, 90, 0)}, {kFade, Vec4(0.0f)}}});
    btnAnim.addState(std::string(menu_states::menuBtnAnim), turn);
    btnAnim.addState(std::string(menu_states::menuBtnAnimRev), turnBack);
    mi.MenuBtn = toggle.object().handle();
    mi.LeftPanel2 = left2.handle();

    // The menu's own panels and dialogs sit over the HUD and the level's popups: a panel opened over the
    // tutorial offer, or a dialog over the level's moves bar, must not be drawn beneath them.
    Object& overlay = world.createObject("MenuDialogCanvas", &root.transform());
    overlay.addComponent<Canvas>().sortingOrder = 2;
    overlay.addComponent<CanvasFit>();

    // While a panel is open the dim holds every press but those of the two buttons that close it again.
    Object& menuBg = ui.cover(overlay, "MenuBg", kDim);
    menuBg.setActive(false);
    mi.MenuBg = menuBg.handle();

    Object& right = ui.element(overlay, "RightPanel", {260, 120}, {-150, -80}, Vec2(1.0f, 1.0f));
    ui.button(right, "SubMenuOpenNClose", "Menu", {120, 100}, {60, 0},
              [](MenuInputs& m) { m.SubMenuOpenNClose(); });
    ui.button(right, "HomeAndLevelSelection", "Go", {120, 100}, {-70, 0},
              [](MenuInputs& m) { m.HomeAndLevelSelection(); });
    mi.RightPanel = right.handle();

    Object& bottom = ui.panel(menu, "MeunAppear", {720, 130}, {0, 65}, kPanel, Vec2(0.5f, 0.0f));
    Button& paletteButton = ui.button(bottom, "PaletteSelection", "Colour", {200, 90}, {-230, 0},
                                      [](MenuInputs& m) { m.PaletteSelection(); });
    ui.button(
        bottom, "CloseMenu", "Close", {200, 90}, {0, 0}, [](MenuInputs& m) { m.CloseMenu(); }, kNo);
    ui.button(bottom, "HomeClick", "Home", {200, 90}, {230, 0},
              [](MenuInputs& m) { m.HomeClick(std::string(clips::kFadeIn)); });
    mi.ColorPalette = handleOf(paletteButton);
    mi.MeunAppear = bottom.handle();

    // Eleven frame images wear the mode's badge.
    for (int i = 0; i < 11; ++i) {
        Image& frame = *ui.panel(bottom, "BgObj" + std::to_string(i + 1), {24, 24},
                                 {-330.0f + 66.0f * static_cast<float>(i), 55.0f}, Vec4(1.0f))
                            .getComponent<Image>();
        frame.raycastTarget = false;
        mi.BgObj.push_back(handleOf(frame));
    }
    for (Object* part : {&topLeft, &left2, &right, &bottom}) part->setActive(false);

    // Sound icons of the three modes; the set-up shows the one that matches.
    const std::array<std::pair<const char*, Handle<Object>*>, 6> icons = {{
        {"SoundOn", &mi.SoundOn},
        {"SoundOff", &mi.SoundOff},
        {"TimeSoundOn", &mi.TimeSoundOn},
        {"TimeSoundOff", &mi.TimeSoundOff},
        {"ColorSoundOn", &mi.ColorSoundOn},
        {"ColorSoundOff", &mi.ColorSoundOff},
    }};
    for (const auto& [name, field] : icons) {
        Object& icon = ui.panel(canvas, name, {60, 60}, {300, -75}, kInk, Vec2(0.0f, 1.0f));
        icon.getComponent<Image>()->sprite = TextureSource::disc();
        icon.getComponent<Image>()->raycastTarget = false;
        const bool on = std::string_view(name).ends_with("On");
        icon.getComponent<Image>()->color = on ? kAction : kNo;
        ui.label(icon, on ? "on" : "off", 22, {60, 60});
        icon.setActive(false);
        *field = icon.handle();
    }

    Object& flicker = ui.panel(overlay, "subMenuFlicker", {520, 8}, {-40, -182}, kAction, Vec2(1.0f, 1.0f));
    flicker.getComponent<Image>()->raycastTarget = false;
    // Faded out when the submenu closes; showing it again fades it back in.
    Ui::fades(flicker).addState(std::string(menu_states::SubMenuFlicker), clips::fadeOut(kFade));
    flicker.setActive(false);
    mi.subMenuFlicker = flicker.handle();

    auto modeDialogs = std::make_shared<ModeDialogs>();
    mi.SubMenuPanal = subMenu(ui, overlay, "SubMenuPanal", modeDialogs, kAction).handle();
    mi.SubMenuPanalTime = subMenu(ui, overlay, "SubMenuPanalTime", modeDialogs, kAmber).handle();
    mi.SubMenuPanalColor = subMenu(ui, overlay, "SubMenuPanalColor", modeDialogs, kTints[8]).handle();

    // Home and level panel.
    Object& hlFlicker = ui.panel(overlay, "H_and_LFlicker", {300, 8}, {-150, -160}, kAmber, Vec2(1.0f, 1.0f));
    hlFlicker.getComponent<Image>()->raycastTarget = false;
    Ui::fades(hlFlicker).addState(std::string(menu_states::BackMenuFlicker), clips::fadeOut(kFade));
    hlFlicker.setActive(false);
    mi.H_and_LFlicker = hlFlicker.handle();
    Object& hl = ui.panel(overlay, "H_and_LPanal", {300, 220}, {-150, -280}, kPanel, Vec2(1.0f, 1.0f));
    hl.addComponent<CanvasGroup>();
    Ui::fades(hl).addState(std::string(menu_states::BackMenuAppear), clips::fadeOut(kFade, {}, true));
    ui.button(hl, "HomeClick", "Home", {260, 80}, {0, 50},
              [](MenuInputs& m) { m.HomeClick(std::string(clips::kFadeIn)); });
    ui.button(hl, "OnLevelSelectionClick", "Levels", {260, 80}, {0, -50},
              [](MenuInputs& m) { m.OnLevelSelectionClick(); });
    hl.setActive(false);
    mi.H_and_LPanal = hl.handle();

    // Palettes.
    mi.PaletteBg = ui.closingCover(overlay, "PaletteBg").handle();
    mi.SinglePaletteMessage = palette(ui, overlay, "SinglePaletteMessage").handle();
    mi.TimePaletteMessage = palette(ui, overlay, "TimePaletteMessage").handle();
    mi.ColorPaletteMessage = palette(ui, overlay, "ColorPaletteMessage").handle();

    // Dialogs, over every panel.
    Object& timeDialog = modeDialog(
        ui, overlay, "TimeAttackDialog", "Play Blitz against the clock?", "TimeMessageOK",
        [](MenuInputs& m) { m.TimeMessageOK(); }, "TimeMessageCancle",
        [](MenuInputs& m) { m.TimeMessageCancle(); });
    Object& singleDialog = modeDialog(
        ui, overlay, "SinglePlayerDialog", "Switch to Genius?", "SingleMessageOk",
        [](MenuInputs& m) { m.SingleMessageOk(); }, "SingleMessageCancle",
        [](MenuInputs& m) { m.SingleMessageCancle(); });
    Object& colorDialog = modeDialog(
        ui, overlay, "ColorModeDialog", "Switch to Chromatic?", "ColorMessageOk",
        [](MenuInputs& m) { m.ColorMessageOk(); }, "ColorMessageCancle",
        [](MenuInputs& m) { m.ColorMessageCancle(); });

    Object& twoPlayersDialog = modeDialog(
        ui, overlay, "LocalMultiPlayerDialog", "Two players on one cube,\ntaking turns?",
        "LocalMultiPlayerMessageOK", [](MenuInputs& m) { m.LocalMultiPlayerMessageOK(); },
        "LocalMultiPlayerMessageCancle", [](MenuInputs& m) { m.LocalMultiPlayerMessageCancle(); });

    modeDialogs->twoPlayers = twoPlayersDialog.handle();
    modeDialogs->time = timeDialog.handle();
    modeDialogs->single = singleDialog.handle();
    modeDialogs->color = colorDialog.handle();

    Object& confirm = ui.dialog(overlay, "CubeconfirmMessage", "Restart this level?");
    ui.yesNo(
        confirm, "MessageOK", [](MenuInputs& m) { m.MessageOK(); }, "MessageCancle",
        [](MenuInputs& m) { m.MessageCancle(); });
    mi.CubeconfirmMessage = confirm.handle();

    Object& home = ui.dialog(overlay, "HomeMessage", "Leave the level for the menu?");
    ui.yesNo(
        home, "HomeMessageOK", [](MenuInputs& m) { m.HomeMessageOK(); }, "HomeMessageCancle",
        [](MenuInputs& m) { m.HomeMessageCancle(); });
    mi.HomeMessage = home.handle();

    // The level select and the notice its locked levels open hold every press outside the card.
    Object& levelSelect = ui.cover(overlay, "LevelSelect", kDim);
    Object& levels = ui.panel(levelSelect, "LevelSelectCard", {680, 1000}, {0, 0}, Vec4(Vec3(kPanel), 1.0f));
    levels.addComponent<CanvasGroup>();
    ui.label(levels, "Levels", 48, {600, 90}, {0, 430});
    buildLevelGrid(ui, levelSelect, levels, handleOf(mi), {0, 150});
    ui.label(levels, "Flat boards", 30, {300, 60}, {-100, -230});
    ui.button(
        levels, "OnBoardTutorialClick", "Tutorial", {180, 56}, {160, -230},
        [](MenuInputs& m) { m.OnBoardTutorialClick(); }, kAmber);
    for (int k = 1; k <= 8; ++k)
        ui.button(
            levels, "OnAutoLevelClick" + std::to_string(k), std::to_string(k), {70, 70},
            {-280.0f + 80.0f * static_cast<float>(k - 1), -300},
            [k](MenuInputs& m) { m.OnAutoLevelClick(k); }, kAmber);
    ui.button(
        levels, "OnLevelBackClick", "Back", {220, 80}, {0, -420}, [](MenuInputs& m) { m.OnLevelBackClick(); },
        kNo);
    levelSelect.setActive(false);
    mi.LevelSelect = levelSelect.handle();

    Object& popUp = ui.dialog(overlay, "PopUp", "Coming soon");
    ui.button(popUp, "OnPopupCloseClick", "Close", {220, 80}, {0, -90},
              [](MenuInputs& m) { m.OnPopupCloseClick(); });
    mi.PopUp = popUp.handle();

    Object& credits = ui.cover(overlay, "CreditsMessage", kDim);
    Object& creditsCard = ui.panel(credits, "CreditsCard", {560, 480}, {}, kPanel);
    creditsCard.addComponent<CanvasGroup>();
    Ui::fades(creditsCard);
    ui.label(creditsCard, "Morravel\nDesign, code and sound\nby the Morravel team", 32, {520, 240}, {0, 60});
    ui.button(creditsCard, "CreditMessageOk", "OK", {220, 80}, {0, -160},
              [](MenuInputs& m) { m.CreditMessageOk(); });
    credits.setActive(false);
    mi.CreditsMessage = credits.handle();

    Object& skip = ui.dialog(overlay, "SkipLevelMessage", "Skip this level?");
    ui.yesNo(
        skip, "OnSkipYes", [](MenuInputs& m) { m.OnSkipYes(); }, "OnSkipNo",
        [](MenuInputs& m) { m.OnSkipNo(); });
    mi.SkipLevelMessage = skip.handle();

    Object& unlock =
        ui.dialog(overlay, "UnlockMessage", "This level is still locked.\nWin the one before it.");
    ui.yesNo(
        unlock, "OnUnlockYes", [](MenuInputs& m) { m.OnUnlockYes(); }, "OnUnlockNo",
        [](MenuInputs& m) { m.OnUnlockNo(); }, "OK", "Close");
    mi.UnlockMessage = unlock.handle();

    Object& rate = ui.dialog(overlay, "rateMenu", "Enjoying Morravel?\nRate it in the store.");
    ui.yesNo(
        rate, "onRateYesClick", [](MenuInputs& m) { m.onRateYesClick(); }, "onRateNoClick",
        [](MenuInputs& m) { m.onRateNoClick(); }, "Rate", "Later");
    mi.rateMenu = rate.handle();

    return mi;
}

}  // namespace mv
