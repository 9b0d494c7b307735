// The character of the single-player cube scenes "Level1" .. "Level4": the walk of `CharacterWalker`, and on
// the goal the level's results (unlocks, best values, records, scores, counters, achievement flags) or, with
// two players, the round end of the race.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/character_walker.h"
#include "board/level_result.h"
#include "core/http.h"
#include "core/ui_image.h"
#include "game/puzzle_mode.h"
#include "game/world_record_table.h"

namespace mv {

class AutoPlayerMovement : public CharacterWalker {
public:
    // ---- scene data ----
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

    // The panel of a won level, 2 s after the arrival; the keys are written at the arrival itself, so
    // leaving the level within those 2 s keeps the win.
    Routine Updatescore();
    void UnlockAchievement(int level);

    // Leaderboard reports nothing in the game starts.
    Routine UpdateScore();
    Routine UpdateLevel();

protected:
    void Enabling() override;
    void goalArrived() override;
    // The race's orbit camera on the main camera, stopped at a round end; the single-player scenes have none.
    virtual Behaviour* splitScreenOrbit() const { return nullptr; }

    // The built-in values a win is compared with: the single-player table of 34 levels.
    const WorldRecordTable* records = &WorldRecordTable::singlePlayer();
    int recordCounter = 0;
    int timeCounter = 0;
    int levelsCompleted = 0;

private:
    // What the panel shows once the results are in.
    struct Outcome {
        PuzzleMode mode = PuzzleMode::Genius;
        ResultCase result = ResultCase::completed;
        int value = 0;
        int builtIn = 0;
        int stored = 0;
    };

    void writeResults();
    void showResults(const Outcome& outcome);
    void roundEnd();
    void colourCups();
    Routine ReloadLevel();
    Routine report(std::string url);

    std::optional<Outcome> outcome_;
};

}  // namespace mv
