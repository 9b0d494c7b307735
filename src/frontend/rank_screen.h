// The rank screen of the main menu: counts the shown total up from the last one shown, raises the stored
// rank by one step when the total has reached the next threshold, and shows the ranks and a progress bar.
#pragma once

#include "core/component.h"
#include "core/handle.h"
#include "frontend/rank_table.h"

namespace mv {

class Slider;
class Text;

class RankScreen : public Behaviour {
public:
    static constexpr std::array<int, kTopRank> rankScore = kRankScore;

    Handle<Text> CurScore;  // the counting total
    Handle<Text> CurRankTxt;
    Handle<Text> NextRankTxt;
    Handle<Text> NextScore;  // the threshold of the next rank
    Handle<Slider> RankSlider;

    // The screen's button handlers: show the panel and run the screen; hide it (a cut count keeps
    // "OldScore" as it was).
    void OnRankClick();
    void OnRankCloseClick();

    Routine ShowIQ();
    Routine CountTo(int target);

private:
    void show(int value);

    int newScore = 0;
    int score = 0;
};

}  // namespace mv
