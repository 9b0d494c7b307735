// The step machine of the flat boards' tutorial: the tap hints and their texts, the gem, which top tile
// takes the next tap, and the plane turns the cube makes by itself after each walk. Its end panel's start
// button opens the first flat board.
#pragma once

#include <string>
#include <vector>

#include "core/component.h"
#include "core/handle.h"

namespace mv {

class Object;

class Tutorial2Manager : public Behaviour {
public:
    // ---- scene data ----
    Handle<Object> Tap1, Tap2, Tap3, Tap4;  // the pointers at the tile of each step
    Handle<Object> Tap1Txt, Tap2Txt, Tap3Txt, Tap4Txt;
    Handle<Object> Gem;
    std::vector<Handle<Object>> TopColl;     // entry k is top tile k + 1, tagged "Top" and named "1".."9"
    std::vector<Handle<Object>> TouchPlane;  // the cube's planes, each with a switched-off `CubeAnim`
    std::string LevelData;                   // a level layout kept with the scene; nothing reads it

    void Start() override;

    // ---- the steps, called by the tutorial's character and its popup ----
    void EnableTap2();
    void EnableTap3();
    void EnableTap4();
    void EnableTap5();

    // ---- buttons ----
    void onStartClick();

    // ---- read by tests ----
    // A plane asked for has not handed its cubes back yet, or is still to start.
    bool turnsPending() const { return turnsStarted_ < turnsAsked_ || planeActive(); }

private:
    Routine SetParent(int i, int turn);
    bool planeActive() const;
    void switchTile(int tile, bool on);

    // Turns start in the order they were asked for, each only once the one before has ended: two planes
    // that gather the same cubes at once would tear the cube apart.
    int turnsAsked_ = 0;
    int turnsStarted_ = 0;
};

}  // namespace mv
