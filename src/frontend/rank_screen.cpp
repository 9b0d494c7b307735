/*
 * Opening the panel starts ShowIQ, which waits a second, sums the level scores, starts CountTo
 * alongside, then settles the stored rank and fills the texts and bar. CountTo runs the number up
 * over two seconds and stores it as the next opening's starting point.
 */
#include "frontend/rank_screen.h"

#include <string>

#include "core/object.h"
#include "core/ui_slider.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "game/keys.h"

namespace mv {

void RankScreen::OnRankClick() {
    object().setActive(true);
    startRoutine(ShowIQ());
}

void RankScreen::OnRankCloseClick() {
    object().setActive(false);
}

void RankScreen::show(int value) {
    score = value;
    if (Text* t = CurScore.get()) t->text = std::to_string(score);
}

Routine RankScreen::ShowIQ() {
    co_await wait(1.0f);
    PreferenceStore& prefs = world().prefs();
    newScore = rankTotal(prefs);
    startRoutine(CountTo(newScore));
    const int rank = prefs.getInt(keys::PlayerRank);
    // One step per opening: a total of 1000 at rank 0 gives rank 1 now and rank 2 the next time.
    const int raised = rankAfterRun(rank, newScore);
    if (raised != rank) prefs.setInt(keys::PlayerRank, raised);
    // Read back after the write, so the texts show the raised rank.
    if (const std::optional<RankRow> row = rankRow(prefs.getInt(keys::PlayerRank))) {
        if (Text* t = CurRankTxt.get()) t->text = std::string(row->current);
        if (Text* t = NextRankTxt.get()) t->text = std::string(row->next);
        if (Text* t = NextScore.get()) t->text = std::to_string(row->nextScore);
    }
    if (Slider* bar = RankSlider.get()) {
        bar->maxValue = static_cast<float>(kRankBarMaximum);
        bar->setValue(static_cast<float>(newScore));
    }
}

Routine RankScreen::CountTo(int target) {
    const int start = world().prefs().getInt(keys::OldScore);
    float timer = 0.0f;
    show(start);
    co_await next_frame();
    for (;;) {
        timer += world().deltaTime();
        if (timer >= 2.0f) break;
        const float t = timer / 2.0f;
        // From 400 to 500, half a second in gives t = 0.25 and shows 425.
        show(static_cast<int>(static_cast<float>(start) + static_cast<float>(target - start) * t));
        co_await next_frame();
    }
    // The loop ends without reaching t = 1, so the exact target is set here, before score is
    // stored.
    show(target);
    world().prefs().setInt(keys::OldScore, score);
}

}  // namespace mv
