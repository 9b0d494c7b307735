#include "linegame/level_manager.h"

#include <gtest/gtest.h>

#include "linegame/shell_fixture.h"

namespace mv::test {
namespace {

using LevelManagerTest = ShellFixture;

// The bar's buttons work from the prompt's answer on, which may come before the level has loaded: a hint
// or a reset then has nothing to act on, but the press is still heard.
TEST_F(LevelManagerTest, HintAndResetClickBeforeAndAfterTheLevelLoads) {
    enterLevel();
    seconds(0.5f);
    click("letsTryMsgBox");
    for (const char* button : {"hintsBtn", "resetBtn"}) {
        SCOPED_TRACE(button);
        audio().clear();
        click(button);
        ASSERT_EQ(clicks(), 1);
        EXPECT_FLOAT_EQ(audio().events().back().volume, 0.7f);
    }
    EXPECT_FALSE(shown("Line")) << "no hint stroke before there is a solution";
    seconds(1.5f);
    ASSERT_TRUE(manager().enabled());
    audio().clear();
    click("hintsBtn");
    click("resetBtn");
    EXPECT_EQ(clicks(), 2);
}

}  // namespace
}  // namespace mv::test
