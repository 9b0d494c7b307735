// The step machine of the guided first level ("Tutorial" 1..9 in the store): the bulb, the two scripted
// swipes of the top face, the timed hints, the tile conversion and the exit to a level or the race.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "core/audio_clip.h"
#include "core/audio_source.h"
#include "core/component.h"
#include "core/handle.h"
#include "core/material.h"
#include "core/ui_image.h"
#include "tutorial/tutorial_rules.h"

namespace mv {

class Animator;
class Object;

class TutorialManager : public Behaviour {
public:
    // ---- scene data ----
    std::vector<Handle<Object>> TouchPlane;  // the cube's 9 planes; 1 and 4 are turned by the swipes
    std::vector<Handle<Object>> TopColl;     // the 9 top tiles "1".."9", tagged "Top"; start switched off
    Handle<AudioSource> arc;
    AudioClip swipeSound;
    AudioClip Beep;
    AudioClip buttonClick;
    Handle<Object> Bulb;  // child 2 is the tappable part (tag "Bulb"), child 3 the first-time pointer
    Handle<Animator> mycharacter;
    Handle<Object> Swipe3, Tut1Txt, lastText;
    Handle<Object> Tap6, TapText6, Tut2Txt;
    Handle<Object> Swipe1, Swipe1Txt;
    Handle<Object> Swipe2, Swipe2Txt;
    Handle<Object> Tap1, TapText1;
    Handle<Object> Tap2, TapText2;
    Handle<Object> Tap3, TapText3, Tut3Txt, newText;
    Handle<Object> Tap4, TapText4;
    Handle<Object> Gem;
    Handle<Object> ObsPopup;
    Handle<Object> GameOver;
    std::shared_ptr<Material> blueMat;
    std::shared_ptr<Material> redMat;
    std::vector<Handle<Image>> BgObj;   // two backgrounds
    std::vector<TextureSource> LevImg;  // the Genius, Blitz and Chromatic looks

    void OnEnable() override;
    void Update() override;

    // ---- buttons ----
    void OnYesClick();
    void OnStartClick();
    void OnRestartClick();
    void OnNextClick();
    void OnNext2Click();
    void EnableSwipe3() {}

    // ---- what the tutorial character uses; the routines run on the object that starts them ----
    Routine EnableBulb();
    Routine DisableTap();
    Routine EnableSwipe2();
    Routine DisableTap2();
    Routine DisableLastTap();
    void EnableTap4();

    // The Yes answers given in this scene: the character's delayed pause waits for one since its popup
    // opened.
    int yesAnswers() const { return yesAnswers_; }

private:
    void takeInput();
    void checkTouch(int from, int to);
    void EnablePlane(int index, bool isReverse, ScriptedSwipe swipe);
    void tapBulb(Object& part);
    void setOrbit(bool on);
    void switchTiles(std::initializer_list<int> tiles);
    void allTilesOff();
    void play(const AudioClip& clip);
    void beep() { play(Beep); }
    Object* bulbPart(int index) const;

    Routine DisableBulb();
    Routine EnableTutorial3();
    Routine StartTutorial();
    Routine DisableSwipe1();
    Routine DisableSwipe2();
    Routine EnableTap();
    Routine EnableTap2();
    Routine EnableTap3();
    Routine EnableNewSwipe();
    Routine LastTap();
    Routine ObsPopupClose();
    Routine GameStart();
    Routine GameReStart();

    bool isReady = false;  // the pointer went down since the last release
    bool isSwipe = false;
    bool isTop = false;  // the press began on a top tile
    int index1 = 0;      // the drag's start tile
    int index2 = 0;      // the tile under the drag now
    bool isSwipe1 = false;
    bool isSwipe2 = false;
    Handle<Object> Obstacle;  // the top tile of the last press on one; the tile Yes converts
    int yesAnswers_ = 0;
};

}  // namespace mv
