// The HUD and pause menu of a single-player cube level: the level-start sequence with the rating prompt,
// the mode's HUD, the submenu, palette, camera reset, restart, home, level select and mode dialogs.
// Gameplay reads StartTimer, islevelUIOpen and isMenuOpen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/audio_clip.h"
#include "core/audio_source.h"
#include "core/button.h"
#include "core/component.h"
#include "core/handle.h"
#include "core/material.h"
#include "core/math.h"
#include "core/object.h"
#include "core/ui_image.h"
#include "core/ui_text.h"
#include "game/play_kind.h"
#include "game/puzzle_mode.h"

namespace mv {

class MenuInputs : public Behaviour {
public:
    // Read by gameplay.
    bool StartTimer = false;     // the level-start sequence has ended; the time-attack clock may run
    bool islevelUIOpen = false;  // an in-level dialog is open; swipes, taps, the clock and orbiting stop
    bool isMenuOpen = false;     // the menu or one of its dialogs is open; orbiting stops
    bool isUIOpen = false;       // state of the menu toggle

    Handle<Object> rateMenu;
    Handle<Object> LevelsStart;  // carries the start animation's controller, enabled to play it
    Handle<Object> MeunAppear;
    Handle<Object> LeftPanel1;
    Handle<Object> LeftPanel2;
    Handle<Object> RightPanel;
    Handle<Object> subMenuFlicker;
    Handle<Object> MenuBg;
    Handle<Object> SubMenuPanal;
    Handle<Object> SubMenuPanalTime;
    Handle<Object> SubMenuPanalColor;
    Handle<Object> H_and_LFlicker;
    Handle<Object> H_and_LPanal;
    Handle<Object> Menu;
    Handle<Object> MenuBtn;
    Handle<Object> PaletteBg;
    Handle<Object> PaletteMessage;  // the current mode's palette, chosen when enabled
    Handle<Object> SinglePaletteMessage;
    Handle<Object> TimePaletteMessage;
    Handle<Object> ColorPaletteMessage;
    Handle<Button> ColorPalette;  // not usable in Chromatic
    std::shared_ptr<Material> blackCubes;
    std::vector<Vec4> colors;  // the tints; "CubeColor" indexes them
    Handle<Image> LevImage;
    std::vector<Handle<Image>> BgObj;   // 11 images that wear the mode's sprite
    std::vector<TextureSource> LevImg;  // 0 Genius, 1 Blitz, 2 Chromatic
    Handle<Text> levelNum;
    Handle<Object> SoundOn;
    Handle<Object> SoundOff;
    Handle<Object> TimeSoundOn;
    Handle<Object> TimeSoundOff;
    Handle<Object> ColorSoundOn;
    Handle<Object> ColorSoundOff;
    Handle<AudioSource> arc;
    Handle<AudioSource> arc2;
    AudioClip buttonClick;
    Vec3 CamPos{0.0f};
    Vec3 CamRot{0.0f};
    Handle<Object> CubeconfirmMessage;
    Handle<Object> HomeMessage;
    Handle<Object> LevelSelect;
    Handle<Object> PopUp;
    Handle<Object> CreditsMessage;
    Handle<Object> SkipLevelMessage;
    Handle<Object> UnlockMessage;
    // Set by the recipe. A level of the two-player series plays its level start and sets up the mode's HUD
    // like a single player's, as its clock waits for that start; any other level entered by two players
    // (the race's Next) skips both.
    PlayKind kind = PlayKind::single;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Menu panels
    void SubMenuOpenNClose();
    void CloseMenu();
    void ShownHideMenu();
    void CloseUI() {}
    void HomeAndLevelSelection();
    void PaletteSelection();
    void OnColorClick(int index);

    // Camera reset, restart and home
    void CubeResetClick();
    void CubeResetMessage(const std::string& myanim);
    void MessageOK();
    void MessageCancle();
    void HomeClick(const std::string& myanim);
    void HomeMessageCancle();
    void HomeMessageOK();
    void OnMPBackClick();

