// The in-level shell of the line-drawing puzzle: times the level's start, blinks the start prompt, starts
// the clock when the prompt is answered, and runs the home and skip dialogs that pause the game.
#pragma once

#include "core/audio_clip.h"
#include "core/audio_source.h"
#include "core/button.h"
#include "core/component.h"
#include "core/handle.h"
#include "core/object.h"
#include "linegame/draw_line2.h"
#include "linegame/level_manager.h"

namespace mv {

class StartGame : public Behaviour {
public:
    // ---- scene data ----
    Handle<LevelManager> LevManag;  // disabled until the level may load
    Handle<DrawLine2> DrawLine;
    Handle<Object> DrawingStart;  // shown while play is running
    Handle<Object> HomeMessage;
    Handle<Object> ShowSkipMessage;
    Handle<Object> letsTryMsgBox;  // the start prompt: an image and an animation controller
    Handle<Object> MenuOption;     // its animation controller plays as the level starts
    AudioClip myClip;
    Handle<Button> backBtn;
    Handle<Button> resetBtn;
    Handle<Button> shopBtn;
    Handle<Button> hintsBtn;
    Handle<Button> optionBtn;
    Handle<Button> skipBtn;

    void OnEnable() override;

    // ---- buttons ----
    void onletsTryClick();
    void ClickOnHome(int tapCount);
    void SkipLevel(int SkipCount);
    void IngameOptions(int tapCount);
    void onRetryYesClick();

private:
    Routine waitForImage();
    Routine GameBegin();
    Routine waitForFlash1();
    Routine waitForFlash2();
    Routine waitForDisplay(Handle<Object> dialog);
    void click();
    void setDrawing(bool on);

    Handle<AudioSource> SourceOfAudio;
};

}  // namespace mv
