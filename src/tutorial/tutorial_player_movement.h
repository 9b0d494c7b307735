// The tutorial's character: the tap-to-walk design on the 3 x 3 top face with steps to all eight
// neighbours; its arrivals drive the tutorial steps that end with a walk, and the goal ends the tutorial.
#pragma once

#include "board/character_walker.h"

namespace mv {

class TutorialManager;

class TutorialPlayerMovement : public CharacterWalker {
public:
    TutorialPlayerMovement();

    // ---- scene data (besides the walker's own) ----
    Handle<TutorialManager> tmgr;
    AudioClip Beep;
    Handle<Object> animBg;  // hidden when the fade-in ends
    Handle<Object> Tap3, TapText3;
    Handle<Object> Tap4, TapTxt;
    Handle<Object> GameOver;
};

}  // namespace mv
