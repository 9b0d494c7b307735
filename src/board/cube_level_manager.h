// The one design behind every single-player cube level manager: it sets up the board and its blue cubes,
// fades the character in, runs the gem timer and the Blitz clock, gates the swipe decoder of its board,
// answers the tile-conversion popups and drives the level's panels and navigation buttons. The scenes
// differ only by their `CubeSceneSettings` and a few hooks.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/swipe_board.h"
#include "board/swipe_decoder.h"
#include "core/audio_clip.h"
#include "core/component.h"
#include "core/handle.h"
#include "core/material.h"
#include "core/math.h"
#include "core/object.h"
#include "core/ui_image.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "frontend/menu_inputs.h"
#include "game/blue_count_table.h"
#include "game/puzzle_mode.h"
#include "game/share_links.h"

namespace mv {

class AutoPlayerMovement;

// What one cube scene changes in the design.
struct CubeSceneSettings {
    std::string_view scene;       // its name; the blue counts and groups come from its `BlueCountTable`
    int row = 1;                  // the "CurrentLevel" row it writes when enabled
    bool hasTips = true;          // only "Level1" has the tips panel
    int gemHintMaxLevel = 8;      // the gem hint is shown only while "Levels" is at most this
    int gemTileCount = 9;         // the gem lands on one of the top tiles 1..this
    bool gemAvoidsGoal = true;    // the goal tile lies among them and is skipped
    bool showGemsAtStart = true;  // `GemsTxt` shows "Gems" before the first frame
    bool searchGroupsInHotseat = false;      // keep the scene's group arrays when two players play
    bool recordTextInHotseat = true;         // the world-record text and "isColorTutorial" also in two-player
    std::string_view timeoutLog = "level ";  // empty: no log line at the Blitz time-out
    std::string_view yourRecordUnit = "s";   // after the run's time on the game-over panel
    std::string_view drawLog;                // before the blue-cube draw, followed by "Levels"; empty: none
    FaceSet loggedFaces{};                   // faces whose checks log their start and end tile
};

class CubeLevelManager : public Behaviour {
public:
    // The board's swipe decoding: its planes, refusal notice, camera, finger, lock and press state.
    SwipeBoard swipe;
    // The board's scene data and turn lock under the names the scenes and the character know.
    std::vector<Handle<Object>>& TouchPlane = swipe.TouchPlane;
    Handle<Object>& IncorrectSwipe = swipe.IncorrectSwipe;
    bool& canMove = swipe.canMove;  // set for the board's lock seconds after an accepted turn

    // The board's decoding, with what every board's swipes share; the label and the audio source serve the
    // rest of the level too.
    SwipeDecoder decoder{*this};
    std::string& LevelData = decoder.shared.LevelData;       // the text of the scene's level layout file
    Handle<Object>& smallSwipe = decoder.shared.smallSwipe;  // a swipe hint the decoder only hides
    Handle<Text>& MovesTxt = decoder.shared.MovesTxt;
    Handle<AudioSource>& arc = decoder.shared.arc;
    AudioClip& swipeSound = decoder.shared.swipeSound;
    AudioClip& Beep = decoder.shared.Beep;

    // Scene references.
    Handle<AutoPlayerMovement> pm;  // the character, held switched off until the fade-in ends
    Handle<MenuInputs> mi;
    std::vector<Handle<Object>> CubeObj;   // "Corner"
    std::vector<Handle<Object>> CubeObj2;  // "Center"
    std::vector<Handle<Object>> CubeObj3;  // "Edge"
    std::vector<Handle<Object>> CubeObj4;  // "Rest" in "Level1" and "Level2"
    std::vector<Handle<Object>> TopObj;    // top tile k + 1 at index k
    Prefab Gem;
    std::shared_ptr<Material> blueMat;
    std::vector<std::shared_ptr<Material>> ColorMat;  // six colours of Chromatic
    std::shared_ptr<Material> PlayerMat;              // its alpha is the fade-in
    Handle<Object> PlayerCube;
    Handle<Object> PlayerBase;
    Handle<Object> HUD;
    Handle<Object> MovesTitle;
    Handle<Object> TimeTitle;
    Handle<Object> TimeObj;  // holds the Blitz clock; its `Animator` runs only during the warning
    Handle<Object> SkipBtn;
    Handle<Text> GemsTxt;
    Handle<Text> WorldRecordTxt;
    Handle<Text> TimeText;
    Handle<Text> geniusText;
    Handle<Text> secLabel;
    Handle<Text> YourRecord;
    Handle<Text> WorldRecord;
    Handle<Object> GameOver;    // the game-over panel, with "FadeIn" and "FadeOut"
    Handle<Object> gemMessage;  // the gem hint, with "IncorrectSwipeAnimRev"
    Handle<Object> ObsPopup;
    Handle<Object> CrystalPopup;
    Handle<Object> StartMessage;
    Handle<Object> Bg;
    Handle<Object> Bg1;
    Handle<Object> Bg2;
    Handle<Object> Tips;  // only in scenes with tips
    AudioClip ButtonClick;
    AudioClip popUpSound;
    float crystalTimer = 300;  // seconds to the next earned gem
    float currentTime = 0;     // the Blitz limit of this level

