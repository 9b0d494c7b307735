// The main menu "Menu": its intro, the bobbing cube, the four mode buttons with their locks and the exit
// that sends the player on, options, the music switch, credits, privacy, the quit dialog, the share
// buttons and the rank screen's button. Every field is rebuilt from the store when the menu loads.
#pragma once

#include <memory>
#include <vector>

#include "core/animation.h"
#include "core/audio_clip.h"
#include "core/audio_source.h"
#include "core/button.h"
#include "core/component.h"
#include "core/handle.h"
#include "core/material.h"
#include "core/math.h"
#include "core/object.h"
#include "core/routine.h"
#include "core/ui_image.h"
#include "frontend/menu_dispatch.h"
#include "game/share_links.h"

namespace mv {

class MenuAnimation : public Behaviour {
public:
    std::vector<Handle<Animation>> AllAnimations;  // 0 plays "TitleText" and "TitleReverse"
    std::vector<Handle<Object>> BothCube;          // 0 bobs up and down
    std::vector<Handle<Animation>> BothCubeAnim;   // 0 plays "BlackCubeFormaton"
    int mycount = 0;
    bool check = true;

    Handle<Object> GameText;
    Handle<Object> Cube;
    Handle<Object> SelectionMenu;  // carries the mode panel's animation controller
    Handle<Object> FirstNotificationPopup;
    std::vector<Handle<Button>> ModeBtns;  // 0 Genius, 1 Blitz, 2 Chromatic, 3 two players
    std::vector<TextureSource> ImgTex;     // 0..3 pressed looks; 5, 6, 7 the looks given back to 1, 2, 3
    Vec4 geniusColor{1.0f};
    Vec4 blitzColor{1.0f};
    Vec4 chromaticColor{1.0f};
    Handle<Object> ChromaticLock;
    Handle<Object> BlitzLock;
    Handle<Object> HotseatLock;
    Handle<Object> ProgressCircleColor;
    Handle<Object> ProgressCircletimer;
    Handle<Object> ChromaticPopup;  // the lock popups: child 0 carries their fade
    Handle<Object> BlitzPopup;
    Handle<Object> HotseatPopup;
    Handle<Object> OptionsMenu;
    Handle<Image> OptionBtn;
    TextureSource OptionOn;
    TextureSource OptionOff;
    Handle<Object> audioBtn;  // child 1 is the muted mark
    Handle<Object> HomeMessage;
    Handle<Object> creditsBg;
    Handle<Object> privacyBg;
    Handle<AudioSource> arc;
    AudioClip menuClick;
    std::shared_ptr<Material> blackCubes;
    Vec4 colors{1.0f};
    Handle<Behaviour> cubeRotation;  // the menu cube's turning, off until the intro has played
    Handle<Object> rankPanel;        // the rank screen, shown by its button

    void Start() override;
    void Update() override;
    void MyCubesAnim();

    void OnSingleClick();
    void OnTimeAttackClick();
    void OnColorModeClick();
    void OnOfflineClick();
    void OnOnlineClick();
    void OnYesClick();
    void OnNoClick();
    void OnOptionsClick();
    void OnOptionsCloseClick();
    void OnSoundClick();
    void OnCreditsClick();
    void OnCreditsBackClick();
    void OnPrivacyClick();
    void OnPrivacyBackClick();
    void HomeMessageYes();
    void HomeMessageNo();
    void QuitClick();
    void BlackScreenInput();
    void OnRankClick();

    void OnFBClick() { share_.OnFBClick(); }
    void OnTwitterClick() { share_.OnTwitterClick(); }
    void OnRateUsClick() { share_.OnRateUsClick(); }
    void OnShareClick() { share_.OnShareClick(); }

    Routine TitleTextPlay();
    Routine BlackCubeFormation();
    Routine BlackLevelLoading();
    Routine DisableOptionsMenu();
    Routine DisappearPopup();
    Routine FirstNotificationClose();
    Routine HomeMessageDisappear();
    Routine CreditsMessageDisappear();
    Routine PrivacyMessageDisappear();

    bool isLeaving() const { return leaving_; }

private:
    // A panel that hides a while after its close. Each show counts, so a hide that finds the panel shown
    // again since its close leaves it up.
    struct DelayedHide {
        Handle<Object> MenuAnimation::*panel;
        int shows = 0;
    };
    struct LockPopup {
        Handle<Object>* popup;
        int button;
        int look;
    };

    void click();
    void pressMode(int button, const Vec4* labelColor);
    void closeOptions();
    void show(DelayedHide& panel);
    Routine hideLater(const DelayedHide& panel, float seconds);
    LockPopup* popupToClose();
    void closePopup();

    float speed1 = 0.01f;
    LastLevels last_;  // the highest unlocked level minus 1 of each mode
    bool isOptionsMenuOpen = false;
    bool leaving_ = false;     // an exit sequence runs: more mode presses would redirect it
    bool dispatched_ = false;  // a scene load was asked for: nothing of this menu may write keys now

    DelayedHide options_{&MenuAnimation::OptionsMenu};
    DelayedHide credits_{&MenuAnimation::creditsBg};
    DelayedHide privacy_{&MenuAnimation::privacyBg};
    DelayedHide home_{&MenuAnimation::HomeMessage};
    DelayedHide notice_{&MenuAnimation::FirstNotificationPopup};
    std::vector<LockPopup> popups_{{&BlitzPopup, 1, 5}, {&ChromaticPopup, 2, 6}, {&HotseatPopup, 3, 7}};
    Handle<Object> popupClosing_;  // the popup the pending fade hides
    ShareLinks share_{{*this, arc, menuClick}, kMenuShareGate};
};

}  // namespace mv
