// The tap-to-walk design of every character: taps on the top tiles next to it walk it there, a quick second
// tap on a tile with no blue cube under it opens the tile-conversion popup (or the no-gem popup), and a step
// onto the goal ends the level. A variant is its `WalkerSettings` and a few hooks; scene references it has no
// use for stay unset. The single-player character is `AutoPlayerMovement`.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "board/walker_board.h"
#include "board/walker_settings.h"
#include "core/audio_clip.h"
#include "core/component.h"
#include "core/handle.h"
#include "core/math.h"
#include "core/world.h"

namespace mv {

class Animator;
class AudioSource;
class Camera;
class Material;
class Object;
class Text;

// Whether the board under the character lets a step or a popup happen now.
enum class BoardLock {
    free,
    turning,  // a plane turns: the step is dropped, the remembered tap forgotten
    none,     // nothing answers for the board: steps and popups never happen
};

class CharacterWalker : public Behaviour {
public:
    // ---- scene data ----
    float duration = 20;           // walking pace: 1 / duration world units a frame
    Prefab tapAnim;                // the tap mark made on the tile of a step that starts
    std::uint32_t lm = 0;          // read as a number, the tap ray's length; 0 never hits anything
    bool checkTouch = false;       // a step is under way (from its start to its arrival); taps wait
    Handle<Object> Base;           // the stand under the figure; shown in colour mode while it stands still
    Handle<Object> ObstaclePopup;  // the tile-conversion popup; its first child's first child is the message
    Handle<Object> CrystalPopup;   // the no-gem popup
    Handle<Object> RecordUI;
    Handle<Object> IncorrectMove;
    Handle<Text> MovesTxt;
    Handle<Text> Leveltxt;
    Handle<AudioSource> arc;              // plays the one-shots
    AudioClip ButtonClick;                // a step starts
    AudioClip popUpSound;                 // a popup opens; the goal is reached
    bool hasReached = false;              // the character stands on the goal: the level is over
    Vec3 Offset{0.0f, 0.1f, 0.0f};        // lift of the tap mark above the tile on the larger cubes
    Prefab LastPosParticle;               // the burst made at each step that starts
    Handle<Object> SpawnParticle;         // where the burst appears, and its parent
    std::shared_ptr<Material> PlayerMat;  // the figure's material; it fades after the goal
    WalkerBoard board;                    // the board it walks on, set by the scene

    void OnEnable() override;
    void Update() override;

    // Timed routines nothing in the game starts; scenes may.
    Routine EnableRecordUI();
    Routine EnableVibrate();
    Routine DisableIncorrectMove();

    // ---- read by tests and tools ----
    const WalkerSettings& settings() const { return settings_; }
    bool isWalking() const { return flag; }
    int moveCount() const { return moves; }
    int rememberedTap() const { return tapIndex; }
    // A step has been asked for and has not started or been dropped yet.
    bool stepAsked() const { return stepPending_; }

protected:
    explicit CharacterWalker(WalkerSettings settings) : settings_(settings) {}

    // ---- hooks for the variants ----
    // What enabling does beyond the walk's own set-up.
    virtual void Enabling() {}
    // Taps are ignored while this holds (an open dialog, say), besides a step under way and the goal.
    virtual bool tapsHeld() const { return false; }
    // The level is lost: no taps, no step starts, and the goal wins nothing.
    virtual bool levelLost() const { return false; }
    // Read when a step or a double-tap test runs: the turn lock of the board's manager; a board that never
    // turns is always free.
    virtual BoardLock boardLock() const;
    // A tap on the goal counts only while this holds; otherwise it is no tap at all.
    virtual bool goalOpen() const { return true; }
    // A top tile with this number is left to the goal tap.
    virtual std::optional<int> goalNumber() const { return std::nullopt; }
    // A second refused tap on tile t opens a popup only while this holds; otherwise t is remembered anew.
    virtual bool popupOffered(int /*t*/) const { return true; }
    // A popup has just been shown: the tile-conversion popup (true), or the no-gem popup.
    virtual void popupOpened(bool /*conversion*/) {}
    // The delayed pause of the latest tile-conversion popup is due; runs before `popupUnanswered` is read.
    virtual void pauseDue() {}
    // Read when the delayed pause is due: the tile-conversion popup is still waiting for its answer.
    virtual bool popupUnanswered() const;
    // A step counted down when asked for has been spent: `moves` holds what is left.
    virtual void stepSpent() {}
    // A step has started: its move is counted and the walk begins; `goal` for a step onto the goal.
    virtual void stepStarted(bool /*goal*/) {}
    // In the frame of the arrival on the goal, after `hasReached` is set and the goal sound played.
    virtual void goalArrived() {}
    // After every arrival, the goal's included, unless the level is lost.
    virtual void stepArrived() {}

    // Click and effect sounds play only while the sound is on.
    bool soundOn() const;
    // The one-shots and the footsteps, by the settings' sound rules.
    bool oneShotsOn() const;
    bool footstepsOn() const;

    // ---- state ----
    bool flag = false;  // the per-frame walk is active
    Vec3 endPoint{0.0f};
    float yAxis = 0;
    Handle<Animator> mycharacter;  // of the first child: "walk" and "idle"
    Quat targetRotation = identityQuat();
    int level = 0;  // the board's row as it was when enabled
    int val = 0;    // N of that row of the cube sizes; 0 for none, and then no tap is decoded
    int tapIndex = -1;
    bool isGameOver = false;  // a step onto the goal has started: no more taps
    int minNum = 1;
    Handle<Object> lastPosPart;
    int moves = 0;  // steps started on this board; stored only under the settings' key

    void stopFootsteps();

private:
    void takeTap();
    void tapAt(Vec2 at);
    bool decodeTile(Object& tile);
    void tapGoal(Object& tile);
    bool isGoal(const Object& tile) const;
    void refusedTap(Object& tile, int t);
    void requestStep(Object& tile, int t, bool goal);
    void spendStep();
    void walk();
    void arrive();
    void finishGoal();
    void markStep(Object& tile);
    bool isTile(const Object& tile) const;

    Routine EnableFlag(int t, Handle<Object> tile, bool goal);
    Routine CheckObstacle(int t);
    Routine DisableTap();
    Routine DisableTime(int popup);

    WalkerSettings settings_;
    // A step asked for and not yet started or dropped: taps then would count a second move for one walk.
    bool stepPending_ = false;
    // The delayed pause belongs to the latest tile-conversion popup.
    int popupsOpened_ = 0;
};

}  // namespace mv
