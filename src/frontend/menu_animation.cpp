#include "frontend/menu_animation.h"

#include <string>
#include <string_view>

#include "core/animator.h"
#include "core/clip_library.h"
#include "core/handle_actions.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "frontend/bg_sound.h"
#include "frontend/menu_states.h"
#include "frontend/rank_screen.h"
#include "game/keys.h"
#include "game/puzzle_mode.h"

namespace mv {
namespace {

constexpr int kBobFrames = 150;
constexpr float kFormationSpeed = 2.0f;
constexpr float kOptionsClose = 0.6f;
constexpr float kPanelFade = 1.0f;
constexpr float kPopupFade = 0.2f;

// Plays a named clip on an object's legacy animation, or the state of that name on its controller.
void playOn(const Handle<Object>& object, std::string_view name) {
    if (!object) return;
    if (Animation* animation = object->getComponent<Animation>()) {
        animation->Play(name);
        return;
    }
    playState(object, name);
}

void playOn(Object* object, std::string_view name) {
    if (object) playOn(object->handle(), name);
}

// Gives null both for an index past the end and for an empty handle, so callers need one test. The
// result points into the list and must not be kept across a change to it.
template <class T>
const Handle<T>* element(const std::vector<Handle<T>>& list, size_t index) {
    return index < list.size() && list[index] ? &list[index] : nullptr;
}

// Button and look are separate indexes because closing a popup gives a button a look other than
// the one at its own index.
void setLook(const std::vector<Handle<Button>>& buttons, const std::vector<TextureSource>& looks,
             size_t button, size_t look) {
    const Handle<Button>* b = element(buttons, button);
    if (!b || look >= looks.size()) return;
    if (Image* image = (*b)->object().getComponent<Image>()) image->sprite = looks[look];
}

Object* childOf(const Handle<Object>& object, int index) {
    if (!object || index >= object->transform().childCount()) return nullptr;
    return &object->transform().child(index).object();
}

}  // namespace

// ---- start-up and every frame ----

void MenuAnimation::Start() {
    world().setTimeScale(1.0f);
    PreferenceStore& prefs = world().prefs();
    // IsSound above 0 means silence, here as in click and OnSoundClick, so child 1 is the mark for
    // music that is off.
    if (Object* mark = childOf(audioBtn, 1)) mark->setActive(prefs.getInt(keys::IsSound) > 0);
    if (prefs.getInt(keys::isBlitzUnlocked) > 0) {
        setShown(BlitzLock, false);
        setShown(ProgressCircletimer, true);
    }
    if (prefs.getInt(keys::isChromaticUnlocked) > 0) {
        setShown(ChromaticLock, false);
        setShown(ProgressCircleColor, true);
    }
    if (prefs.getInt(keys::isHotseatUnlocked) > 0) setShown(HotseatLock, false);
    prefs.setInt(keys::LoginSuccess, 1);
    if (blackCubes) blackCubes->color = colors;
    startRoutine(TitleTextPlay());
    // Read once at start and handed to the dispatch when the exit ends.
    last_ = lastLevels(prefs);
}

void MenuAnimation::Update() {
    MyCubesAnim();
    if (world().input().backPressed()) {
        // Pressing back during the fade-out raises the show count, which voids the pending hide
        // and keeps the message open.
        show(home_);
        playOn(HomeMessage, clips::kFadeIn);
    }
}

// Counted in frames, so the bob keeps its pace whatever the time scale.
void MenuAnimation::MyCubesAnim() {
    Transform* cube = element(BothCube, 0) ? &BothCube[0]->transform() : nullptr;
    // Both halves can run in one frame. When the count reaches 150 the cube goes up and straight
    // down again, leaving 149; when it falls to 0 the direction turns for the next frame. From 0,
    // a round therefore has 150 steps up and 150 down in 299 frames, and the cube ends where it
    // began if speed1 stays the same.
    if (check) {
        mycount += 1;
        if (cube) cube->translate(Vec3(0.0f, speed1, 0.0f));
    }
    if (mycount >= kBobFrames) check = false;
    if (!check) {
        mycount -= 1;
        if (cube) cube->translate(Vec3(0.0f, -speed1, 0.0f));
    }
    if (mycount <= 0) check = true;
}

// ---- intro ----

Routine MenuAnimation::TitleTextPlay() {
    co_await wait(0.0f);
    if (const Handle<Animation>* title = element(AllAnimations, 0)) (*title)->Play("TitleText");
    co_await wait(0.5f);
    // Started, not awaited, so both routines run side by side: the formation enables the selection
    // menu's animator after about 2.2 s, some 0.8 s before the cube is enabled below.
    startRoutine(BlackCubeFormation());
    co_await wait(3.0f);
    // The cube writes the level it shows when it starts turning; once a scene is on its way that would
    // start the next level on the wrong tile.
    if (cubeRotation && !dispatched_) cubeRotation->setEnabled(true);
}

Routine MenuAnimation::BlackCubeFormation() {
    co_await wait(0.0f);
    if (const Handle<Animation>* formation = element(BothCubeAnim, 0)) {
        Animation& a = **formation;
        // The speed is set through a reference to the clip, so its presence is checked first.
        if (a.hasClip("BlackCubeFormaton")) a.clip("BlackCubeFormaton").speed = kFormationSpeed;
        a.Play("BlackCubeFormaton");
    }
    co_await wait(2.0f);
    co_await wait(0.2f);
    enableAnimator(SelectionMenu);
}

// ---- mode buttons and the exit ----

void MenuAnimation::click() {
    if (world().prefs().getInt(keys::IsSound) <= 0 && arc) arc->playOneShot(menuClick);
}

// The button's number also picks its pressed look from ImgTex. A null colour leaves the label as
// it is, which the hotseat button uses.
void MenuAnimation::pressMode(int button, const Vec4* labelColor) {
    click();
    const auto index = static_cast<size_t>(button);
    setLook(ModeBtns, ImgTex, index, index);
    const Handle<Button>* b = element(ModeBtns, index);
    if (!b || !labelColor) return;
    if (Object* label = childOf((*b)->object().handle(), 0))
        if (Text* text = label->getComponent<Text>()) text->color = *labelColor;
}

// Once an exit runs, its destination is decided: a second press would change the flags under it.
void MenuAnimation::OnSingleClick() {
    if (leaving_) return;
    pressMode(0, &geniusColor);
    PreferenceStore& prefs = world().prefs();
    prefs.setInt(keys::isHotseat, 0);
    setPuzzleMode(prefs, PuzzleMode::Genius);
    prefs.setInt(keys::isColorTutorial, 0);
    startRoutine(BlackLevelLoading());
}

void MenuAnimation::OnTimeAttackClick() {
    if (leaving_) return;
    pressMode(1, &blitzColor);
    PreferenceStore& prefs = world().prefs();
    prefs.setInt(keys::isHotseat, 0);
    // Both mode flags are written, the other mode's to 0, so that an earlier choice does not
    // linger in the store.
    prefs.setInt(keys::isColorMode, 0);
    prefs.setInt(keys::TimeAttack, 1);
    prefs.setInt(keys::isColorTutorial, 0);
    startRoutine(BlackLevelLoading());
}

void MenuAnimation::OnColorModeClick() {
    if (leaving_) return;
    pressMode(2, &chromaticColor);
    PreferenceStore& prefs = world().prefs();
    prefs.setInt(keys::isHotseat, 0);
    prefs.setInt(keys::isColorMode, 1);
    prefs.setInt(keys::TimeAttack, 0);
    // The other three buttons that start the exit write 0 here.
    prefs.setInt(keys::isColorTutorial, 1);
    startRoutine(BlackLevelLoading());
}

void MenuAnimation::OnOfflineClick() {
    if (leaving_) return;
    pressMode(3, nullptr);
    PreferenceStore& prefs = world().prefs();
    prefs.setInt(keys::CurrentLevel, 3);
    prefs.setInt(keys::isHotseat, 1);
    // popupToClose looks at the hotseat flag only when the mode is neither Blitz nor Chromatic, so
    // both mode flags are cleared along with setting it.
    prefs.setInt(keys::isColorMode, 0);
    prefs.setInt(keys::TimeAttack, 0);
    prefs.setInt(keys::isColorTutorial, 0);
    resetRounds(prefs);
    startRoutine(BlackLevelLoading());
}

void MenuAnimation::OnOnlineClick() {
    click();
    PreferenceStore& prefs = world().prefs();
    prefs.setInt(keys::isHotseat, 0);
    prefs.setInt(keys::isColorMode, 1);
}

Routine MenuAnimation::BlackLevelLoading() {
    leaving_ = true;
    if (isOptionsMenuOpen) closeOptions();
    co_await wait(0.0f);
    playState(SelectionMenu, "MenuAnimRev");
    co_await wait(0.5f);
    playOn(Cube, "CubeArcadeHide");
    co_await wait(0.5f);
    playOn(Cube, "CubePuzzleHide");
    co_await wait(0.5f);
    playOn(GameText, "TextHide");
    co_await wait(0.5f);
    if (const Handle<Animation>* title = element(AllAnimations, 0)) (*title)->Play("TitleReverse");
    co_await wait(1.0f);
    dispatched_ = true;
    // Enabled in this very frame, the cube would still start before a background load replaces the menu.
    if (cubeRotation) cubeRotation->setEnabled(false);
    const MenuDestination to = dispatchMenu(world().prefs(), last_);
    if (to.background)
        world().loadSceneInBackground(to.scene);
    else
        world().loadScene(to.scene);
}

// ---- lock popups ----

// The popup of the stored mode when it is the one open, else whichever is open: a popup shown for another
// mode still closes from its own buttons.
MenuAnimation::LockPopup* MenuAnimation::popupToClose() {
    const PreferenceStore& prefs = world().prefs();
    LockPopup* byFlags = nullptr;
    // popups_ is held in the order Blitz, Chromatic, hotseat, and this choice depends on it.
    const PuzzleMode mode = puzzleMode(prefs);
    if (mode == PuzzleMode::Blitz)
        byFlags = &popups_[0];
    else if (mode == PuzzleMode::Chromatic)
        byFlags = &popups_[1];
    else if (prefs.getInt(keys::isHotseat) > 0)
        byFlags = &popups_[2];
    // Takes null for a mode without a popup; the handle is tested before the object behind it is
    // asked.
    auto open = [](const LockPopup* p) { return p && *p->popup && (*p->popup)->activeInHierarchy(); };
    if (open(byFlags)) return byFlags;
    for (LockPopup& p : popups_)
        if (open(&p)) return &p;
    // With none open this is the popup the flags name, or null if they name none, so the caller
    // has to check.
    return byFlags;
}

void MenuAnimation::closePopup() {
    // Emptied first, so that when no popup is found the routine does not get the one closed
    // before.
    popupClosing_ = {};
    if (LockPopup* p = popupToClose()) {
        popupClosing_ = *p->popup;
        // The fade plays on the popup's first child, while the popup itself stays active until
        // DisappearPopup hides it.
        playOn(firstChild(*p->popup), clips::kFadeOut);
        setLook(ModeBtns, ImgTex, static_cast<size_t>(p->button), static_cast<size_t>(p->look));
    }
    startRoutine(DisappearPopup());
}

void MenuAnimation::OnYesClick() {
    click();
    world().prefs().setInt(keys::isQuit, 0);
    closePopup();
}

void MenuAnimation::OnNoClick() {
    click();
    closePopup();
}

Routine MenuAnimation::DisappearPopup() {
    // Copied before the wait because another close within those 0.2 s overwrites popupClosing_.
    const Handle<Object> popup = popupClosing_;
    co_await wait(kPopupFade);
    setShown(popup, false);
}

// ---- options, music, panels ----

void MenuAnimation::OnOptionsClick() {
    click();
    if (isOptionsMenuOpen) {
        closeOptions();
        return;
    }
    if (OptionBtn) OptionBtn->sprite = OptionOn;
    show(options_);
    isOptionsMenuOpen = true;
}

void MenuAnimation::OnOptionsCloseClick() {
    click();
    if (isOptionsMenuOpen) closeOptions();
}

void MenuAnimation::closeOptions() {
    if (OptionBtn) OptionBtn->sprite = OptionOff;
    playState(OptionsMenu, "OptionsPanelAnimRev");
    // Cleared at once although the panel stays up for another 0.6 s. A click in that time
    // therefore opens the options again, and the new show voids the hide started here.
    isOptionsMenuOpen = false;
    startRoutine(DisableOptionsMenu());
}

void MenuAnimation::OnSoundClick() {
    click();
    PreferenceStore& prefs = world().prefs();
    // Looked up by name on each press, since the music object outlives scene loads. If none is
    // active, the mark and the setting still change.
    Object* music = world().find(kBgSoundName);
    AudioSource* source = music ? music->getComponent<AudioSource>() : nullptr;
    Object* mark = childOf(audioBtn, 1);
    // A press at 0 pauses the music, shows the mark and stores 1; the next press reverses all
    // three.
    if (prefs.getInt(keys::IsSound) <= 0) {
        if (source) source->pause();
        if (mark) mark->setActive(true);
        prefs.setInt(keys::IsSound, 1);
    } else {
        if (source) source->play();
        if (mark) mark->setActive(false);
        prefs.setInt(keys::IsSound, 0);
    }
}

void MenuAnimation::OnCreditsClick() {
    click();
    show(credits_);
}

void MenuAnimation::OnCreditsBackClick() {
    click();
    playOn(creditsBg, clips::kFadeOut);
    startRoutine(CreditsMessageDisappear());
}

void MenuAnimation::OnPrivacyClick() {
    click();
    show(privacy_);
}

void MenuAnimation::OnPrivacyBackClick() {
    click();
    playOn(privacyBg, clips::kFadeOut);
    startRoutine(PrivacyMessageDisappear());
}

void MenuAnimation::HomeMessageYes() {
    click();
    world().device().quit();
}

void MenuAnimation::HomeMessageNo() {
    click();
    playOn(HomeMessage, clips::kFadeOut);
    startRoutine(HomeMessageDisappear());
}

void MenuAnimation::QuitClick() {
    click();
    world().device().quit();
}

void MenuAnimation::BlackScreenInput() {
    click();
    // The selection menu is switched on at once, while the notice is hidden only after its 0.2 s
    // fade.
    setShown(SelectionMenu, true);
    playOn(firstChild(FirstNotificationPopup), clips::kFadeOut);
    startRoutine(FirstNotificationClose());
}

void MenuAnimation::OnRankClick() {
    click();
    // The rank screen counts up each time it is shown; a bare panel just shows.
    if (RankScreen* rank = rankPanel ? rankPanel->getComponent<RankScreen>() : nullptr)
        rank->OnRankClick();
    else
        setShown(rankPanel, true);
}

void MenuAnimation::show(DelayedHide& panel) {
    // Raising the count voids any hideLater still waiting on this panel. The panel is named by a
    // pointer to member, so the handle is read from this object at the time of use.
    panel.shows += 1;
    setShown(this->*panel.panel, true);
}

// Hides the panel only if it was not shown again during the wait. Shown once and closed, the count
// is 1; reopened before the wait ends it is 2, so the old routine finds 1 against 2 and leaves the
// panel up. The reference is used after the wait, so it must name a member such as options_, not a
// temporary.
Routine MenuAnimation::hideLater(const DelayedHide& panel, float seconds) {
    const int shows = panel.shows;
    co_await wait(seconds);
    if (shows == panel.shows) setShown(this->*panel.panel, false);
}

Routine MenuAnimation::DisableOptionsMenu() {
    // A plain function that returns hideLater's routine; with no co_await here, no second routine
    // wraps it. The three below work the same way.
    return hideLater(options_, kOptionsClose);
}

Routine MenuAnimation::FirstNotificationClose() {
    return hideLater(notice_, kPopupFade);
}

Routine MenuAnimation::HomeMessageDisappear() {
    return hideLater(home_, kPanelFade);
}

Routine MenuAnimation::CreditsMessageDisappear() {
    return hideLater(credits_, kPanelFade);
}

Routine MenuAnimation::PrivacyMessageDisappear() {
    return hideLater(privacy_, kPanelFade);
}

}  // namespace mv
