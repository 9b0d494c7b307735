#include "frontend/menu_inputs.h"

#include <string>
#include <utility>

#include "core/animator.h"
#include "core/camera.h"
#include "core/clip_library.h"
#include "core/handle_actions.h"
#include "core/world.h"
#include "frontend/menu_states.h"
#include "frontend/rating_prompt.h"
#include "game/auto_level_load.h"
#include "game/family_key.h"
#include "game/keys.h"
#include "game/level_scene_map.h"
#include "game/mode_keys.h"
#include "game/scene_names.h"
#include "game/share_links.h"

namespace mv {
namespace {

constexpr float kDialogFade = 1.0f;  // every in-level dialog fades out for this long before it hides
constexpr float kStartAnimation = 2.75f;
constexpr int kHotseatLevel = 11;

// How a mode dialog's OK leads into its mode.
struct ModeSwitch {
    float delay = kDialogFade;
    bool clicksAlways = false;  // the click plays whatever the sound switch says
    // Its dialog stopped gameplay: with no level to load, the OK gives the level back.
    bool freesLevelWhenNowhere = false;
};

ModeSwitch modeSwitch(PuzzleMode mode) {
    if (mode == PuzzleMode::Blitz) return {0.4f, true, true};
    return {};
}

// The arguments run genius, chromatic, blitz, which is not the order of the switch. A call such as
// byMode(mode, 0, 2, 1) therefore yields 2 for Chromatic and 1 for Blitz; swapping the last two
// still compiles because they share a type.
template <class T>
T byMode(PuzzleMode mode, T genius, T chromatic, T blitz) {
    switch (mode) {
        case PuzzleMode::Blitz:
            return blitz;
        case PuzzleMode::Chromatic:
            return chromatic;
        case PuzzleMode::Genius:
            break;
    }
    return genius;
}

void setSourceEnabled(const Handle<AudioSource>& source, bool on) {
    if (source) source->setEnabled(on);
}

}  // namespace

// ---- lifecycle ----

void MenuInputs::Awake() {
    if (playsLevelStart()) startRoutine(LevelStarted());
}

bool MenuInputs::playsLevelStart() const {
    return kind == PlayKind::series || world().prefs().getInt(keys::isHotseat) <= 0;
}

void MenuInputs::OnEnable() {
    PreferenceStore& prefs = world().prefs();
    const int tint = prefs.getInt(keys::CubeColor);
    if (blackCubes && tint >= 0 && tint < static_cast<int>(colors.size()))
        blackCubes->color = colors[static_cast<size_t>(tint)];

    if (playsLevelStart()) {
        const PuzzleMode mode = puzzleMode(prefs);
        const int sprite = byMode(mode, 0, 2, 1);
        if (ColorPalette) ColorPalette->interactable = mode != PuzzleMode::Chromatic;
        if (sprite < static_cast<int>(LevImg.size())) {
            const TextureSource& art = LevImg[static_cast<size_t>(sprite)];
            if (LevImage) LevImage->sprite = art;
            for (const Handle<Image>& image : BgObj)
                if (image) image->sprite = art;
        }
        PaletteMessage = byMode(mode, SinglePaletteMessage, ColorPaletteMessage, TimePaletteMessage);
        const bool muted = prefs.getInt(keys::IsSound) > 0;
        setSourceEnabled(arc, !muted);
        setSourceEnabled(arc2, !muted);
        setShown(muted ? byMode(mode, SoundOff, ColorSoundOff, TimeSoundOff)
                       : byMode(mode, SoundOn, ColorSoundOn, TimeSoundOn),
                 true);
    }

    if (levelNum) levelNum->text = std::to_string(prefs.getInt(keys::Levels));
    prefs.setInt(keys::ResetUsed, 0);
}

void MenuInputs::Update() {
    if (world().device().isAndroid() && world().input().backPressed() && HomeMessage) {
        // Goes through showDialog so that a homeFade still waiting from an earlier click won't
        // hide the dialog the back button has just opened.
        showDialog(home_);
        playState(HomeMessage, clips::kFadeIn);
    }
}

// ---- level start and the rating prompt ----

Routine MenuInputs::LevelStarted() {
    return playLevelStart(true);
}

// After the rating prompt's answer.
Routine MenuInputs::LevelEnabled() {
    return playLevelStart(false);
}

// Both entry points end here. LevelStarted passes true and may stop at the prompt; the prompt's
// answers start LevelEnabled, which passes false, so the same start can't ask twice and the
// opening animation gets its turn.
Routine MenuInputs::playLevelStart(bool mayAskForRating) {
    co_await wait(0.0f);
    // The level waits for the prompt's answer.
    if (mayAskForRating && askForRating()) co_return;
    enableAnimator(LevelsStart);
    co_await wait(kStartAnimation);
    endStartSequence();
}

// Returns true when the level start must be held back for the prompt. Each unrated start stores
// the new count; a start that prompts sets it back to 0 and marks isFirstRating, which
// countLevelStart receives next time.
bool MenuInputs::askForRating() {
    PreferenceStore& prefs = world().prefs();
    if (prefs.getInt(keys::isRated) > 0) return false;
    const RatingCount count =
        countLevelStart(prefs.getInt(keys::PlayedCount), prefs.getInt(keys::isFirstRating));
    prefs.setInt(keys::PlayedCount, count.playedCount);
    if (!count.prompts) return false;
    prefs.setInt(keys::PlayedCount, 0);
    prefs.setInt(keys::isFirstRating, 1);
    setShown(rateMenu, true);
    islevelUIOpen = true;
    return true;
}

void MenuInputs::endStartSequence() {
    world().setTimeScale(1.0f);
    setShown(LevelsStart, false);
    StartTimer = true;
    setShown(MeunAppear, true);
    setShown(LeftPanel1, true);
    setShown(LeftPanel2, true);
    setShown(RightPanel, true);
}

void MenuInputs::onRateYesClick() {
    click();
    openStoreLink(world().device());
    setShown(rateMenu, false);
    islevelUIOpen = false;
    startRoutine(LevelEnabled());
    // Once isRated is 1, askForRating returns before it counts, so the prompt does not come back.
    // A no leaves the key alone and the count starts over from 0.
    world().prefs().setInt(keys::isRated, 1);
}

void MenuInputs::onRateNoClick() {
    click();
    setShown(rateMenu, false);
    islevelUIOpen = false;
    startRoutine(LevelEnabled());
}

// ---- shared steps ----

void MenuInputs::click() {
    if (world().prefs().getInt(keys::IsSound) <= 0 && arc) arc->playOneShot(buttonClick);
}

void MenuInputs::paletteClose() {
    if (!PaletteBg) return;
    isMenuOpen = false;
    setShown(PaletteBg, false);
    setShown(PaletteMessage, false);
}

// Handlers call this to clear the home dialog away, whether or not it is up. The hide a second
// later goes through home_, so a dialog opened again within that second survives.
void MenuInputs::homeFade() {
    playState(HomeMessage, clips::kFadeOut);
    startRoutine(HomeMessageDisappear());
}

void MenuInputs::paletteMessageStep() {
    if (!PaletteMessage) return;
    isMenuOpen = false;
    setShown(PaletteBg, false);
    if (Object* swatches = firstChild(PaletteMessage)) swatches->setActive(false);
    playState(PaletteMessage, menu_states::ConfirmMessageFadeIn);
}

Object* MenuInputs::modePanel() const {
    return byMode(puzzleMode(world().prefs()), SubMenuPanal, SubMenuPanalColor, SubMenuPanalTime).get();
}

bool MenuInputs::loadLevelOfMode(int level) {
    // Out of range nothing loads and "Levels" keeps naming the level that is on screen.
    const std::optional<SceneLoad> load = LevelSceneMap.enter(level);
    if (!load) return false;
    if (!world().loadScene(load->scene)) return false;
    PreferenceStore& prefs = world().prefs();
    prefs.setInt(keys::Levels, level);
    prefs.setInt(keys::CurrentLevel, load->currentLevel);
    return true;
}

// A dialog that hideAfterFade hides should be opened here: the raised count is what tells a
// pending hide that the dialog is in use again.
void MenuInputs::showDialog(FadingDialog& fading) {
    ++fading.shows;
    setShown(this->*fading.dialog, true);
}

// The count is copied before the wait and compared after it. Opened once, closed, then reopened
// within the second, a dialog has a copy of 1 against a count of 2 and stays up. The record is
// held by reference across the wait, so it must outlive the routine.
Routine MenuInputs::hideAfterFade(const FadingDialog& fading, AfterFade after) {
    const int shows = fading.shows;
    co_await wait(kDialogFade);
    // The reload comes before the count check, so a confirmed reset goes ahead even if the dialog
    // was opened again.
    if (after == AfterFade::reloadLevel) world().reloadScene();
    if (shows != fading.shows) co_return;
    if (after == AfterFade::freeLevel) islevelUIOpen = false;
    setShown(this->*fading.dialog, false);
}

// ---- menu panels ----

void MenuInputs::SubMenuOpenNClose() {
    // The count works as a state: 1 opens, 2 closes, and further presses find no branch until
    // SubMenuClose sets it back to 0 a second later. That keeps this button from interrupting the
    // closing animation.
    Inputcount1 += 1;
    click();
    if (Inputcount1 == 1) {
        setShown(subMenuFlicker, true);
        if (Object* panel = modePanel()) panel->setActive(true);
        setShown(MenuBg, true);
    } else if (Inputcount1 == 2) {
        setShown(MenuBg, false);
        startRoutine(SubMenuClose());
        playState(subMenuFlicker, menu_states::SubMenuFlicker);
        playState(modePanel(), menu_states::SubmenuClose);
        paletteMessageStep();
    }
}

Routine MenuInputs::SubMenuClose() {
    co_await wait(kDialogFade);
    if (Object* panel = modePanel()) panel->setActive(false);
    paletteClose();
    islevelUIOpen = false;
    homeFade();
    Inputcount1 = 0;
}

void MenuInputs::CloseMenu() {
    if (Inputcount1 == 1) {
        startRoutine(SubMenuClose());
        playState(modePanel(), menu_states::SubmenuClose);
        paletteMessageStep();
    }
    if (Inputcount2 == 1) {
        ++handLToggles_;
        startRoutine(HomeAndLevelClose());
        playState(H_and_LFlicker, menu_states::BackMenuFlicker);
        playState(H_and_LPanal, menu_states::BackMenuAppear);
        Inputcount2 = 0;
    }
    // Zeroing the axis of a quaternion leaves the identity turn (or nothing usable at w = 0).
    if (MenuBtn) MenuBtn->transform().setLocalRotation(identityQuat());
}

void MenuInputs::ShownHideMenu() {
    click();
    enableAnimator(Menu);
    if (isUIOpen) {
        playState(Menu, menu_states::MenuFadeAnim);
        playState(MenuBtn, menu_states::menuBtnAnimRev);
        isUIOpen = false;
    } else {
        playState(Menu, menu_states::MenuFadeAnimRev);
        playState(MenuBtn, menu_states::menuBtnAnim);
        isUIOpen = true;
    }
}

void MenuInputs::HomeAndLevelSelection() {
    Inputcount2 += 1;
    click();
    paletteClose();
    if (Inputcount2 == 1) {
        ++handLToggles_;
        setShown(MenuBg, true);
        setShown(H_and_LFlicker, true);
        startRoutine(LandH_Display());
    } else if (Inputcount2 == 2) {
        ++handLToggles_;
        setShown(MenuBg, false);
        startRoutine(HomeAndLevelClose());
        playState(H_and_LFlicker, menu_states::BackMenuFlicker);
        playState(H_and_LPanal, menu_states::BackMenuAppear);
        Inputcount2 = 0;
    }
}

Routine MenuInputs::LandH_Display() {
    // If the opening press left the count at 5, 5 is copied here; a close within the second makes
    // it 6, and the stale routine then does nothing.
    const int toggles = handLToggles_;
    co_await wait(kDialogFade);
    // Closed again meanwhile: the panel stays away.
    if (toggles == handLToggles_) setShown(H_and_LPanal, true);
}

Routine MenuInputs::HomeAndLevelClose() {
    co_await wait(kDialogFade);
    Inputcount2 = 0;
}

void MenuInputs::PaletteSelection() {
    Inputcount1 += 1;
    click();
    if (PaletteBg) {
        isMenuOpen = true;
        setShown(PaletteBg, true);
        setShown(PaletteMessage, true);
    }
    startRoutine(HomeAndLevelClose());
    Inputcount2 = 0;
    homeFade();
}

void MenuInputs::OnColorClick(int index) {
    click();
    const int tint = index - 1;  // the buttons number the tints from 1
    if (tint < 0 || tint >= static_cast<int>(colors.size())) return;
    if (blackCubes) blackCubes->color = colors[static_cast<size_t>(tint)];
    // Stored zero-based, as OnEnable reads it: button 3 saves 2 and uses colors[2], while a button
    // 0 would give -1 and has already been turned away.
    world().prefs().setInt(keys::CubeColor, tint);
}

// ---- camera reset, restart and home ----

void MenuInputs::CubeResetClick() {
    click();
    if (Camera* camera = world().mainCamera()) {
        camera->transform().setPosition(CamPos);
        camera->transform().setRotation(fromEuler(CamRot));
    }
    paletteClose();
    homeFade();
    world().prefs().setInt(keys::ResetUsed, 1);
}

void MenuInputs::CubeResetMessage(const std::string& myanim) {
    click();
    showDialog(confirm_);
    playState(CubeconfirmMessage, myanim);
    islevelUIOpen = true;
    paletteClose();
    homeFade();
}

void MenuInputs::MessageOK() {
    click();
    islevelUIOpen = false;
    playState(CubeconfirmMessage, clips::kFadeOut);
    startRoutine(CubeReset());
}

Routine MenuInputs::CubeReset() {
    return hideAfterFade(confirm_, AfterFade::reloadLevel);
}

void MenuInputs::MessageCancle() {
    click();
    islevelUIOpen = false;
    playState(CubeconfirmMessage, clips::kFadeOut);
    startRoutine(MessageDisappear());
}

// Reopened meanwhile, the new dialog keeps its flag and stays up.
Routine MenuInputs::MessageDisappear() {
    return hideAfterFade(confirm_, AfterFade::freeLevel);
}

// Does not call homeFade as CreditMessage does, since that would fade out the very dialog shown
// here.
void MenuInputs::HomeClick(const std::string& myanim) {
    click();
    islevelUIOpen = true;
    if (PaletteMessage) {
        isMenuOpen = false;
        setShown(PaletteBg, false);
        setShown(PaletteMessage, false);
    }
    isMenuOpen = true;
    showDialog(home_);
    playState(HomeMessage, myanim);
    paletteClose();
}

void MenuInputs::HomeMessageCancle() {
    click();
    islevelUIOpen = false;
    isMenuOpen = false;
    homeFade();
}

void MenuInputs::HomeMessageOK() {
    click();
    isMenuOpen = false;
    playState(HomeMessage, clips::kFadeOut);
    startRoutine(BackMenu());
}

Routine MenuInputs::HomeMessageDisappear() {
    return hideAfterFade(home_);
}

Routine MenuInputs::BackMenu() {
    co_await wait(kDialogFade);
    world().prefs().setInt(keys::FromMenu, 1);
    world().loadScene(scenes::Menu);
}

void MenuInputs::OnMPBackClick() {
    world().loadScene(scenes::Menu);
}

// ---- level select and loaders ----

void MenuInputs::OnLevelSelectionClick() {
    click();
    islevelUIOpen = true;
    isMenuOpen = true;
    showDialog(levelSelect_);
    paletteClose();
    homeFade();
}

void MenuInputs::OnLevelBackClick() {
    click();
    islevelUIOpen = false;
    isMenuOpen = false;
    // Hidden at once, without waiting for a fade. The routine then hides it once more a second
    // later, unless the level select has been opened again by then.
    setShown(LevelSelect, false);
    startRoutine(DisableLevelSelect());
}

Routine MenuInputs::DisableLevelSelect() {
    return hideAfterFade(levelSelect_);
}

void MenuInputs::OnLevelClick(int index) {
    click();
    PreferenceStore& prefs = world().prefs();
    const int flag = prefs.getInt(familyKey(modeKeys(puzzleMode(prefs)).unlockedLevel, index));
    // Written for locked and open levels alike. For a locked level 7 the key becomes 7, the unlock
    // dialog opens and nothing loads; OnUnlockYes leaves this value in place, as it writes no
    // level of its own.
    prefs.setInt(keys::videoUnlock, index);
    if (flag <= 0) {
        showDialog(unlock_);
        return;
    }
    loadLevelOfMode(index);
}

void MenuInputs::OnPopupCloseClick() {
    click();
    setShown(PopUp, false);
}

void MenuInputs::OnAutoLevelClick(int index) {
    click();
    loadAutoLevel(world(), index);
}

void MenuInputs::OnBoardTutorialClick() {
    click();
    // The tutorial writes its own keys as it starts.
    world().loadScene(scenes::BoardTutorial);
}

// ---- mode-switch dialogs ----

// The scene shows the dialogs; their handlers keep the flags.
void MenuInputs::openModeDialog() {
    click();
    paletteClose();
    // Has to follow paletteClose, which clears isMenuOpen whenever a PaletteBg exists.
    isMenuOpen = true;
    homeFade();
}

void MenuInputs::closeModeDialog() {
    click();
    isMenuOpen = false;
}

void MenuInputs::TimeAttackMessage(const std::string&) {
    click();
    islevelUIOpen = true;
    isMenuOpen = true;
    homeFade();
    paletteClose();
    homeFade();
}

void MenuInputs::TimeMessageOK() {
    // Only isMenuOpen is cleared here. The islevelUIOpen flag raised by TimeAttackMessage is left
    // set while TimeAttackLoad waits, and switchModeAndLoad lowers it if there is no level to
    // load.
    closeModeDialog();
    // The dialog keeps gameplay stopped, so its OK must lead somewhere: into Blitz, as the other OKs do.
    startRoutine(TimeAttackLoad());
}

void MenuInputs::TimeMessageCancle() {
    click();
    islevelUIOpen = false;
    isMenuOpen = false;
}

void MenuInputs::SinglePlayerMessage(const std::string&) {
    openModeDialog();
}

void MenuInputs::SingleMessageOk() {
    closeModeDialog();
    startRoutine(SingleLevelLoad());
}

void MenuInputs::SingleMessageCancle() {
    closeModeDialog();
}

void MenuInputs::ColorModeMessage(const std::string&) {
    openModeDialog();
}

void MenuInputs::ColorMessageOk() {
    closeModeDialog();
    startRoutine(ColorLevelLoad());
}

void MenuInputs::ColorMessageCancle() {
    closeModeDialog();
}

void MenuInputs::LocalMultiPlayerMessage(const std::string&) {
    openModeDialog();
}

void MenuInputs::LocalMultiPlayerMessageOK() {
    closeModeDialog();
    startRoutine(LocalMultiPlayerLoad());
}

void MenuInputs::LocalMultiPlayerMessageCancle() {
    closeModeDialog();
}

void MenuInputs::OnlineMultiPlayerMessage(const std::string&) {
    click();
    paletteClose();
    isMenuOpen = true;
}

void MenuInputs::onlineMultiMessageOk() {
    closeModeDialog();
}

void MenuInputs::OnlineMultiMessageCancle() {
    closeModeDialog();
}

void MenuInputs::LeaderBoarderMessage(const std::string&) {
    click();
    paletteClose();
    homeFade();
}

void MenuInputs::LeaderboardMessageOk() {
    click();
}

void MenuInputs::AchievementMessage(const std::string&) {
    click();
    paletteClose();
    homeFade();
}

void MenuInputs::CreditMessage(const std::string& myanim) {
    click();
    paletteClose();
    showDialog(credits_);
    // The fade plays on the first child, while showDialog and the later hide act on CreditsMessage
    // itself, so the parent must keep the animated child in first place.
    playState(firstChild(CreditsMessage), myanim);
    homeFade();
}

void MenuInputs::CreditMessageOk() {
    click();
    playState(firstChild(CreditsMessage), clips::kFadeOut);
    startRoutine(DisappearCreditsMessage());
}

Routine MenuInputs::DisappearCreditsMessage() {
    return hideAfterFade(credits_);
}

Routine MenuInputs::SingleLevelLoad() {
    return switchModeAndLoad(PuzzleMode::Genius);
}

Routine MenuInputs::ColorLevelLoad() {
    return switchModeAndLoad(PuzzleMode::Chromatic);
}

Routine MenuInputs::TimeAttackLoad() {
    return switchModeAndLoad(PuzzleMode::Blitz);
}

// Plays the level after the mode's last win.
Routine MenuInputs::switchModeAndLoad(PuzzleMode mode) {
    const ModeSwitch how = modeSwitch(mode);
    co_await wait(how.delay);
    if (how.clicksAlways && arc) arc->playOneShot(buttonClick);
    PreferenceStore& prefs = world().prefs();
    // Both keys are saved before the load, since a scene with this component picks its art, sounds
    // and start routine from them in Awake and OnEnable.
    prefs.setInt(keys::isHotseat, 0);
    setPuzzleMode(prefs, mode);
    // Nowhere to go: give the level back to the player instead of leaving it stopped.
    if (!loadLevelOfMode(prefs.getInt(modeKeys(mode).unlocked)) && how.freesLevelWhenNowhere)
        islevelUIOpen = false;
}

Routine MenuInputs::LocalMultiPlayerLoad() {
    co_await wait(kDialogFade);
    // A refused load leaves the level as it is: its keys must not say a match is being played.
    if (!world().loadScene(scenes::Hotseat)) co_return;
    PreferenceStore& prefs = world().prefs();
    prefs.setInt(keys::Levels, kHotseatLevel);
    prefs.setInt(keys::isHotseat, 1);
}

// Freezes time after the wait; the scale of 0 then holds until something sets it again, as
// endStartSequence does with 1.
Routine MenuInputs::DisableTime() {
    co_await wait(kDialogFade);
    world().setTimeScale(0.0f);
}

Routine MenuInputs::LeaderboardMessageDisappear() {
    co_await wait(kDialogFade);
}

// ---- sound ----

void MenuInputs::OnSoundClick() {
    // Asked for before the switch flips, so the old setting decides: turning the sound off still
    // requests a click, turning it on makes none.
    click();
    paletteClose();
    PreferenceStore& prefs = world().prefs();
    const int now = prefs.getInt(keys::IsSound) <= 0 ? 1 : 0;
    prefs.setInt(keys::IsSound, now);
    setSourceEnabled(arc, now == 0);
    setSourceEnabled(arc2, now == 0);
    homeFade();
}

// ---- skip and unlock dialogs ----

void MenuInputs::SkipMessage() {
    showDialog(skip_);
}

void MenuInputs::OnSkipYes() {
    click();
    PreferenceStore& prefs = world().prefs();
    // LevelSkipped is 1 here and 0 in OnUnlockYes, which tells a skip of the current level from
    // the unlock of a picked one. videoUnlock takes the level on screen from Levels.
    prefs.setInt(keys::LevelSkipped, 1);
    prefs.setInt(keys::videoUnlock, prefs.getInt(keys::Levels));
    playState(SkipLevelMessage, clips::kFadeOut);
    startRoutine(DisappearSkipMessage());
}

void MenuInputs::OnSkipNo() {
    click();
    playState(SkipLevelMessage, clips::kFadeOut);
    startRoutine(DisappearSkipMessage());
}

Routine MenuInputs::DisappearSkipMessage() {
    return hideAfterFade(skip_);
}

void MenuInputs::OnUnlockYes() {
    click();
    world().prefs().setInt(keys::LevelSkipped, 0);
    playState(UnlockMessage, clips::kFadeOut);
    startRoutine(DisappearUnlockMessage());
}

void MenuInputs::OnUnlockNo() {
    click();
    // A refusal changes no keys: videoUnlock keeps the level OnLevelClick stored, and just the
    // dialog goes away.
    playState(UnlockMessage, clips::kFadeOut);
    startRoutine(DisappearUnlockMessage());
}

Routine MenuInputs::DisappearUnlockMessage() {
    return hideAfterFade(unlock_);
}

}  // namespace mv
