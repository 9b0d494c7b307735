#include "scenes/menu_scene.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/animation.h"
#include "core/animator.h"
#include "core/audio.h"
#include "core/audio_source.h"
#include "core/button.h"
#include "core/canvas_group.h"
#include "core/clip_library.h"
#include "core/clip_names.h"
#include "core/handle_actions.h"
#include "core/mesh_renderer.h"
#include "core/object.h"
#include "core/ui_canvas.h"
#include "core/ui_image.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "frontend/canvas_fit.h"
#include "frontend/menu_animation.h"
#include "frontend/self_turning_cube.h"
#include "game/keys.h"
#include "game/mode_keys.h"
#include "game/puzzle_mode.h"
#include "scenes/main_camera.h"
#include "scenes/menu_cube.h"
#include "scenes/rank_screen.h"
#include "scenes/scene_effects.h"
#include "scenes/ui_kit.h"

namespace mv {

const Vec4 kMenuNight{0.05f, 0.06f, 0.12f, 1.0f};

namespace {

const Vec4 kDim{0.0f, 0.0f, 0.0f, 0.6f};
const Vec4 kGenius{0.18f, 0.66f, 0.72f, 1.0f};
const Vec4 kBlitz{0.97f, 0.7f, 0.26f, 1.0f};
const Vec4 kChromatic{0.86f, 0.4f, 0.65f, 1.0f};
const Vec4 kTwoPlayers{0.42f, 0.72f, 0.32f, 1.0f};
const Vec4 kLock{0.12f, 0.13f, 0.18f, 1.0f};
const Vec4 kCubeTint{0.32f, 0.36f, 0.5f, 1.0f};
// Length in seconds of the fades on the dialogs, the lock popups and the options panel.
constexpr float kFade = 0.3f;
// Set back beside the bobbing cube, so the self-turning cube shows whole between the title and the modes.
const Vec3 kMenuCubePlace{9.0f, 4.0f, -30.0f};

using Handler = std::function<void(MenuAnimation&)>;

// The kit together with the menu's handle, so a builder only has to say which menu method a button
// calls.
struct Ui : UiKit {
    Handle<MenuAnimation> menu;

    Button& button(Object& parent, std::string name, std::string caption, Vec2 size, Vec2 position,
                   Handler handler, Vec4 color = kGenius) const {
        return captionedButton(*this, parent, std::move(name), std::move(caption), 34, size, position, color,
                               menu, std::move(handler));
    }

