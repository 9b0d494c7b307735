// The level controller of the line-drawing puzzle: loads the level's solution, runs the 300 s clock, shows
// hints, clears the drawing, and on a win unlocks and loads the next level.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/assets.h"
#include "core/audio_clip.h"
#include "core/component.h"
#include "core/handle.h"
#include "core/math.h"
#include "linegame/level_file.h"

namespace mv {

class AudioSource;
class DrawLine2;
class LineRenderer;
class Object;
class Text;
class World;

// A level's picture: how to build it, and where it sits under `CanvasObj`.
struct LevelPicture {
    std::function<Object&(World&)> build;
    Vec3 localPosition{0.0f};
    Vec3 localScale{1.0f};
};

class LevelManager : public Behaviour {
public:
    // ---- scene data ----
    Handle<Text> minLabel;
    Handle<Text> secLabel;
    Handle<Object> timeDisplay;            // the clock's display
    Handle<Object> gameOverDisplay;        // shown once the time is up
    Handle<Object> CanvasObj;              // the level picture's parent
    std::vector<LevelPicture> LevelImage;  // index level - 1
    Handle<Text> LevelTxt;
    Handle<DrawLine2> DrawLine;
    std::vector<Handle<Object>> Dots;  // index dot - 1
    AssetText TextData;                // the level file, as the scene read it
    std::string TextDataName{kLineLevelFile};
    Handle<Object> faultDisplay;  // shown, with the reason in `faultTxt`, when the level file is refused
    Handle<Text> faultTxt;
    AudioClip myClip;
    Vec4 curColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool timeStart = false;  // the clock runs; the start prompt's answer sets it

    void OnEnable() override;
    void Update() override;

    // The win test; each detector starts it when it is enabled.
    Routine CheckLevel();
    void ShowGameOver();
    Routine OnNextClick();

    // ---- buttons ----
    void OnHintClick();
    void OnResetClick();
    void OnColor(int index);

    // ---- read by tests and the shell ----
    int playingLevel() const { return level; }
    float timeLeft() const { return time; }
    const std::vector<int>& solution() const { return HintIndex; }
    // Why the level could not be loaded; empty once it is.
    const std::string& levelFault() const { return fault_; }

private:
    Routine ShowHintAnim(Handle<LineRenderer> go);
    void GetData();
    void AssignData(const std::vector<HintForm>& read);
    void showLevelPicture();
    void showFault();
    Vec3 dotPosition(int dot) const;
    void click();

    int level = 0;
    float time = 0.0f;
    std::vector<HintForm> forms;
    std::vector<int> HintIndex;
    Handle<AudioSource> SourceOfAudio;
    std::string fault_;
    Handle<Object> picture_;
    bool won_ = false;  // several strokes may finish the figure; the level is won once
};

}  // namespace mv
