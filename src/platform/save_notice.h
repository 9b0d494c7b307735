// A short notice at the top of the window when progress stops being saved: it slides in, stays a few
// seconds and goes, so the player learns of it without the game stopping.
#pragma once

#include "core/preference_store.h"
#include "core/screen_overlay.h"
#include "core/world.h"

namespace mv {

class SaveNotice {
public:
    static constexpr double kShownSeconds = 4.5;

    // Once a frame, with the store's problem and the real time: each new problem shows the notice anew.
    void update(SaveProblem problem, double now);
    // Adds the notice to `overlay` while it shows.
    void draw(ScreenSize screen, double now, ScreenOverlay& overlay) const;
    bool showing(double now) const;

private:
    SaveProblem problem_ = SaveProblem::none;
    double since_ = 0.0;
};

}  // namespace mv
