#include "frontend/menu_inputs.h"

#include <string>
#include <utility>

#include "core/animator.h"
#include "core/camera.h"
#include "core/clip_library.h"
#include "core/handle_actions.h"
#include "core/world.h"
#include "frontend/menu_states.h"
#include "game/family_key.h"
#include "game/keys.h"
#include "game/level_scene_map.h"
#include "game/puzzle_mode.h"
#include "game/scene_names.h"

namespace mv {
namespace {

constexpr float kDialogFade = 1.0f;  // every in-level dialog fades out for this long before it hides
constexpr float kStartAnimation = 2.75f;
constexpr float kTimeAttackDelay = 0.4f;
constexpr int kFirstRatingAfter = 5;  // starts counted before the first prompt
constexpr int kNextRatingAfter = 10;  // starts counted between prompts
constexpr int kHotseatLevel = 11;
constexpr std::string_view kStoreLink = "market://details?id=";

void setSourceEnabled(const Handle<AudioSource>& source, bool on) {
    if (source) source->setEnabled(on);
}

}  // namespace

// ---- lifecycle ----

void MenuInputs::Awake() {
    if (world().prefs().getInt(keys::isHotseat) <= 0) startRoutine(LevelStarted());
}

void MenuInputs::OnEnable() {
    PreferenceStore& prefs = world().prefs();
    const int tint = prefs.getInt(keys::CubeColor);
    if (blackCubes && tint >= 0 && tint < static_cast<int>(colors.size()))
        blackCubes->color = colors[static_cast<size_t>(tint)];

    if (prefs.getInt(keys::isHotseat) <= 0) {
        const PuzzleMode mode = puzzleMode(prefs);
        const int sprite = mode == PuzzleMode::Blitz ? 1 : mode == PuzzleMode::Chromatic ? 2 : 0;
        if (ColorPalette) ColorPalette->interactable = mode != PuzzleMode::Chromatic;
        if (sprite < static_cast<int>(LevImg.size())) {
            const TextureSource& art = LevImg[static_cast<size_t>(sprite)];
            if (LevImage) LevImage->sprite = art;
            for (const Handle<Image>& image : BgObj)
                if (image) image->sprite = art;
        }
        PaletteMessage = mode == PuzzleMode::Blitz       ? TimePaletteMessage
                         : mode == PuzzleMode::Chromatic ? ColorPaletteMessage
                                                         : SinglePaletteMessage;
        const bool muted = prefs.getInt(keys::IsSound) > 0;
        setSourceEnabled(arc, !muted);
        setSourceEnabled(arc2, !muted);
        const Handle<Object>& icon = mode == PuzzleMode::Blitz       ? (muted ? TimeSoundOff : TimeSoundOn)
                                     : mode == PuzzleMode::Chromatic ? (muted ? ColorSoundOff : ColorSoundOn)
                                                                     : (muted ? SoundOff : SoundOn);
        setShown(icon, true);
    }

    if (levelNum) levelNum->text = std::to_string(prefs.getInt(keys::Levels));
    prefs.setInt(keys::ResetUsed, 0);
}

void MenuInputs::Update() {
    if (world().device().isAndroid() && world().input().backPressed() && HomeMessage) {
        ++homeShows_;
        setShown(HomeMessage, true);
        playState(HomeMessage, clips::kFadeIn);
    }
}

// ---- level start and the rating prompt ----

Routine MenuInputs::LevelStarted() {
    co_await wait(0.0f);
    PreferenceStore& prefs = world().prefs();
    const int firstRating = prefs.getInt(keys::isFirstRating);
    if (prefs.getInt(keys::isRated) <= 0) {
        const int played = prefs.getInt(keys::PlayedCount) + 1;
        prefs.setInt(keys::PlayedCount, played);
        if (played > (firstRating <= 0 ? kFirstRatingAfter : kNextRatingAfter)) {
            prefs.setInt(keys::PlayedCount, 0);
            prefs.setInt(keys::isFirstRating, 1);
            setShown(rateMenu, true);
            // The level waits here until the prompt is answered.
            islevelUIOpen = true;
            co_return;
        }
    }
    enableAnimator(LevelsStart);
    co_await wait(kStartAnimation);
    endStartSequence();
}

Routine MenuInputs::LevelEnabled() {
    co_await wait(0.0f);
    enableAnimator(LevelsStart);
    co_await wait(kStartAnimation);
    endStartSequence();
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
    world().device().openUrl(std::string(kStoreLink) + std::string(world().device().packageName()));
    setShown(rateMenu, false);
    islevelUIOpen = false;
    startRoutine(LevelEnabled());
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
    switch (puzzleMode(world().prefs())) {
        case PuzzleMode::Blitz:
            return SubMenuPanalTime.get();
        case PuzzleMode::Chromatic:
            return SubMenuPanalColor.get();
        case PuzzleMode::Genius:
            break;
    }
    return SubMenuPanal.get();
}

void MenuInputs::loadLevelOfMode(int level) {
    // Out of range nothing loads and "Levels" keeps naming the level that is on screen.
    const std::optional<SceneLoad> load = LevelSceneMap.enter(level);
    if (!load) return;
    PreferenceStore& prefs = world().prefs();
    prefs.setInt(keys::Levels, level);
    prefs.setInt(keys::CurrentLevel, load->currentLevel);
    world().loadScene(load->scene);
}

// ---- menu panels ----

void MenuInputs::SubMenuOpenNClose() {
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
    ++confirmShows_;
    setShown(CubeconfirmMessage, true);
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
    const int shows = confirmShows_;
    co_await wait(kDialogFade);
    world().reloadScene();
    if (shows == confirmShows_) setShown(CubeconfirmMessage, false);
}

void MenuInputs::MessageCancle() {
    click();
    islevelUIOpen = false;
    playState(CubeconfirmMessage, clips::kFadeOut);
    startRoutine(MessageDisappear());
}

Routine MenuInputs::MessageDisappear() {
    const int shows = confirmShows_;
    co_await wait(kDialogFade);
    // Reopened meanwhile: the new dialog keeps its flag and stays up.
    if (shows != confirmShows_) co_return;
    islevelUIOpen = false;
    setShown(CubeconfirmMessage, false);
}

void MenuInputs::HomeClick(const std::string& myanim) {
    click();
    islevelUIOpen = true;
    if (PaletteMessage) {
        isMenuOpen = false;
        setShown(PaletteBg, false);
        setShown(PaletteMessage, false);
    }
    isMenuOpen = true;
    ++homeShows_;
    setShown(HomeMessage, true);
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
    const int shows = homeShows_;
    co_await wait(kDialogFade);
    if (shows == homeShows_) setShown(HomeMessage, false);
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
    ++levelSelectShows_;
    setShown(LevelSelect, true);
    paletteClose();
    homeFade();
}

void MenuInputs::OnLevelBackClick() {
    click();
    islevelUIOpen = false;
    isMenuOpen = false;
    setShown(LevelSelect, false);
    startRoutine(DisableLevelSelect());
}

Routine MenuInputs::DisableLevelSelect() {
    const int shows = levelSelectShows_;
    co_await wait(kDialogFade);
    if (shows == levelSelectShows_) setShown(LevelSelect, false);
}

void MenuInputs::OnLevelClick(int index) {
    click();
    PreferenceStore& prefs = world().prefs();
    const PuzzleMode mode = puzzleMode(prefs);
    const KeyFamily unlocked = mode == PuzzleMode::Blitz       ? families::TimeUnlockedLevel
                               : mode == PuzzleMode::Chromatic ? families::ColorUnlockedLevel
                                                               : families::UnlockedLevel;
    const int flag = prefs.getInt(familyKey(unlocked, index));
    prefs.setInt(keys::videoUnlock, index);
    if (flag <= 0) {
        ++unlockShows_;
        setShown(UnlockMessage, true);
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
    PreferenceStore& prefs = world().prefs();
    prefs.setInt(keys::AutoLevels, index);
    const std::optional<SceneLoad> load = AutoLevelSceneMap::enter(index);
    if (!load) return;
    prefs.setInt(keys::CurrentLevel, load->currentLevel);
    world().loadScene(load->scene);
}

// ---- mode-switch dialogs ----

void MenuInputs::TimeAttackMessage(const std::string&) {
    click();
    islevelUIOpen = true;
    isMenuOpen = true;
    homeFade();
    paletteClose();
    homeFade();
}

void MenuInputs::TimeMessageOK() {
    click();
    isMenuOpen = false;
    // The dialog keeps gameplay stopped, so its OK must lead somewhere: into Blitz, as the other OKs do.
    startRoutine(TimeAttackLoad());
}

void MenuInputs::TimeMessageCancle() {
    click();
    islevelUIOpen = false;
    isMenuOpen = false;
}

void MenuInputs::SinglePlayerMessage(const std::string&) {
    click();
    paletteClose();
    isMenuOpen = true;
    homeFade();
}

void MenuInputs::SingleMessageOk() {
    click();
    isMenuOpen = false;
    startRoutine(SingleLevelLoad());
}

void MenuInputs::SingleMessageCancle() {
    click();
    isMenuOpen = false;
}

void MenuInputs::ColorModeMessage(const std::string&) {
    click();
    paletteClose();
    isMenuOpen = true;
    homeFade();
}

void MenuInputs::ColorMessageOk() {
    click();
    isMenuOpen = false;
    startRoutine(ColorLevelLoad());
}

void MenuInputs::ColorMessageCancle() {
    click();
    isMenuOpen = false;
}

void MenuInputs::LocalMultiPlayerMessage(const std::string&) {
    click();
    paletteClose();
    isMenuOpen = true;
    homeFade();
}

void MenuInputs::LocalMultiPlayerMessageOK() {
    click();
    isMenuOpen = false;
}

void MenuInputs::LocalMultiPlayerMessageCancle() {
    click();
    isMenuOpen = false;
}

void MenuInputs::OnlineMultiPlayerMessage(const std::string&) {
    click();
    paletteClose();
    isMenuOpen = true;
}

void MenuInputs::onlineMultiMessageOk() {
    click();
    isMenuOpen = false;
}

void MenuInputs::OnlineMultiMessageCancle() {
    click();
    isMenuOpen = false;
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
    ++creditsShows_;
    setShown(CreditsMessage, true);
    playState(firstChild(CreditsMessage), myanim);
    homeFade();
}

void MenuInputs::CreditMessageOk() {
    click();
    playState(firstChild(CreditsMessage), clips::kFadeOut);
    startRoutine(DisappearCreditsMessage());
}

Routine MenuInputs::DisappearCreditsMessage() {
    const int shows = creditsShows_;
    co_await wait(kDialogFade);
    if (shows == creditsShows_) setShown(CreditsMessage, false);
}

Routine MenuInputs::SingleLevelLoad() {
    co_await wait(kDialogFade);
    PreferenceStore& prefs = world().prefs();
    prefs.setInt(keys::isHotseat, 0);
    setPuzzleMode(prefs, PuzzleMode::Genius);
    loadLevelOfMode(prefs.getInt(keys::UnlockedLevel));
}

Routine MenuInputs::ColorLevelLoad() {
    co_await wait(kDialogFade);
    PreferenceStore& prefs = world().prefs();
    prefs.setInt(keys::isHotseat, 0);
    setPuzzleMode(prefs, PuzzleMode::Chromatic);
    loadLevelOfMode(prefs.getInt(keys::ColorUnlockedLevel));
}

Routine MenuInputs::TimeAttackLoad() {
    co_await wait(kTimeAttackDelay);
    if (arc) arc->playOneShot(buttonClick);
    PreferenceStore& prefs = world().prefs();
    prefs.setInt(keys::isHotseat, 0);
    setPuzzleMode(prefs, PuzzleMode::Blitz);
    const int level = prefs.getInt(keys::TimeUnlockedLevel);
    if (LevelSceneMap.enter(level)) {
        loadLevelOfMode(level);
    } else {
        // Nowhere to go: give the level back to the player instead of leaving it stopped.
        islevelUIOpen = false;
    }
}

Routine MenuInputs::LocalMultiPlayerLoad() {
    co_await wait(kDialogFade);
    PreferenceStore& prefs = world().prefs();
    prefs.setInt(keys::Levels, kHotseatLevel);
    prefs.setInt(keys::isHotseat, 1);
    world().loadScene(scenes::Hotseat);
}

Routine MenuInputs::DisableTime() {
    co_await wait(kDialogFade);
    world().setTimeScale(0.0f);
}

Routine MenuInputs::LeaderboardMessageDisappear() {
    co_await wait(kDialogFade);
}

// ---- sound ----

void MenuInputs::OnSoundClick() {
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
    ++skipShows_;
    setShown(SkipLevelMessage, true);
}

void MenuInputs::OnSkipYes() {
    click();
    PreferenceStore& prefs = world().prefs();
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
    const int shows = skipShows_;
    co_await wait(kDialogFade);
    if (shows == skipShows_) setShown(SkipLevelMessage, false);
}

void MenuInputs::OnUnlockYes() {
    click();
    world().prefs().setInt(keys::LevelSkipped, 0);
    playState(UnlockMessage, clips::kFadeOut);
    startRoutine(DisappearUnlockMessage());
}

void MenuInputs::OnUnlockNo() {
    click();
    playState(UnlockMessage, clips::kFadeOut);
    startRoutine(DisappearUnlockMessage());
}

Routine MenuInputs::DisappearUnlockMessage() {
    const int shows = unlockShows_;
    co_await wait(kDialogFade);
    if (shows == unlockShows_) setShown(UnlockMessage, false);
}

}  // namespace mv
