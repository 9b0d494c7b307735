// The flat-board recipe: every board is registered and built as its picture draws it, with the tags,
// layers, sensors and references the board's components find it by.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/physics.h"
#include "core/scene_registry.h"
#include "core/world.h"
#include "flatboard/board_sensors.h"
#include "flatboard/player_movement.h"
#include "flatboard/teleport_script.h"
#include "game/layers.h"
#include "game/tags.h"
#include "platform/headless.h"
#include "platform/source_assets.h"
#include "scenes/flat_board_layouts.h"
#include "scenes/flat_board_scene.h"
#include "scenes/scene_list.h"

namespace mv {
namespace {

struct BoardWorld {
    std::unique_ptr<World> world = makeHeadlessWorld(nullptr, 1, test::sourceAssets());
    FlatBoardScene scene;

    explicit BoardWorld(const FlatBoardPicture& picture) {
        world->scenes().add(std::string(picture.scene),
                            [this, &picture](World& w) { scene = buildFlatBoardScene(w, picture); });
        world->loadSceneNow(picture.scene);
        runFrames(*world, 2);
    }
};

// The two boxes overlap: what a trigger's sensor is told of.
bool overlaps(const Object& a, const Object& b) {
    const auto box = [](const Object& o) {
        const BoxCollider& c = *o.getComponent<BoxCollider>();
        const Vec3 scale = o.transform().lossyScale();
        const Vec3 mid = o.transform().position() + c.center * scale;
        return std::pair{mid - c.size * scale * 0.5f, mid + c.size * scale * 0.5f};
    };
    const auto [al, ah] = box(a);
    const auto [bl, bh] = box(b);
    return al.x < bh.x && bl.x < ah.x && al.y < bh.y && bl.y < ah.y && al.z < bh.z && bl.z < ah.z;
}

TEST(FlatBoardScenes, EveryBoardIsRegistered) {
    SceneRegistry registry;
    registerScenes(registry);
    for (const FlatBoardPicture& picture : flatBoardPictures())
        EXPECT_TRUE(registry.find(std::string(picture.scene))) << picture.scene;
}

TEST(FlatBoardScenes, EveryBoardIsBuiltAsItsPictureDrawsIt) {
    for (const FlatBoardPicture& picture : flatBoardPictures()) {
        SCOPED_TRACE(std::string(picture.scene));
        BoardWorld b(picture);
        const FlatBoardScene& s = b.scene;
        const FlatBoardLayout& layout = s.layout;
        const int n = layout.n;
        ASSERT_EQ(n, picture.row + 2);

        for (int t = 1; t <= n * n; ++t) {
            SCOPED_TRACE(testing::Message() << "tile " << t);
            const Object* tile = s.tiles[static_cast<std::size_t>(t - 1)].get();
            const FlatCell cell = layout.cell(t);
            ASSERT_EQ(tile != nullptr, cell != FlatCell::hole);
            if (!tile) continue;
            EXPECT_EQ(tile->name(), std::to_string(t));
            if (cell == FlatCell::goal) {
                EXPECT_EQ(tile->tag(), tags::Objective);
                EXPECT_NE(tile->layer(), layers::FreeTileLayer);
                continue;
            }
            EXPECT_EQ(tile->tag(), std::to_string(t));
            ASSERT_TRUE(tile->getComponent<BoxCollider>());
            EXPECT_TRUE(tile->getComponent<BoxCollider>()->isTrigger);
            EXPECT_TRUE(tile->getComponent<CheckObstacle>());
            // Its sensor has had a step to see what stands on it.
            EXPECT_EQ(tile->layer(),
                      cell == FlatCell::obstacle ? layers::DefaultLayer : layers::FreeTileLayer);
            const bool teleporter = cell == FlatCell::teleporter;
            EXPECT_EQ(tile->getComponent<TeleportScript>() != nullptr, teleporter);
            EXPECT_EQ(tile->getComponent<CheckTeleport>() != nullptr, teleporter);
        }
        ASSERT_TRUE(s.goal);
        EXPECT_EQ(s.goal->name(), std::to_string(layout.goalTile));
        EXPECT_EQ(b.world->findAllWithTag(tags::Objective).size(), 1u);

        int crates = 0, teleporters = 0;
        for (const FlatCell c : layout.cells) {
            crates += c == FlatCell::obstacle ? 1 : 0;
            teleporters += c == FlatCell::teleporter ? 1 : 0;
        }
        ASSERT_EQ(static_cast<int>(s.obstacles.size()), crates);
        EXPECT_EQ(static_cast<int>(s.teleporters.size()), teleporters);
        for (const Handle<Object>& crate : s.obstacles) {
            EXPECT_EQ(crate->layer(), layers::ObstacleLayer);
            EXPECT_TRUE(crate->getComponent<ObstacleTap>());
            // It covers its own tile and no other.
            int covered = 0;
            for (const Handle<Object>& tile : s.tiles)
                if (tile && tile->getComponent<CheckObstacle>() && overlaps(*crate, *tile)) ++covered;
            EXPECT_EQ(covered, 1) << crate->name();
        }

        const PlayerMovement& pm = *s.player.get();
        const Object& player = pm.object();
        EXPECT_EQ(player.name(), "Player");
        EXPECT_EQ(player.tag(), tags::Player);
        EXPECT_EQ(pm.startTile, layout.startTile);
        EXPECT_EQ(pm.board.boardRow, picture.row);
        EXPECT_EQ(pm.boardSize(), n);
        EXPECT_GT(pm.lm, 0u);
        EXPECT_EQ(b.world->prefs().getInt("CurrentIndex"), layout.startTile);
        // The feet stand in the start tile's trigger alone.
        for (const Handle<Object>& tile : s.tiles) {
            if (!tile || !tile->getComponent<CheckObstacle>()) continue;
            EXPECT_EQ(overlaps(player, *tile), tile->tag() == std::to_string(layout.startTile))
                << tile->name();
        }

        ASSERT_TRUE(s.cage);
        EXPECT_EQ(s.cage->tag(), tags::Cage);
        EXPECT_EQ(s.cage->layer(), layers::ObstacleLayer);
        EXPECT_FALSE(s.cage->activeSelf());
        EXPECT_EQ(s.cage->transform().parent(), &player.transform());
        EXPECT_NE(&player.transform().child(0), &s.cage->transform());
        EXPECT_EQ(pm.Cage.get(), s.cage.get());

        ASSERT_EQ(pm.WalkItem.size(), static_cast<std::size_t>(n * n));
        for (int t = 1; t <= n * n; ++t) {
            const Object* marker = pm.WalkItem[static_cast<std::size_t>(t - 1)].get();
            EXPECT_EQ(marker != nullptr, layout.stands(t)) << "marker " << t;
            if (marker) {
                EXPECT_FALSE(marker->activeSelf()) << "marker " << t;
            }
        }

        EXPECT_TRUE(pm.MovesTxt);
        EXPECT_TRUE(pm.GemsTxt);
        EXPECT_TRUE(pm.GameOverText);
        ASSERT_TRUE(pm.ObsPopup);
        ASSERT_TRUE(pm.GameOver);
        EXPECT_FALSE(pm.ObsPopup->activeSelf());
        EXPECT_FALSE(pm.GameOver->activeSelf());
        EXPECT_TRUE(b.world->find("OnHomeClick"));
        EXPECT_EQ(b.world->findAllWithTag(tags::MainCamera).size(), 1u);
    }
}

}  // namespace
}  // namespace mv
