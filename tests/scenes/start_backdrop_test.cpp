// The colour a window shows before the first frame must be the one that frame clears to.
#include <gtest/gtest.h>

#include "core/camera.h"
#include "core/world.h"
#include "game/scene_names.h"
#include "platform/headless.h"
#include "platform/source_assets.h"
#include "scenes/scene_list.h"

namespace mv::test {
namespace {

TEST(StartBackdrop, IsWhatEveryStartSceneClearsTheScreenTo) {
    std::unique_ptr<World> world = makeHeadlessWorld(nullptr, 1, sourceAssets());
    registerScenes(world->scenes());
    // Both games' boots open on a backdrop; a start without --scene opens the first of the list.
    EXPECT_TRUE(startBackdrop(kBootScene));
    EXPECT_TRUE(startBackdrop(kLinesBootScene));
    EXPECT_TRUE(startBackdrop(scenes::Menu));
    EXPECT_TRUE(startBackdrop("Level1"));
    EXPECT_EQ(world->scenes().names().front(), kBootScene);
    for (const std::string& name : world->scenes().names()) {
        const std::optional<Vec4> backdrop = startBackdrop(name);
        if (!backdrop) continue;
        SCOPED_TRACE(name);
        world->loadSceneNow(name);
        const std::vector<Camera*> cameras = world->cameras();
        ASSERT_FALSE(cameras.empty());
        // The camera drawn first fills the screen before anything else is drawn.
        const Camera& first = *cameras.front();
        EXPECT_EQ(first.backgroundColor, *backdrop);
        const ScreenSize screen = world->screen();
        EXPECT_EQ(first.pixelRect(), Vec4(0.0f, 0.0f, screen.width, screen.height));
    }
}

}  // namespace
}  // namespace mv::test
