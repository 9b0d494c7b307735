// The level manager of the two-player series on the 4 x 4 x 4 cube, its levels 7 to 12: the manager of
// "Level2" on the series' own tables, with a Blitz clock that counts down from the level's limit and pauses
// the game a second after the time is up, a gem every 900 s, a second's lock after each turn, and sounds
// that play whatever the sound setting holds.
#pragma once

#include "board/cube_level_manager.h"

namespace mv {

class MPLevel2Manager : public CubeLevelManager {
public:
    MPLevel2Manager();

    Handle<Object> SpawnEffect;  // shown as the level starts and again when its start panels close

    void OnEnable() override;

    void StartYesClick() override;
    void StartNoClick() override;
    void OnBackClick(Handle<Image> HomeBtn) override;

    // The time-up's result texts: the level's limit, spent in full.
    void Updatescore() override;

protected:
    void runClock() override;

private:
    void playAlways(const AudioClip& clip);
};

}  // namespace mv
