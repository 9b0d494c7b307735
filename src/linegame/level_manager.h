// The level controller of the line-drawing puzzle: loads the level's solution, runs the 300 s clock, shows
// hints, clears the drawing, and on a win unlocks and loads the next level.
#pragma once

#include "core/component.h"
#include "core/handle.h"

namespace mv {

class Object;

class LevelManager : public Behaviour {
public:
    // ---- scene data ----
    Handle<Object> timeDisplay;  // the clock's display
    bool timeStart = false;      // the clock runs; the start prompt's answer sets it

    void OnEnable() override;
    void Update() override;

    // ---- buttons ----
    void OnHintClick();
    void OnResetClick();
    void OnColor(int index);
};

}  // namespace mv
