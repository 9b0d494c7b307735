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

#include "board/board_play.h"
#include "board/level_rules.h"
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
#include "game/level_scene_map.h"
#include "game/puzzle_mode.h"
#include "game/share_links.h"
#include "game/world_record_table.h"

namespace mv {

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
    // The built-in values of its series and the scenes its way-on buttons lead to.
    const WorldRecordTable* records = &WorldRecordTable::singlePlayer();
    const CubeSeriesMap* series = &LevelSceneMap;
    const BlueCountTable* blueCounts = nullptr;  // none: the scene's own in `BlueCountTable::forScene`
    bool groupsFromScene = false;                // the recipe fills the group arrays: no tag search
    bool oneGemInScene = true;                   // a board gets no gem while one lies in the scene
    bool handlerClicks = true;                   // its popup and panel answers play the click
    bool blitzCaption = true;            // Blitz rewrites the Genius caption and hides the moves title
    std::string_view secondsUnit = "s";  // after the best time and the Blitz record
    float conversionSeconds = 3.0f;      // added to the Blitz clock by a converted tile
    ShareClickGate shareGate = kLevelShareGate;
    int drawLevel = 0;                // the level whose blue counts every draw takes; 0: "Levels"
    float popupFadeSeconds = 1.0f;    // an answered tile-conversion popup hides this long after
    float gemPeriod = kGemPeriod;     // scaled seconds per earned gem
    bool gemCapped = true;            // a gem is earned only while at most `kGemCap` are held
    bool gemHintForSpenders = false;  // the gem hint also for a player who once spent a gem
    float fadeStep = 0.025f;          // the character's alpha per frame of its fade-in
    bool dialogHoldsSwipes = true;    // an open in-level dialog holds the swipes
    bool timeOutHoldsSwipes = true;   // so does the Blitz time-out
    bool backInRealTime = false;      // Back leaves after a real second, also while the game is paused
};

class CubeLevelManager : public Behaviour {
public:
    // The board's play state: its swipe decoding, groups, top tiles, gem, popups and character.
    CubeBoardPlay board;
    // The decoding of its boards, with what they share (the layout text, the hint, the move label, the audio
    // source and its clips serve the rest of the level too).
    SwipeDecoder decoder{*this};

    // Scene references.
    Handle<MenuInputs> mi;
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
    virtual void StartYesClick();
    virtual void StartNoClick();
    virtual void OnNextClick(Handle<Image> NextBtn);
    virtual void OnRestartClick(Handle<Image> RetryBtn);
    virtual void OnBackClick(Handle<Image> HomeBtn);

    // The four social buttons.
    void OnRateUsClick();
    void OnTwitterClick();
    void OnShareClick();
    void OnFBClick();

    // The Blitz time-out's result texts.
    virtual void Updatescore();

    // The game pauses a second from now; the series' time-up starts it.
    Routine DisableTime();
    // A routine nothing in the game starts; kept for scenes that bind it.
    Routine DisableIncorrectSwipe();

    // The play state of board `which` (0 is the first), or none; a manager of two boards gives both.
    virtual CubeBoardPlay* boardPlay(int which) { return which == 0 ? &board : nullptr; }

    // Read by the character and by tests.
    bool timedOut() const { return isGameOver; }
    bool faded() const { return isVisible; }
    float elapsed() const { return gameTimer; }
    int levelColor() const { return colorCode; }
    const CubeSceneSettings& settings() const { return settings_; }

protected:
    explicit CubeLevelManager(CubeSceneSettings settings) : settings_(settings) {
        decoder.shared.loggedFaces = settings.loggedFaces;
    }

    bool AssignPositions(const ParsedLayout& levels);
    Routine InvalidSwipe();
    Routine EnableMove();

    // The scene's blue counts and surface groups.
    const BlueCountTable* blueCountTable() const;
    std::span<const CubeGroup> groups() const;

    // Every board it plays, from `boardPlay`.
    std::vector<CubeBoardPlay*> boards();

    // The steps on one board, or on every board alike: one draw serves them all, member k of one board
    // standing where member k of the others does.
    void searchGroups(CubeBoardPlay& play);
    void recolourSurface(std::span<CubeBoardPlay* const> plays);
    void tagAndDraw(std::span<CubeBoardPlay* const> plays);
    Routine CreateGem(CubeBoardPlay& play);
    void answerConversion(CubeBoardPlay& play, bool yes);
    void answerNoGem(CubeBoardPlay& play, Handle<Image> YesBtn);
    Routine DisableObsPopUP(CubeBoardPlay& play, int showsAtAnswer);
    Routine DisableCryPopUp(CubeBoardPlay& play, Handle<Image> YesBtn);
    Routine ShowTips();
    Routine DisappearBg();
    Routine MessageDisappear();
    Routine MessageDisappear2();
    Routine BackMenu();

    void click();
    // The Blitz clock of the frame, with its warning and time-out.
    virtual void runClock();
    // The main camera's orbit stops: the level is over.
    void stopOrbit();
    // The game-over panel fades and the level leaves for the menu a second later.
    void backToMenu(Handle<Image> HomeBtn);
    // The series its levels are numbered on, which its way-on buttons follow.
    const CubeSeriesMap& numbering() const;
    // One step of the character's fade-in; true in the frame it completes.
    bool fadeStep(float alphaStep);
    // The character's side, kept apart so this file needs only its name.
    static bool characterWalking(const CubeBoardPlay& play);
    static bool characterArrived(const CubeBoardPlay& play);
    void keepLevelInScene();
    int levels() const;
    PuzzleMode mode() const;
    void makeBlue(Object& cube);
    void leaveFor(std::string_view scene);
    // The scene of the next level, or the menu after the last; the scene of this level again.
    void loadNext();
    void loadRestart();

    int colorCode = 0;
    bool isVisible = false;
    bool isGemShown = false;
    float gemTimer = 10;
    float gameTimer = 0;
    bool isGameOver = false;

private:
    // Press, drag and release of the board's finger in this frame.
    void decodeSwipe(CubeBoardPlay& play);
    void enableHud();
    void writeWorldRecordText();
    bool keepLevelOf(const CubeSeriesMap& map);
    bool inputGateClosed(const CubeBoardPlay& play) const;
    static void switchCharacterOn(CubeBoardPlay& play);

    CubeSceneSettings settings_;
    ShareLinks shareLinks_{{*this, decoder.shared.arc, ButtonClick}, settings_.shareGate};
};

}  // namespace mv
