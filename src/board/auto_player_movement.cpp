#include "board/auto_player_movement.h"

#include <algorithm>
#include <string>

#include "board/cube_level_manager.h"
#include "board/leaderboard_report.h"
#include "board/race_rounds.h"
#include "core/animator.h"
#include "core/audio_source.h"
#include "core/clip_library.h"
#include "core/handle_actions.h"
#include "core/material.h"
#include "core/object.h"
#include "core/saturating.h"
#include "core/ui_text.h"
#include "frontend/menu_inputs.h"
#include "game/animation_states.h"
#include "game/family_key.h"
#include "game/keys.h"
#include "game/mode_keys.h"

namespace mv {
namespace {

constexpr std::string_view kBlitzPopupText =
    "Convert tile color ? \n Penalty - 3 extra seconds will be added";
constexpr std::string_view kGeniusTime = "Genius Time";
constexpr std::string_view kYourTime = "Your Time";

Animator* animatorOf(Object* o) {
    return o ? o->getComponent<Animator>() : nullptr;
}

// Writes only when the stored value is below 1, so a flag that is already set stays untouched.
void raise(PreferenceStore& prefs, std::string_view key) {
    if (prefs.getInt(key) < 1) prefs.setInt(key, 1);
}

}  // namespace

// ---- enabling ----

void AutoPlayerMovement::Enabling() {
    const PreferenceStore& prefs = world().prefs();
    if (prefs.getInt(keys::isHotseat) > 0) colourCups();
    // These three are working copies. writeResults and UnlockAchievement count on from them and
    // store the new totals, so they must be loaded before a goal is reached.
    recordCounter = prefs.getInt(keys::RecordCounter);
    timeCounter = prefs.getInt(keys::TimeCounter);
    levelsCompleted = prefs.getInt(keys::LevelsCompleted);
    if (const auto scene = settings().series->enter(prefs.getInt(keys::Levels)))
        objCount = CubeSizeTable::row(scene->currentLevel).value_or(CubeSizeRow{}).goalTile();
    if (isBlitz(prefs)) {
        // The message text sits two levels down, on the first child of the popup's first child.
        if (Object* message = firstChild(firstChild(ObstaclePopup.get())))
            if (Text* text = message->getComponent<Text>()) text->text = std::string(kBlitzPopupText);
        setText(geniusText1, kGeniusTime);
        setText(geniusText2, kGeniusTime);
        setText(yourText1, kYourTime);
        setText(yourText2, kYourTime);
    }
}

void AutoPlayerMovement::colourCups() {
    mv::colourCups(Cup, roundFlags(world().prefs(), RacePlayer::one));
}

// ---- the level manager and the menu ----

CubeLevelManager* AutoPlayerMovement::levelManager() const {
    return board.manager.get();
}

CubeBoardPlay* AutoPlayerMovement::boardPlay() const {
    CubeLevelManager* manager = levelManager();
    return manager ? manager->boardPlay(board.play) : nullptr;
}

bool AutoPlayerMovement::tapsHeld() const {
    const MenuInputs* menu = mi.get();
    return menu && menu->islevelUIOpen;
}

bool AutoPlayerMovement::levelLost() const {
    const CubeLevelManager* manager = levelManager();
    return manager && manager->timedOut();
}

BoardLock AutoPlayerMovement::boardLock() const {
    // Without its manager nothing answers for the board.
    if (!levelManager()) return BoardLock::none;
    return CharacterWalker::boardLock();
}

void AutoPlayerMovement::popupOpened(bool conversion) {
    if (MenuInputs* menu = mi.get()) menu->islevelUIOpen = true;
    if (!conversion) return;
    const CubeBoardPlay* play = boardPlay();
    answersAtOpen_ = play ? play->popupAnswers : 0;
    popupWaiting_ = true;
}

bool AutoPlayerMovement::popupUnanswered() const {
    if (twoPlayersPlay()) return false;
    const MenuInputs* menu = mi.get();
    if (!menu || !menu->islevelUIOpen || !popupWaiting_) return false;
    const CubeBoardPlay* play = boardPlay();
    return !play || play->popupAnswers == answersAtOpen_;
}

void AutoPlayerMovement::Update() {
    // Once the dialog has closed the mark must go, or the next dialog to raise the same flag would
    // pass for the old popup.
    if (popupWaiting_)
        if (const MenuInputs* menu = mi.get(); menu && !menu->islevelUIOpen) popupWaiting_ = false;
    CharacterWalker::Update();
}

// ---- the goal ----

bool AutoPlayerMovement::twoPlayersPlay() const {
    return twoPlayers(kind) || world().prefs().getInt(keys::isHotseat) > 0;
}

void AutoPlayerMovement::goalArrived() {
    if (!twoPlayersPlay()) {
        writeResults();
        startRoutine(Updatescore());
    } else {
        roundEnd();
    }
}

// Stores a win in a fixed order: unlocks, best value and completion, record and score, then
// achievements, which rest on the counters raised just before. A level without a table entry
// writes nothing and leaves outcome_ as it was.
void AutoPlayerMovement::writeResults() {
    PreferenceStore& prefs = world().prefs();
    const int L = prefs.getInt(keys::Levels);
    const std::optional<LevelRecord> table = records ? records->level(L) : std::nullopt;
    if (!table) return;
    Outcome o;
    o.mode = puzzleMode(prefs);
    const ModeKeys& k = modeKeys(o.mode);
    // A stored 0 reads as "no record", so a Blitz run under one second is kept as 1 s.
    o.value = o.mode == PuzzleMode::Blitz ? std::max(1, prefs.getInt(keys::Time)) : prefs.getInt(keys::Moves);
    o.builtIn = o.mode == PuzzleMode::Genius      ? table->Record
                : o.mode == PuzzleMode::Chromatic ? table->ColorRecord
                                                  : table->TimeRecord;

    // Unlock chain.
    if (const int bare = prefs.getInt(k.unlocked); unlockAfterWin(bare, L) != bare)
        prefs.setInt(k.unlocked, unlockAfterWin(bare, L));
    // Read again from the store, so an unlock written just above already counts here.
    if (opensNextMode(prefs.getInt(k.unlocked))) prefs.setInt(k.nextMode, 1);
    // Best result, completion and the next level's flag.
    const std::string best = familyKey(k.bestMoves, L);
    prefs.setInt(best, bestAfter(prefs.getInt(best), o.value));
    // Winning level 5 marks level 5 as completed and level 6 as unlocked.
    prefs.setInt(familyKey(k.completedLevel, L), 1);
    prefs.setInt(familyKey(k.unlockedLevel, saturatingAdd(L, 1)), 1);

    // Records and score.
    const std::string record = familyKey(k.record, L);
    // Must be read before the record key is overwritten below: the result case and the old value
    // on the panel both rest on it.
    o.stored = prefs.getInt(record);
    o.result = resultCase(o.stored, o.value, o.builtIn);
    const std::string score = familyKey(k.score, L);
    if (const int n = prefs.getInt(score); scoreAfter(o.result, n) != n)
        prefs.setInt(score, scoreAfter(o.result, n));
    // The old record kept here is the built-in value, not the stored one. With a built-in 20
    // beaten in 18 moves, oldRecord becomes 20, brokeRecord and record become 18, and the mode's
    // counter goes up by one.
    if (o.result == ResultCase::builtInBeaten) {
        prefs.setInt(familyKey(k.oldRecord, L), o.builtIn);
        prefs.setInt(familyKey(k.brokeRecord, L), o.value);
        prefs.setInt(record, o.value);
        switch (o.mode) {
            case PuzzleMode::Genius:
                recordCounter = saturatingAdd(recordCounter, 1);
                prefs.setInt(keys::RecordCounter, recordCounter);
                break;
            case PuzzleMode::Chromatic:
                // This mode has no working copy in a member, so its counter is read from the store
                // and written straight back.
                prefs.setInt(keys::ColorCounter, saturatingAdd(prefs.getInt(keys::ColorCounter), 1));
                break;
            case PuzzleMode::Blitz:
                timeCounter = saturatingAdd(timeCounter, 1);
                prefs.setInt(keys::TimeCounter, timeCounter);
                break;
        }
    } else if (o.result == ResultCase::ownBeaten) {
        // Here the beaten value is the player's own stored record, and no counter moves.
        prefs.setInt(familyKey(k.oldRecord, L), o.stored);
        prefs.setInt(familyKey(k.brokeRecord, L), o.value);
        prefs.setInt(familyKey(k.brokeOwnRecord, L), 1);
        prefs.setInt(record, o.value);
    }

    // Achievements are Genius only.
    if (o.mode == PuzzleMode::Genius) {
        // The switch above has already counted this win, so the achievement comes with the very
        // win that reaches its number.
        if (o.result == ResultCase::builtInBeaten)
            if (const auto ach = recordCountAchievement(recordCounter)) raise(prefs, *ach);
        if (o.result == ResultCase::ownBeaten) raise(prefs, keys::Ach5);
        UnlockAchievement(L);
    }
    outcome_ = o;
}

void AutoPlayerMovement::UnlockAchievement(int level) {
    PreferenceStore& prefs = world().prefs();
    if (const auto ach = levelAchievement(level))
        if (prefs.getInt(*ach) <= 0) prefs.setInt(*ach, 1);
    if (prefs.getInt(keys::ResetUsed) <= 0 && prefs.getInt(keys::Ach6) <= 0) prefs.setInt(keys::Ach6, 1);
    // Counts wins in a row made while GemUsed is 0 or less: a run of 4 becomes 5, but a win with
    // the key set puts it back to 0.
    levelsCompleted = prefs.getInt(keys::GemUsed) <= 0 ? saturatingAdd(levelsCompleted, 1) : 0;
    prefs.setInt(keys::LevelsCompleted, levelsCompleted);
    if (const auto ach = streakAchievement(levelsCompleted)) raise(prefs, *ach);
}

Routine AutoPlayerMovement::Updatescore() {
    co_await wait(2.0f);
    if (outcome_) showResults(*outcome_);
}

// Fills the texts by result case, then opens one of two panels. The record texts show the value
// the win was measured against; for ownBeaten that is the earlier record, which outcome_ still
// holds although the key has been overwritten.
void AutoPlayerMovement::showResults(const Outcome& o) {
    const std::string_view unit = modeKeys(o.mode).resultUnit;
    const auto shown = [unit](int v) { return std::to_string(v) + std::string(unit); };
    setText(YourRecord, shown(o.value));
    switch (o.result) {
        case ResultCase::builtInBeaten:
            setText(recordText, shown(o.value));
            setText(worldRecordText, shown(o.builtIn));
            break;
        case ResultCase::completed:
            setText(WorldRecord, shown(o.builtIn));
            if (o.mode != PuzzleMode::Genius) setText(worldRecordText, shown(o.builtIn));
            break;
        case ResultCase::ownBeaten:
            setText(WorldRecord, shown(o.stored));
            setText(recordText, shown(o.value));
            setText(worldRecordText, shown(o.stored));
            break;
        case ResultCase::completedAgain:
            setText(WorldRecord, shown(o.stored));
            setText(worldRecordText, shown(o.stored));
            break;
    }

    const bool record = showsRecordPanel(o.result);
    if (soundOn())
        if (AudioSource* voice = arc.get()) voice->playOneShot(record ? clapSound : MagicSound);
    if (AudioSource* music = GameMusic.get()) music->mute = true;
    Object* panel = (record ? RecordPopup : GameOver).get();
    if (panel) panel->setActive(true);
    // The record panel's fade animator sits on the first child of its first child, the other
    // panel's on the panel itself.
    if (Animator* fade = animatorOf(record ? firstChild(firstChild(panel)) : panel))
        fade->Play(std::string(clips::kFadeIn));
    // finishGoal has been lowering this alpha since the arrival; whatever is left goes now.
    if (Material* look = PlayerMat.get()) look->color.a = 0.0f;
}

// ---- two players ----

void AutoPlayerMovement::roundEnd() {
    if (CharacterWalker* other = ap.get()) stopCharacter(*other);
    PreferenceStore& prefs = world().prefs();
    const int round = countRound(prefs, RacePlayer::one);
    colourCups();
    if (announceRound(prefs, round, FrameComplete, WinText, GameOver)) startRoutine(ReloadLevel());
}

// A member, not a free coroutine: clang 14 cannot build a free one under the sanitizers.
Routine AutoPlayerMovement::ReloadLevel() {
    co_await wait(kRoundReloadSeconds);
    leaveRound(world(), {FrameComplete}, std::string(states::P2AnimRev));
}

// ---- leaderboard ----

Routine AutoPlayerMovement::UpdateScore() {
    // Not a routine itself: the address is built from the preferences at the call, and report does
    // the waiting.
    const PreferenceStore& prefs = world().prefs();
    return report(scoreReportUrl(leaderboardHost, prefs.getString(keys::ID), reportedScore(prefs)));
}

Routine AutoPlayerMovement::UpdateLevel() {
    const PreferenceStore& prefs = world().prefs();
    return report(levelReportUrl(leaderboardHost, prefs.getString(keys::ID), reportedLevels(prefs)));
}

Routine AutoPlayerMovement::report(std::string url) {
    // No host set: the report stays in the game.
    if (url.empty()) co_return;
    world().log().debug("url " + url);
    const HttpRequest request = world().device().httpGet(url);
    while (!request.done()) co_await next_frame();
    PreferenceStore& prefs = world().prefs();
    if (request.result().ok()) {
        world().log().debug("post succesful");
        prefs.setInt(keys::Registered, 1);
    } else {
        world().log().print("post error");
        prefs.setInt(keys::Registered, 0);
    }
}

}  // namespace mv
