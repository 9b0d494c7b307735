#include "linegame/menu_manager.h"

#include <gtest/gtest.h>

#include "core/animator.h"
#include "core/log.h"
#include "game/keys.h"
#include "linegame/level_select_locks.h"
#include "linegame/shell_fixture.h"

namespace mv::test {
namespace {

using LineMenuTest = ShellFixture;

TEST_F(LineMenuTest, TheFirstBootWritesItsDefaultsOnceThenOnlyOpensTheMenu) {
    PreferenceStore& prefs = world->prefs();
    // IsFirstTime and isFirstTime differ only in the case of one letter. Setting this one must not
    // make the boot below skip its defaults.
    prefs.setInt(keys::IsFirstTime, 1);  // the cube game's flag is another key
    prefs.setInt(keys::CurrentLevel, 3);
    world->loadSceneNow(kLinesBootScene);
    runFrames(*world, 2);
    EXPECT_EQ(world->sceneName(), scenes::MainMenu);
    EXPECT_EQ(prefs.getInt(keys::isFirstTime), 1);
    // The first boot overwrites the 3 set above.
    EXPECT_EQ(prefs.getInt(keys::CurrentLevel), 1);
    EXPECT_EQ(prefs.getInt("LevelUnlock1"), 1);

    // Both values now differ from the defaults, so a boot that wrote them again would turn 7 and 0
    // back into 1.
    prefs.setInt(keys::CurrentLevel, 7);
    prefs.setInt("LevelUnlock1", 0);
    world->loadSceneNow(kLinesBootScene);
    runFrames(*world, 2);
    EXPECT_EQ(world->sceneName(), scenes::MainMenu);
    EXPECT_EQ(prefs.getInt(keys::CurrentLevel), 7);
    EXPECT_EQ(prefs.getInt("LevelUnlock1"), 0);
}

TEST_F(LineMenuTest, TheMenuSettlesAfterOneSecond) {
    world->loadSceneNow(scenes::MainMenu);
    MenuManager& menu = *world->findComponent<MenuManager>();
    ASSERT_TRUE(menu.ObjectAnim);
    // Samples at 0.95 s and 1.05 s enclose the one-second mark without depending on the exact
    // frame.
    seconds(0.95f);
    EXPECT_FALSE(menu.ObjectAnim->enabled());
    seconds(0.1f);
    EXPECT_TRUE(menu.ObjectAnim->enabled());
}

TEST_F(LineMenuTest, MenuButtonsClickAtEightTenthsAndOnlyLevelsOpensAPanel) {
    world->loadSceneNow(scenes::MainMenu);
    runFrames(*world, 1);
    MenuManager& menu = *world->findComponent<MenuManager>();
    struct Case {
        int argument;
        const char* logged;  // empty: logs nothing
        bool clicks;
    };
    const Case cases[] = {{1, "Play GameMode", true},
                          {3, "TimeATtack GameMode", true},
                          {4, "Option", true},
                          {0, "", false},
                          {5, "", false},
                          {2, "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        audio().clear();
        const size_t lines = world->log().lines().size();
        EXPECT_FALSE(shown("LevelSelection"));
        menu.LoadGame(c.argument);
        ASSERT_EQ(clicks(), c.clicks ? 1 : 0);
        if (c.clicks) {
            EXPECT_FLOAT_EQ(audio().events().back().volume, 0.8f);
        }
        if (*c.logged) {
            ASSERT_EQ(world->log().lines().size(), lines + 1);
            EXPECT_EQ(world->log().lines().back(), (LogLine{LogLevel::debug, c.logged}));
        } else {
            EXPECT_EQ(world->log().lines().size(), lines);
        }
    }
    EXPECT_TRUE(shown("LevelSelection"));
}

TEST_F(LineMenuTest, TheLevelSelectOffersUnlockedLevelsAndStartsTheChosenOne) {
    // Written before the load so that the menu is built with them. Levels 3 and 4 stay locked
    // between 2 and 5, so an unlock does not carry over to other levels, and level 1 is open
    // although this test sets no unlock for it.
    world->prefs().setInt("LevelUnlock2", 1);
    world->prefs().setInt("LevelUnlock5", 1);
    world->loadSceneNow(scenes::MainMenu);
    click("LevelsBtn");
    const LevelSelectLocks& locks = *world->findComponent<LevelSelectLocks>();
    ASSERT_EQ(locks.lockMarks.size(), 39u);
    const bool open[] = {true, true, false, false, true, false};
    for (int L = 1; L <= 6; ++L) {
        SCOPED_TRACE(L);
        const std::string name = "Level " + std::to_string(L);
        // The button and its lock mark must stay opposite: a level that can be pressed shows no
        // lock.
        EXPECT_EQ(object(name).getComponent<Button>()->interactable, open[L - 1]);
        EXPECT_EQ(locks.lockMarks[static_cast<size_t>(L - 1)]->activeSelf(), !open[L - 1]);
    }
    EXPECT_FALSE(object("Level 39").getComponent<Button>()->interactable);
    click("Level 5");
    EXPECT_EQ(world->prefs().getInt(keys::CurrentLevel), 5);
    EXPECT_EQ(world->sceneName(), scenes::EndLessGameMode);
    // The recorder is not cleared in this test, so the count covers both presses and the one for
    // level 5 added nothing.
    EXPECT_EQ(clicks(), 1) << "only the Levels button clicked";
}

}  // namespace
}  // namespace mv::test
