// The line puzzle's menu in a window: its Levels button beats, so the menu draws on; the level select covers
// the whole menu, and at rest it draws nothing while the button beats on beneath it.
#include <gtest/gtest.h>

#include "game/scene_names.h"
#include "linegame/shell_fixture.h"
#include "scenes/redraw_count.h"

namespace mv::test {
namespace {

using LineMenuRedraw = ShellFixture;

TEST_F(LineMenuRedraw, TheLevelSelectAtRestDrawsNothingOverTheBeatingMenu) {
    world->loadSceneNow(scenes::MainMenu);
    seconds(2.0f);
    EXPECT_GE(changedFrames(*world, 60), 55) << "the Levels button beats";
    click("LevelsBtn");
    seconds(1.0f);
    EXPECT_EQ(changedFrames(*world, 180), 0) << "three seconds of the level select";
    click("CloseLevels");
    EXPECT_GE(changedFrames(*world, 60), 55) << "the menu beats again";
}

}  // namespace
}  // namespace mv::test