    // A hidden panel that fades in when shown and out on its close.
    Object& dialog(Object& parent, std::string name, const std::string& text, Vec2 size = {600, 420}) const {
        Object& o = panel(parent, std::move(name), size, {0, 0}, kPanel);
        o.addComponent<CanvasGroup>();
        // The fade-in is the default state, so activating the panel is enough to start it; the
        // fade-out has to be asked for by name.
        addFades(o, kFade).defaultState = std::string(clips::kFadeIn);
        label(o, "Text", text, 32, {size.x - 40, size.y * 0.5f}, {0, size.y * 0.15f});
        o.setActive(false);
        return o;
    }
};

// Puts a set of named clips on an object with automatic play off, so the object keeps its starting
// look until a clip is played by its name. The `Animation` is returned so that callers can keep a
// handle to it.
Animation& clipsOn(Object& o, std::initializer_list<std::pair<const char*, AnimationClip>> list) {
    Animation& a = o.addComponent<Animation>();
    a.playAutomatically = false;
    for (const auto& [name, clip] : list) a.addClip(name, clip);
    return a;
}

// A locked mode's popup names the mode whose wins open it, read from the game's own unlock chain.
std::string unlockText(std::string_view shown, std::string_view flag) {
    for (PuzzleMode mode : {PuzzleMode::Genius, PuzzleMode::Chromatic, PuzzleMode::Blitz})
        if (modeKeys(mode).nextMode == flag)
            return std::string(shown) + " opens after\nten " + std::string(modeName(mode)) + " levels.";
    return std::string(shown) + " is locked.";
}

// A lock over a mode button: it takes the press and shows the mode's popup.
Object& lockPopup(const Ui& ui, Object& canvas, std::string name, const std::string& text) {
    // The dimmed cover only blocks the screen, while the card carries the fade. The card must
    // remain the cover's first child, because `lockOver` starts the fade on `firstChild` of the
    // popup.
    Object& popup = ui.cover(canvas, std::move(name), kDim);
    Object& card = ui.panel(popup, "Card", {600, 420}, {0, 0}, kPanel);
    card.addComponent<CanvasGroup>();
    addFades(card, kFade).defaultState = std::string(clips::kFadeIn);
    ui.label(card, "Text", text, 32, {560, 200}, {0, 70});
    // The three popups share these two handlers, which are not told which popup the press came
    // from.
    ui.button(
        card, "Yes", "Yes", {220, 90}, {-130, -120}, [](MenuAnimation& m) { m.OnYesClick(); }, kYes);
    ui.button(
        card, "No", "No", {220, 90}, {130, -120}, [](MenuAnimation& m) { m.OnNoClick(); }, kNo);
    popup.setActive(false);
    return popup;
}

Object& lockOver(const Ui& ui, Button& modeButton, std::string name, const std::string& mode, Object& popup) {
    // The lock is a child of the mode button and covers it, so hiding the lock uncovers the button
    // without touching its own handler.
    Object& lock = ui.cover(modeButton.object(), std::move(name), kLock);
    ui.label(lock, "Label", mode + " - locked", 30, {500, 60});
    // The popup is shown before its card's fade is started, since the card is inactive as long as
    // its parent is hidden. The popup is captured as a handle, so the lambda keeps no reference to
    // the object.
    lock.addComponent<Button>().onClick = [p = popup.handle()] {
        setShown(p, true);
        playState(firstChild(p), clips::kFadeIn);
    };
    return lock;
}

Object& progressCircle(const Ui& ui, Button& modeButton, std::string name, Vec4 color) {
    // Anchored to the middle of the button's right edge and set 40 units in from it.
    Object& circle = ui.element(modeButton.object(), std::move(name), {56, 56}, {-40, 0}, Vec2(1.0f, 0.5f));
    Image& image = circle.addComponent<Image>();
    image.sprite = TextureSource::disc();
    image.color = color;
    // Keeps the disc from taking presses meant for the mode button under it.
    image.raycastTarget = false;
    circle.setActive(false);
    return circle;
}

void buildCubeAndTitle(World& world, const Ui& ui, Object& canvas, MenuAnimation& m) {
    addMainCamera(world, kMenuNight).object().transform().setPosition(Vec3(0.0f, 0.0f, 10.0f));

    // The bobbing cube that forms in the intro.
    m.blackCubes = makeMaterial(kCubeTint);
    Object& bob = world.createObject("BlackCube");
    bob.transform().setPosition(Vec3(0.0f, 0.6f, 0.0f));
    bob.transform().setLocalEulerAngles(Vec3(25.0f, 40.0f, 0.0f));
    bob.transform().setLocalScale(Vec3(0.0f));
    auto& mesh = bob.addComponent<MeshRenderer>();
    mesh.material = m.blackCubes;
    AnimationClip formation;
    formation.tracks.push_back(
        {"", AnimatedProperty::scale, {{0.0f, Vec4(0.0f)}, {1.6f, Vec4(1.7f)}, {2.0f, Vec4(1.5f)}}});
    m.BothCube = {bob.handle()};
    m.BothCubeAnim = {handleOf(clipsOn(bob, {{"BlackCubeFormaton", formation}}))};

    // A clear root so the title's clips can move it without its children's own fades.
    Object& title = ui.pinned(canvas, "Title", {680, 200}, {0, -80}, Vec2(0.5f, 1.0f));
    title.addComponent<CanvasGroup>().alpha = 0.0f;
    ui.label(title, "Label", "Morravel", 96, {660, 180});
    m.AllAnimations = {handleOf(
        clipsOn(title, {{"TitleText", clips::fadeIn(0.5f)}, {"TitleReverse", clips::fadeOut(0.5f)}}))};

    Object& gameText = ui.pinned(canvas, "GameText", {680, 60}, {0, -270}, Vec2(0.5f, 1.0f));
    gameText.addComponent<CanvasGroup>();
    ui.label(gameText, "Label", "a cube puzzle", 40, {660, 60}, {}, kAmber);
    clipsOn(gameText, {{"TextHide", clips::fadeOut(0.5f)}});
    m.GameText = gameText.handle();

    Object& cubeWords = ui.pinned(canvas, "Cube", {680, 60}, {0, -330}, Vec2(0.5f, 1.0f));
    cubeWords.addComponent<CanvasGroup>();
    ui.label(cubeWords, "Label", "turn  -  walk  -  solve", 32, {660, 60});
    clipsOn(cubeWords, {{"CubeArcadeHide", clips::fadeOut(0.5f)}, {"CubePuzzleHide", clips::fadeOut(0.5f)}});
    m.Cube = cubeWords.handle();
}

void buildModePanel(const Ui& ui, Object& canvas, MenuAnimation& m) {
    Object& selection = ui.pinned(canvas, "SelectionMenu", {620, 560}, {0, 60}, Vec2(0.5f, 0.0f));
    CanvasGroup& group = selection.addComponent<CanvasGroup>();
    group.alpha = 0.0f;
    Animator& appear = selection.addComponent<Animator>();
    appear.addState("MenuAnim", clips::fadeIn(0.5f));
    appear.addState("MenuAnimRev", clips::fadeOut(0.5f));
    appear.defaultState = "MenuAnim";
    appear.setEnabled(false);
    m.SelectionMenu = selection.handle();

    Button& genius = ui.button(
        selection, "GeniusButton", "Genius", {560, 110}, {0, 200},
        [](MenuAnimation& a) { a.OnSingleClick(); }, kGenius);
    Button& blitz = ui.button(
        selection, "BlitzButton", "Blitz", {560, 110}, {0, 70},
        [](MenuAnimation& a) { a.OnTimeAttackClick(); }, kBlitz);
    Button& chromatic = ui.button(
        selection, "ChromaticButton", "Chromatic", {560, 110}, {0, -60},
        [](MenuAnimation& a) { a.OnColorModeClick(); }, kChromatic);
    Button& two = ui.button(
        selection, "TwoPlayerButton", "Two players", {560, 110}, {0, -190},
        [](MenuAnimation& a) { a.OnOfflineClick(); }, kTwoPlayers);
    m.ModeBtns = {handleOf(genius), handleOf(blitz), handleOf(chromatic), handleOf(two)};
    const TextureSource pressed = TextureSource::checker(4, kInk, kPanel);
    const TextureSource plain{};
    m.ImgTex = {pressed, pressed, pressed, pressed, plain, plain, plain, plain};
    m.geniusColor = kMenuNight;
    m.blitzColor = kMenuNight;
    m.chromaticColor = kMenuNight;

    m.ProgressCircletimer = progressCircle(ui, blitz, "ProgressCircletimer", kInk).handle();
    m.ProgressCircleColor = progressCircle(ui, chromatic, "ProgressCircleColor", kInk).handle();
    Object& blitzPopup = lockPopup(ui, canvas, "BlitzPopup", unlockText("Blitz", keys::isBlitzUnlocked));
    Object& chromaticPopup =
        lockPopup(ui, canvas, "ChromaticPopup", unlockText("Chromatic", keys::isChromaticUnlocked));
    Object& hotseatPopup =
        lockPopup(ui, canvas, "HotseatPopup", unlockText("Two players", keys::isHotseatUnlocked));
    m.BlitzPopup = blitzPopup.handle();
    m.ChromaticPopup = chromaticPopup.handle();
    m.HotseatPopup = hotseatPopup.handle();
    m.BlitzLock = lockOver(ui, blitz, "BlitzLock", "Blitz", blitzPopup).handle();
    m.ChromaticLock = lockOver(ui, chromatic, "ChromaticLock", "Chromatic", chromaticPopup).handle();
    m.HotseatLock = lockOver(ui, two, "HotseatLock", "Two players", hotseatPopup).handle();
}

void buildBars(const Ui& ui, Object& canvas, MenuAnimation& m) {
    // The options button and its panel: music, credits, privacy, quit.
    Button& options = ui.button(canvas, "OptionsButton", "...", {100, 100}, {-290, 560},
                                [](MenuAnimation& a) { a.OnOptionsClick(); });
    // The handle is to the button's image, not to the button, so the menu can change its look
    // between `OptionOff` and `OptionOn`. The dereference relies on the button having an `Image`.
    m.OptionBtn = handleOf(*options.object().getComponent<Image>());
    m.OptionOff = TextureSource{};
    m.OptionOn = TextureSource::checker(2, kGenius, kInk);

    Object& panel = ui.panel(canvas, "OptionsMenu", {520, 560}, {0, 0}, kPanel);
    panel.addComponent<CanvasGroup>();
    // Uses its own state names instead of `addFades`. The animator stays enabled and the whole
    // panel is made inactive, so activating the panel plays the fade-in; the mode panel works the
    // other way round.
    Animator& fades = panel.addComponent<Animator>();
    fades.addState("OptionsPanelAnim", clips::fadeIn(kFade));
    fades.addState("OptionsPanelAnimRev", clips::fadeOut(kFade));
    fades.defaultState = "OptionsPanelAnim";
    panel.setActive(false);
    m.OptionsMenu = panel.handle();
    Button& sound = ui.button(panel, "SoundButton", "Music", {420, 90}, {0, 200},
                              [](MenuAnimation& a) { a.OnSoundClick(); });
    // Child 1 of the music button is its muted mark.
    Object& muted = ui.element(sound.object(), "MutedMark", {80, 80}, {-50, 0}, Vec2(1.0f, 0.5f));
    Image& cross = muted.addComponent<Image>();
    cross.color = Vec4(0.85f, 0.27f, 0.25f, 1.0f);
    // The mark lies on the button, so it must let presses through or a tap on it would not reach
    // Music.
    cross.raycastTarget = false;
    muted.setActive(false);
    m.audioBtn = sound.object().handle();
    ui.button(panel, "CreditsButton", "Credits", {420, 90}, {0, 90},
              [](MenuAnimation& a) { a.OnCreditsClick(); });
    ui.button(panel, "PrivacyButton", "Privacy", {420, 90}, {0, -20},
              [](MenuAnimation& a) { a.OnPrivacyClick(); });
    ui.button(
        panel, "QuitButton", "Quit", {420, 90}, {0, -130}, [](MenuAnimation& a) { a.QuitClick(); }, kNo);
    ui.button(
        panel, "OptionsCloseButton", "Close", {420, 70}, {0, -230},
        [](MenuAnimation& a) { a.OnOptionsCloseClick(); }, kNo);
    // The rank screen's button and the share row along the bottom.
    ui.button(
        canvas, "RankButton", "Rank", {160, 80}, {260, 560}, [](MenuAnimation& a) { a.OnRankClick(); },
        kAmber);
    const std::pair<const char*, Handler> share[] = {
        {"FacebookButton", [](MenuAnimation& a) { a.OnFBClick(); }},
        {"TwitterButton", [](MenuAnimation& a) { a.OnTwitterClick(); }},
        {"RateButton", [](MenuAnimation& a) { a.OnRateUsClick(); }},
        {"ShareButton", [](MenuAnimation& a) { a.OnShareClick(); }},
    };
    // Runs parallel to `share`: caption i belongs to entry i, so a new button needs an entry in
    // both arrays and a higher loop bound.
    const char* captions[] = {"f", "t", "*", "<"};
    // Four buttons 160 apart, centred on the screen: i = 0 gives x -240 and i = 3 gives 240.
    for (int i = 0; i < 4; ++i)
        ui.button(canvas, share[i].first, captions[i], {110, 80},
                  {-240.0f + 160.0f * static_cast<float>(i), -590}, share[i].second, kNo);
}

void buildDialogs(const Ui& ui, Object& canvas, MenuAnimation& m) {
    Object& credits = ui.dialog(canvas, "creditsBg", "Morravel\nA cube puzzle made by its team.");
    ui.button(
        credits, "CreditsBack", "Back", {220, 80}, {0, -140},
        [](MenuAnimation& a) { a.OnCreditsBackClick(); }, kNo);
    m.creditsBg = credits.handle();
    Object& privacy =
        ui.dialog(canvas, "privacyBg", "Your progress stays on this device.\nNothing is collected.");
    ui.button(
        privacy, "PrivacyBack", "Back", {220, 80}, {0, -140},
        [](MenuAnimation& a) { a.OnPrivacyBackClick(); }, kNo);
    m.privacyBg = privacy.handle();
    Object& home = ui.dialog(canvas, "HomeMessage", "Leave the game?");
    ui.button(
        home, "HomeMessageYes", "Yes", {220, 90}, {-130, -120}, [](MenuAnimation& a) { a.HomeMessageYes(); },
        kYes);
    ui.button(
        home, "HomeMessageNo", "No", {220, 90}, {130, -120}, [](MenuAnimation& a) { a.HomeMessageNo(); },
        kNo);
    m.HomeMessage = home.handle();

    Object& notice = ui.cover(canvas, "FirstNotificationPopup", kDim);
    // `dialog` supplies the card with its fade, but also hides it.
    Object& card = ui.dialog(notice, "Card", "Swipe a row to turn it; tap a tile to walk.");
    // Switched back on so that the notice's own active flag alone decides whether the card shows.
    // Left hidden, it would stay unseen when the notice is activated, and only the dimmed cover
    // would appear.
    card.setActive(true);
    ui.button(card, "NoticeOk", "OK", {220, 80}, {0, -140}, [](MenuAnimation& a) { a.BlackScreenInput(); });
    notice.setActive(false);
    m.FirstNotificationPopup = notice.handle();
}

}  // namespace

// Returns handles to the menu component and its canvas, so the caller can reach both after the
// build.
MenuScene buildMenuScene(World& world) {
    MenuScene scene;
    Object& host = world.createObject("MenuAnimation");
    MenuAnimation& m = host.addComponent<MenuAnimation>();
    scene.menu = handleOf(m);
    AudioSource& arc = host.addComponent<AudioSource>();
    arc.playOnAwake = false;
    m.arc = handleOf(arc);
    m.menuClick = world.audio().clip(clip_names::kClick);
    m.colors = kCubeTint;

    Object& canvas = world.createObject("MenuCanvas");
    canvas.addComponent<Canvas>();
    canvas.addComponent<CanvasFit>();
    scene.canvas = canvas.handle();
    // Built only once the menu component exists, because the button handlers made through it get
    // this handle.
    const Ui ui{{world}, scene.menu};
    buildCubeAndTitle(world, ui, canvas, m);
    buildModePanel(ui, canvas, m);
    buildBars(ui, canvas, m);
    buildDialogs(ui, canvas, m);

    // The self-turning cube below the title turns once the intro has played; the rank screen lies over the
    // menu until its button shows it; the sound sequence and the touch effects play under the menu.
    const Handle<Object> cube = buildMenuCube(world, nullptr, kMenuCubePlace);
    // If the cube or its rotation is missing, `cubeRotation` keeps its default value. Otherwise
    // the menu gets the handle with the rotation still disabled, and enabling it starts the turns.
    if (cube)
        if (MenuCubeRotation* turning = cube->getComponent<MenuCubeRotation>())
            m.cubeRotation = handleOf(*turning);
    // Added to the canvas after the other panels, so that it lies over them when shown.
    m.rankPanel = buildRankScreen(world, canvas);
    buildSceneEffects(world);
    return scene;
}

}  // namespace mv
