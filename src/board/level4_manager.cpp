#include "board/level4_manager.h"

#include "core/audio_source.h"
#include "core/clip_library.h"
#include "core/handle_actions.h"
#include "core/world.h"
#include "game/keys.h"
#include "game/level_scene_map.h"
#include "game/puzzle_mode.h"

namespace mv {
namespace {

constexpr int kLastLevel = 34;

}  // namespace

void Level4Manager::leaveLevel(Handle<Image> button) {
    click();
    setAlpha(button, 1.0f);
    // The fade-out goes to all three panels, without asking which one is open.
    for (const Handle<Object>& panel : {GameOver, LevelComplete, RecordBroken})
        playState(panel, clips::kFadeOut);
}

// A run lost to the Blitz clock has not completed the mode: its buttons lead on as on any other level.
bool Level4Manager::endsSeries() const {
    // With Levels at 34 an untimed-out run ends the series; at 33 it does not.
    return !isGameOver && world().prefs().getInt(keys::Levels) >= kLastLevel;
}

void Level4Manager::OnNextClick(Handle<Image> NextBtn) {
    leaveLevel(NextBtn);
    if (endsSeries()) {
        openSeriesEnd(false);
        return;
    }
    loadNext();
}

void Level4Manager::OnRestartClick(Handle<Image> RetryBtn) {
    leaveLevel(RetryBtn);
    if (endsSeries()) {
        // The restart is put off here: the mode's panel comes first, and OnHomeClick then loads
        // the level again.
        openSeriesEnd(true);
        return;
    }
    loadRestart();
}

void Level4Manager::OnBackClick(Handle<Image> HomeBtn) {
    leaveLevel(HomeBtn);
    if (endsSeries()) {
        openSeriesEnd(false);
        return;
    }
    startRoutine(BackMenu());
}

void Level4Manager::openSeriesEnd(bool retry) {
    isRetryClicked = retry;
    PreferenceStore& prefs = world().prefs();
    if (prefs.getInt(keys::IsSound) <= 0)
        if (AudioSource* source = decoder.shared.arc.get()) source->playOneShot(clapSound);
    switch (puzzleMode(prefs)) {
        case PuzzleMode::Blitz:
            setShown(BlitzModeComplete, true);
            break;
        case PuzzleMode::Chromatic:
            setShown(ColorModeComplete, true);
            break;
        case PuzzleMode::Genius:
            setShown(GeniusModeComplete, true);
            break;
    }
}

void Level4Manager::OnHomeClick() {
    if (!isRetryClicked) {
        leaveFor(scenes::Menu);
        return;
    }
    loadRestart();
}

}  // namespace mv