    // Level select and loaders
    void OnLevelSelectionClick();
    void OnLevelBackClick();
    void OnLevelClick(int index);
    void OnPopupCloseClick();
    void OnAutoLevelClick(int index);
    void OnBoardTutorialClick();

    // Mode-switch dialogs
    void TimeAttackMessage(const std::string& myanim);
    void TimeMessageOK();
    void TimeMessageCancle();
    void SinglePlayerMessage(const std::string& myanim);
    void SingleMessageOk();
    void SingleMessageCancle();
    void ColorModeMessage(const std::string& myanim);
    void ColorMessageOk();
    void ColorMessageCancle();
    void LocalMultiPlayerMessage(const std::string& myanim);
    void LocalMultiPlayerMessageOK();
    void LocalMultiPlayerMessageCancle();
    void OnlineMultiPlayerMessage(const std::string& myanim);
    void onlineMultiMessageOk();
    void OnlineMultiMessageCancle();
    void LeaderBoarderMessage(const std::string& myanim);
    void LeaderboardMessageOk();
    void AchievementMessage(const std::string& myanim);
    void CreditMessage(const std::string& myanim);
    void CreditMessageOk();

    void OnSoundClick();

    // Skip and unlock dialogs
    void SkipMessage();
    void OnSkipYes();
    void OnSkipNo();
    void OnUnlockYes();
    void OnUnlockNo();

    // Rating prompt
    void onRateYesClick();
    void onRateNoClick();

    // The time-attack OK starts the first; nothing in the game starts the others.
    Routine TimeAttackLoad();
    Routine LocalMultiPlayerLoad();
    Routine DisableTime();
    Routine LeaderboardMessageDisappear();

private:
    // The level start and the mode's HUD run: one player, or the two-player series.
    bool playsLevelStart() const;

    // A dialog that fades out before it hides. A hide that finds the dialog shown again since its close
    // leaves it up, so an open flag never stands over an empty screen.
    struct FadingDialog {
        Handle<Object> MenuInputs::*dialog;  // the field that holds it
        int shows = 0;
    };
    // What the end of a dialog's fade does besides the hide.
    enum class AfterFade {
        hide,
        freeLevel,    // with the hide, gameplay input returns
        reloadLevel,  // the level reloads, whether or not the dialog was shown again
    };

    Routine LevelStarted();
    Routine LevelEnabled();
    Routine SubMenuClose();
    Routine HomeAndLevelClose();
    Routine LandH_Display();
    Routine HomeMessageDisappear();
    Routine CubeReset();
    Routine MessageDisappear();
    Routine BackMenu();
    Routine DisableLevelSelect();
    Routine SingleLevelLoad();
    Routine ColorLevelLoad();
    Routine DisappearCreditsMessage();
    Routine DisappearSkipMessage();
    Routine DisappearUnlockMessage();

    Routine playLevelStart(bool mayAskForRating);
    bool askForRating();
    void showDialog(FadingDialog& fading);
    Routine hideAfterFade(const FadingDialog& fading, AfterFade after = AfterFade::hide);
    Routine switchModeAndLoad(PuzzleMode mode);
    void openModeDialog();
    void closeModeDialog();
    void click();
    void paletteClose();
    void homeFade();
    void endStartSequence();
    void paletteMessageStep();
    Object* modePanel() const;
    bool loadLevelOfMode(int level);

    int Inputcount1 = 0;
    int Inputcount2 = 0;

    FadingDialog home_{&MenuInputs::HomeMessage};
    FadingDialog confirm_{&MenuInputs::CubeconfirmMessage};
    FadingDialog levelSelect_{&MenuInputs::LevelSelect};
    FadingDialog credits_{&MenuInputs::CreditsMessage};
    FadingDialog skip_{&MenuInputs::SkipLevelMessage};
    FadingDialog unlock_{&MenuInputs::UnlockMessage};
    int handLToggles_ = 0;  // opens and closes of the home-and-level panel: a late show finds it closed
};

}  // namespace mv