    void OnEnable() override;
    void Start() override;
    void Update() override;

    // Face checks: the start and end tile of a drag on one face of the board.
    void checkTouch(int ind1, int ind2);
    void checkLeftTouch(int ind1, int ind2);
    void checkRightTouch(int ind1, int ind2);
    void checkBottomTouch(int ind1, int ind2);
    void checkBackTouch(int ind1, int ind2);
    void checkFrontTouch(int ind1, int ind2);
    // Accepts or refuses a turn of plane `value` (an index of `TouchPlane`) in direction `flag`.
    void EnablePlane(int value, bool flag);
    // The locked planes of the character's tile from the layout; false when that tile has none.
    bool GetLevel();

    // The tile-conversion and no-gem popups.
    void OnYesClick();
    void OnNoClick();
    void OnCrystalYesClick(Handle<Image> YesBtn);

    // Panels and navigation.
    void ObjectiveYesClick();
    void StartYesClick();
    void StartNoClick();
    virtual void OnNextClick(Handle<Image> NextBtn);
    virtual void OnRestartClick(Handle<Image> RetryBtn);
    virtual void OnBackClick(Handle<Image> HomeBtn);

    // The four social buttons.
    void OnRateUsClick();
    void OnTwitterClick();
    void OnShareClick();
    void OnFBClick();

    // The Blitz time-out's result texts.
    void Updatescore();

    // Routines that nothing in the game starts; kept for scenes that bind them.
    Routine DisableTime();
    Routine DisableIncorrectSwipe();

    // Read by the character and by tests.
    bool timedOut() const { return isGameOver; }
    // A plane of the board is turning: steps and popups wait.
    bool turnLocked() const { return canMove; }
    bool faded() const { return isVisible; }
    float elapsed() const { return gameTimer; }
    int levelColor() const { return colorCode; }
    // Answers given to the tile-conversion popup in this scene: a delayed pause that sees the count changed
    // since its popup opened knows that popup is gone, whatever dialog is open now.
    int popupAnswers() const { return popupAnswers_; }
    // The character has shown the tile-conversion popup (again).
    void conversionPopupShown() { ++popupShows_; }
    Object* obstacle() const { return Obstacle.get(); }
    const CubeSceneSettings& settings() const { return settings_; }

protected:
    explicit CubeLevelManager(CubeSceneSettings settings) : settings_(settings) {
        decoder.shared.loggedFaces = settings.loggedFaces;
    }

    bool AssignPositions(const ParsedLayout& levels);
    Routine InvalidSwipe();
    Routine EnableMove();

    // The surface groups in `BlueCountTable` order; variants with more groups add their arrays here.
    virtual std::vector<Handle<Object>>* groupObjects(size_t group);
    // The scene's surface groups.
    std::span<const CubeGroup> groups() const;

    Routine CreateGem();
    Routine DisableObsPopUP(int showsAtAnswer);
    Routine DisableCryPopUp(Handle<Image> YesBtn);
    Routine ShowTips();
    Routine DisappearBg();
    Routine MessageDisappear();
    Routine MessageDisappear2();
    Routine BackMenu();

    void click();
    void keepLevelInScene();
    int levels() const;
    PuzzleMode mode() const;
    void makeBlue(Object& cube);
    void leaveFor(std::string_view scene);
    // The scene of the next level, or the menu after the last; the scene of this level again.
    void loadNext();
    void loadRestart();

    Handle<Object>& Obstacle =
        decoder.shared.Obstacle;                 // the top tile on which the last press on a top tile began
    bool& isInvalid = decoder.shared.isInvalid;  // a refusal feedback is running

    int colorCode = 0;
    bool isVisible = false;
    bool isGemShown = false;
    float gemTimer = 10;
    float gameTimer = 0;
    bool isGameOver = false;

private:
    // Press, drag and release of the board's finger in this frame.
    void decodeSwipe();
    void enableHud();
    void writeWorldRecordText();
    void tagAndDraw();
    void recolourSurface();
    void runClock();
    bool inputGateClosed() const;
    // The character's side, kept apart so this file needs only its name.
    bool characterWalking() const;
    bool characterArrived() const;
    void switchCharacterOn();

    CubeSceneSettings settings_;
    int popupAnswers_ = 0;
    ShareLinks shareLinks_{{*this, arc, ButtonClick}, kLevelShareGate};
    int popupShows_ = 0;
};

}  // namespace mv
