// The menu's presses reach the scenes of the build: a new player's Genius goes to the guided level, two
// players who know the game go to the race, built by its recipe and playing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/button.h"
#include "core/world.h"
#include "game/keys.h"
#include "game/scene_names.h"
#include "platform/headless.h"
#include "platform/source_assets.h"
#include "scenes/scene_list.h"
#include "twoplayer/mp_level1_manager.h"

namespace mv::test {
namespace {

TEST(MenuReachesScenes, EachPressOpensItsSceneOfTheBuild) {
    struct Case {
        const char* button;
        int firstTime;  // "isFirstTime1": the guided level has been played
        std::string_view scene;
    };
    const Case cases[] = {
        {"GeniusButton", 0, scenes::Tutorial},
        {"TwoPlayerButton", 1, scenes::Multiplayer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        std::unique_ptr<World> world = makeHeadlessWorld(nullptr, 1, sourceAssets());
        registerScenes(world->scenes());
        world->prefs().setInt(keys::isFirstTime1, c.firstTime);
        world->prefs().setInt(keys::isHotseatUnlocked, 1);
        world->loadSceneNow(scenes::Menu);
        runFrames(*world, 180);
        Object* button = world->find(c.button);
        ASSERT_NE(button, nullptr);
        button->getComponent<Button>()->click();
        runFrames(*world, 192);
        EXPECT_EQ(world->sceneName(), c.scene);
        EXPECT_FALSE(world->log().contains("no scene named"));
        if (c.scene == scenes::Multiplayer) {
            const MPLevel1Manager* race = world->findComponent<MPLevel1Manager>();
            ASSERT_NE(race, nullptr);
            EXPECT_TRUE(race->isGameStarted);
            EXPECT_EQ(world->prefs().getInt(keys::isHotseat), 1);
        }
    }
}

}  // namespace
}  // namespace mv::test
