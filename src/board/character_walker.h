// The tap-to-walk design of every character: taps on the top tiles next to it walk it there, a quick second
// tap on a tile with no blue cube under it opens the tile-conversion popup (or the no-gem popup), and a step
// onto the goal ends the level. Variants override the hooks below; the single-player character is
// `AutoPlayerMovement`.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/audio_clip.h"
#include "core/component.h"
#include "core/handle.h"
#include "core/math.h"
#include "core/world.h"
#include "game/keys.h"

namespace mv {

class Animator;
class AudioSource;
class CubeLevelManager;
class Material;
class MenuInputs;
class Object;
class Text;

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
    Handle<AudioSource> GameMusic;
    Handle<AudioSource> arc;  // plays the one-shots
    AudioClip ButtonClick;    // a step starts
    AudioClip popUpSound;     // a popup opens; the goal is reached
    bool hasReached = false;  // the character stands on the goal: the level is over
    // The level managers of the four cube scenes; the one of the loaded scene is set. Its turn lock
    // `canMove`, its Blitz time-out and its popup answers are read.
    Handle<CubeLevelManager> lmgr1;
    Handle<CubeLevelManager> lmgr2;
    Handle<CubeLevelManager> lmgr3;
    Handle<CubeLevelManager> lmgr4;
    Vec3 Offset{0.0f, 0.1f, 0.0f};        // lift of the tap mark above the tile on the larger cubes
    Prefab LastPosParticle;               // the burst made at each step that starts
    Handle<Object> SpawnParticle;         // where the burst appears, and its parent
    Handle<MenuInputs> mi;                // the in-level menu: its dialog flag
    std::shared_ptr<Material> PlayerMat;  // the figure's material; it fades after the goal

    void OnEnable() override;
    void Update() override;

    // Timed routines nothing in the game starts; scenes may.
    Routine EnableRecordUI();
    Routine EnableVibrate();
    Routine DisableIncorrectMove();

    // ---- read by tests and tools ----
    int goalTile() const { return objCount; }
    bool isWalking() const { return flag; }
    int rememberedTap() const { return tapIndex; }

protected:
    // ---- hooks for the variants ----
    // What enabling does beyond the walk's own set-up.
    virtual void Enabling() {}
    // The manager whose turn lock gates steps and popups, by "Levels"; none drops them.
    virtual CubeLevelManager* levelManager() const;
    // The level is lost (the Blitz time ran out): no taps, no step starts, and the goal wins nothing.
    virtual bool levelLost() const;
    // Runs in the frame of the arrival on the goal, after `hasReached` is set and the goal sound played.
    virtual void goalArrived() {}
    // Click and effect sounds of this scene play only while this holds.
    virtual bool soundOn() const;

    // Where the character's tile is kept.
    std::string_view tileKey = keys::CurrentIndex;

    // ---- state ----
    bool flag = false;  // the per-frame walk is active
    Vec3 endPoint{0.0f};
    float yAxis = 0;
    Handle<Animator> mycharacter;  // of the first child: "walk" and "idle"
    Quat targetRotation = identityQuat();
    std::array<int, 5> TotalCount{9, 16, 25, 36, 49};
    std::array<int, 5> DivCubes{3, 4, 5, 6, 7};
    int level = 0;
    int val = 0;
    int tapIndex = -1;
    bool isGameOver = false;  // the step under way goes onto the goal
    int minNum = 1;
    int objCount = 7;
    Handle<Object> lastPosPart;

private:
    void takeTap();
    void decodeTile(Object& tile);
    void tapGoal(Object& tile);
    void blockedTileTest(Object& tile, int t);
    void requestStep(Object& tile, int t, bool goal);
    void walk();
    void arrive();
    void finishGoal();
    void markStep(Object& tile);

    Routine EnableFlag(int t, Handle<Object> tile, bool goal);
    Routine CheckObstacle(int t);
    Routine DisableTap();
    Routine DisableTime(int popup);

    // A step asked for and not yet started or dropped: taps then would count a second move for one walk.
    bool stepPending_ = false;
    // The delayed pause belongs to the latest tile-conversion popup while it stays unanswered: an answer
    // followed by another dialog within the second must not pause a game nothing would resume.
    int popupsOpened_ = 0;
    int answersAtOpen_ = 0;
    bool popupUnanswered_ = false;
};

}  // namespace mv
