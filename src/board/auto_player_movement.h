// The character of the single-player cube scenes "Level1" .. "Level4": the walk of `CharacterWalker`, and on
// the goal the level's results (unlocks, best values, records, scores, counters, achievement flags) or, with
// two players, the round end of the race.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "board/character_walker.h"
#include "board/level_result.h"
#include "core/http.h"
#include "core/ui_image.h"
#include "game/cube_size_table.h"
#include "game/play_kind.h"
#include "game/puzzle_mode.h"
#include "game/world_record_table.h"

namespace mv {

class CubeLevelManager;
struct CubeBoardPlay;
class MenuInputs;

class AutoPlayerMovement : public CharacterWalker {
public:
    // `series` numbers the levels it is played on: its cube scene chooses the goal tile, the tap mark's lift
    // and the burst's size.
    explicit AutoPlayerMovement(const CubeSeriesMap& series = LevelSceneMap)
        : CharacterWalker(WalkerSettings{.series = &series}) {}

    // ---- scene data ----
    Handle<MenuInputs> mi;  // the in-level menu: its dialog flag holds taps and is raised by a popup
    Handle<AudioSource> GameMusic;
    Handle<Object> GameOver;       // level complete without a record; also the two-player result
    Handle<Object> RecordPopup;    // the record panel
    Handle<Object> FrameComplete;  // a race round is over
    AudioClip clapSound;           // a record
    AudioClip MagicSound;          // a completion without one
    Handle<Text> YourRecord;
    Handle<Text> WorldRecord;
    Handle<Text> recordText;
    Handle<Text> worldRecordText;
    std::vector<Handle<Image>> Cup;  // the three round cups of the race
    Handle<CharacterWalker> ap;      // the other player's character in the race
    Handle<Text> WinText;
    Handle<Text> geniusText1;
    Handle<Text> geniusText2;
    Handle<Text> yourText1;
    Handle<Text> yourText2;
    // Where the leaderboard reports go, as "https://host/"; empty sends nothing.
    std::string leaderboardHost;
    // Set by the recipe. A single-player scene still plays a race round while "isHotseat" is raised, as
    // when a race loads it.
    PlayKind kind = PlayKind::single;

    // The panel of a won level, 2 s after the arrival; the keys are written at the arrival itself, so
    // leaving the level within those 2 s keeps the win.
    Routine Updatescore();
    void UnlockAchievement(int level);

    // Leaderboard reports nothing in the game starts.
    Routine UpdateScore();
    Routine UpdateLevel();

    void Update() override;

    // ---- read by tests and tools ----
    int goalTile() const { return objCount; }

protected:
    void Enabling() override;
    bool tapsHeld() const override;
    bool levelLost() const override;
    BoardLock boardLock() const override;
    std::optional<int> goalNumber() const override { return objCount; }
    void popupOpened(bool conversion) override;
    bool popupUnanswered() const override;
    void goalArrived() override;

    // The built-in values a win is compared with: the single-player table of 34 levels.
    const WorldRecordTable* records = &WorldRecordTable::singlePlayer();
    int recordCounter = 0;
    int timeCounter = 0;
    int levelsCompleted = 0;
    // The goal tile's number, by the cube scene of "Levels"; past the series it keeps its value.
    int objCount = CubeSizeTable::row(1).value_or(CubeSizeRow{}).goalTile();

private:
    // The manager of its board (its turn lock, its Blitz time-out) and that board's play state (its popup
    // answers); none when the board has no manager.
    CubeLevelManager* levelManager() const;
    CubeBoardPlay* boardPlay() const;

    // What the panel shows once the results are in.
    struct Outcome {
        PuzzleMode mode = PuzzleMode::Genius;
        ResultCase result = ResultCase::completed;
        int value = 0;
        int builtIn = 0;
        int stored = 0;
    };

    // Two players share the screen: by the recipe's kind, or by "isHotseat" in a single-player scene.
    bool twoPlayersPlay() const;
    void writeResults();
    void showResults(const Outcome& outcome);
    void roundEnd();
    void colourCups();
    Routine report(std::string url);
    Routine ReloadLevel();

    std::optional<Outcome> outcome_;
    // The tile-conversion popup last opened, until the dialog closes or the manager counts an answer: an
    // answer followed by another dialog within the second must not pause a game nothing would resume.
    bool popupWaiting_ = false;
    int answersAtOpen_ = 0;
};

}  // namespace mv
