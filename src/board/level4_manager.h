// The level manager of the scene "Level4": the 6 x 6 x 6 cube of levels 26 to 34, the last of the series.
// At level 34 its way-on buttons open the end-of-series panel of the mode instead of leaving the scene.
#pragma once

#include <vector>

#include "board/cube_level_manager.h"
#include "game/scene_names.h"

namespace mv {

class Level4Manager : public CubeLevelManager {
public:
    Level4Manager()
        : CubeLevelManager(CubeSceneSettings{
              .scene = scenes::Level4,
              .row = 4,
              .hasTips = false,
              .gemHintMaxLevel = 0,  // never
              .gemTileCount = 16,
              .gemAvoidsGoal = false,  // the goal tile 31 lies outside the gem's tiles
              .searchGroupsInHotseat = true,
              .timeoutLog = {},
              .yourRecordUnit = " s",
              .loggedFaces = faceSet({Face::Top, Face::Left, Face::Right, Face::Back, Face::Front}),
          }) {}

    // Faded out with `GameOver` by the way-on buttons.
    Handle<Object> LevelComplete;
    Handle<Object> RecordBroken;
    // The end-of-series panels of the three modes.
    Handle<Object> GeniusModeComplete;
    Handle<Object> BlitzModeComplete;
    Handle<Object> ColorModeComplete;
    AudioClip clapSound;

    void OnNextClick(Handle<Image> NextBtn) override;
    void OnRestartClick(Handle<Image> RetryBtn) override;
    void OnBackClick(Handle<Image> HomeBtn) override;
    // The end-of-series panel's home button: back to the menu, or the level again after Restart.
    void OnHomeClick();

private:
    void leaveLevel(Handle<Image> button);
    bool endsSeries() const;
    void openSeriesEnd(bool retry);

    bool isRetryClicked = false;
};

}  // namespace mv
