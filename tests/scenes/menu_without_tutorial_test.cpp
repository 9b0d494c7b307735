// A build without the tutorial scenes still lets a new player play: the first mode press leads to the mode's
// level instead of stopping on the faded menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/button.h"
#include "core/world.h"
#include "game/keys.h"
#include "game/scene_names.h"
#include "platform/headless.h"
#include "platform/source_assets.h"
#include "scenes/cube_level_recipes.h"
#include "scenes/cube_level_scene.h"
#include "scenes/menu_scene.h"

namespace mv::test {
namespace {

TEST(MenuWithoutTutorial, ANewPlayersGeniusPressPlaysLevelOne) {
    std::unique_ptr<World> world = makeHeadlessWorld(nullptr, 1, sourceAssets());
    world->scenes().add(std::string(scenes::Menu), [](World& w) { buildMenuScene(w); });
    const CubeLevelRecipe& level1 = *findCubeLevelRecipe(scenes::Level1);
    world->scenes().add(std::string(scenes::Level1), [&level1](World& w) { buildCubeLevelScene(w, level1); });
    world->prefs().setInt(keys::IsFirstTime, 1);
    world->loadSceneNow(scenes::Menu);
    runFrames(*world, 180);
    Object* genius = world->find("GeniusButton");
    ASSERT_NE(genius, nullptr);
    genius->getComponent<Button>()->click();
    runFrames(*world, 192);
    EXPECT_EQ(world->sceneName(), scenes::Level1);
    EXPECT_EQ(world->prefs().getInt(keys::Levels), 1);
    EXPECT_EQ(world->prefs().getInt(keys::CurrentLevel), 1);
}

}  // namespace
}  // namespace mv::test
