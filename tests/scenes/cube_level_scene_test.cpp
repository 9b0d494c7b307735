// The cube-level recipe: every row of the build's table agrees with the game's tables, and a row is all a
// larger cube scene takes. The rows of the cubes of edge 4, 5 and 6 build in a headless world, are wired
// like "Level1", and play their level start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "board/auto_player_movement.h"
#include "board/cube_level_manager.h"
#include "board/cube_rotation.h"
#include "board/level2_manager.h"
#include "core/camera.h"
#include "core/world.h"
#include "frontend/menu_inputs.h"
#include "game/blue_count_table.h"
#include "game/cube_size_table.h"
#include "game/keys.h"
#include "game/layers.h"
#include "game/level_layout.h"
#include "game/scene_names.h"
#include "game/tags.h"
#include "platform/headless.h"
#include "platform/source_assets.h"
#include "scenes/cube_level_recipes.h"
#include "scenes/cube_level_scene.h"
#include "scenes/scene_list.h"

namespace mv {
namespace {

// The index n - 3 accepts edges 3 to 6: rowOf(3) reads names[0], "Level1", and rowOf(6) reads
// names[3], "Level4". The lookup's result is dereferenced unchecked, so these four scenes must
// have a row.
const CubeLevelRecipe& rowOf(int n) {
    const std::string_view names[] = {scenes::Level1, scenes::Level2, scenes::Level3, scenes::Level4};
    return *findCubeLevelRecipe(names[n - 3]);
}

// A row's scene in a headless world that reads the source tree's data, entered on its first level.
struct RowWorld {
    std::unique_ptr<World> world;
    CubeLevelScene scene;

    explicit RowWorld(const CubeLevelRecipe& row, std::unique_ptr<Assets> assets = test::sourceAssets()) {
        world = makeHeadlessWorld(nullptr, 1, std::move(assets));
        // A scene without a blue-count table starts on level 1. The preferences are written before
        // the load below, since the scene reads its level while it is built and started.
        const BlueCountTable* table = BlueCountTable::forScene(row.scene);
        world->prefs().setInt(keys::Levels, table ? table->firstLevel : 1);
        // CurrentLevel counts scenes by cube edge: edge 3 is 1, edge 5 is 3.
        world->prefs().setInt(keys::CurrentLevel, row.n - 2);
        world->prefs().setInt(keys::isRated, 1);
        // The builder captures `this` and the row by reference, so both must stay where they are
        // as long as the world can load the scene. A test that passes its own row declares it
        // before the RowWorld.
        world->scenes().add(std::string(row.scene),
                            [this, &row](World& w) { scene = buildCubeLevelScene(w, row); });
        world->loadSceneNow(row.scene);
    }

    bool logged(std::string_view fragment) const { return world->log().contains(fragment); }
};

TEST(CubeLevelRecipes, EveryRowAgreesWithTheTablesAndIsRegistered) {
    // This registry is apart from the one RowWorld fills itself, so finding the scene here proves
    // that registerScenes adds it.
    SceneRegistry registry;
    registerScenes(registry);
    const std::vector<std::string_view> files = sceneDataFiles();
    // With no rows the loop below would pass without checking anything.
    ASSERT_FALSE(cubeLevelRecipes().empty());
    for (const CubeLevelRecipe& row : cubeLevelRecipes()) {
        SCOPED_TRACE(row.scene);
        // The addresses are compared, not the contents: the lookup must return this very element,
        // so a second row with the same scene name fails too.
        EXPECT_EQ(findCubeLevelRecipe(row.scene), &row);
        EXPECT_NE(registry.find(row.scene), nullptr);
        EXPECT_NE(std::find(files.begin(), files.end(), row.layoutFile), files.end());
        EXPECT_TRUE(test::sourceAssets()->readText(row.layoutFile).ok());

        RowWorld w(row);
        ASSERT_TRUE(w.scene.manager);
        const CubeSceneSettings& settings = w.scene.manager->settings();
        EXPECT_EQ(settings.scene, row.scene);
        // Asserted first because the next line dereferences the looked-up row.
        ASSERT_TRUE(CubeSizeTable::row(settings.row));
        EXPECT_EQ(CubeSizeTable::row(settings.row)->n, row.n);
        // The row names the table's groups, in the order the manager searches them.
        const BlueCountTable* table = BlueCountTable::forScene(row.scene);
        ASSERT_TRUE(table);
        ASSERT_EQ(row.groups.size(), table->groups.size());
        // The sizes were asserted equal, so g is in range on both sides, and groups are paired by
        // position.
        for (size_t g = 0; g < row.groups.size(); ++g) EXPECT_EQ(row.groups[g].tag, table->groups[g].tag);
    }
    EXPECT_EQ(findCubeLevelRecipe(scenes::Menu), nullptr);
}

class LargerCubeRow : public testing::TestWithParam<int> {
protected:
    const CubeLevelRecipe& row() const { return rowOf(GetParam()); }
};

TEST_P(LargerCubeRow, BuildsTheBoardAndWiresItLikeLevel1) {
    const int n = GetParam();
    const RowWorld w(row());
    const CubeLevelScene& scene = w.scene;
    ASSERT_TRUE(scene.manager);
    const CubeLevelManager& m = *scene.manager;
    const AutoPlayerMovement& walker = *scene.character.walker;
    EXPECT_FALSE(w.logged(std::string(row().scene) + ": ")) << "the recipe complained";

    ASSERT_EQ(scene.board.planes.size(), static_cast<size_t>(3 * n));
    EXPECT_EQ(m.board.swipe.TouchPlane, scene.board.planes);
    ASSERT_EQ(m.board.TopObj.size(), static_cast<size_t>(n * n));
    EXPECT_EQ(m.board.TopObj, scene.board.face(Face::Top));
    EXPECT_EQ(w.world->findAllWithTag(tags::Top).size(), static_cast<size_t>(n * n));
    const ParsedLayout layout = LevelLayout::parse(m.decoder.shared.LevelData);
    ASSERT_TRUE(std::holds_alternative<LevelLayout>(layout));
    EXPECT_EQ(std::get<LevelLayout>(layout).entries().size(), static_cast<size_t>(n * n));

    // Every group array holds the table's members, each still carrying its group tag.
    CubeLevelManager& writable = *scene.manager;
    const BlueCountTable& table = *BlueCountTable::forScene(row().scene);
    for (size_t g = 0; g < table.groups.size(); ++g) {
        SCOPED_TRACE(table.groups[g].tag);
        ASSERT_TRUE(row().groups[g].array);
        const std::vector<Handle<Object>>* members = &(writable.board.*row().groups[g].array);
        ASSERT_EQ(members->size(), static_cast<size_t>(table.groups[g].memberCount));
        for (const Handle<Object>& cube : *members) {
            ASSERT_TRUE(cube);
            EXPECT_EQ(cube->tag(), table.groups[g].tag);
        }
    }

    EXPECT_EQ(m.board.pm, scene.character.walker);
    EXPECT_EQ(m.mi, scene.menu);
    EXPECT_EQ(m.PlayerMat, scene.character.material);
    EXPECT_EQ(m.PlayerCube, scene.character.cube);
    EXPECT_EQ(m.PlayerBase, scene.character.base);
    EXPECT_TRUE(m.board.Gem);
    EXPECT_TRUE(m.HUD && m.GameOver && m.board.ObsPopup && m.board.CrystalPopup &&
                m.decoder.shared.MovesTxt && m.decoder.shared.arc);
    // The character's board is the manager's first, seen through the scene's camera, with the manager
    // board's tile key and the board's row.
    EXPECT_EQ(walker.board.manager.get(), &m);
    EXPECT_EQ(walker.board.play, 0);
    EXPECT_EQ(walker.board.camera.get(), scene.camera->getComponent<Camera>());
    EXPECT_EQ(walker.board.tileKey, m.board.swipe.tileKey);
    EXPECT_EQ(walker.board.boardRow, n - 2);
    EXPECT_EQ(walker.mi, scene.menu);
    EXPECT_EQ(walker.ObstaclePopup, m.board.ObsPopup);
    EXPECT_EQ(walker.CrystalPopup, m.board.CrystalPopup);
    EXPECT_EQ(walker.MovesTxt, m.decoder.shared.MovesTxt);
    EXPECT_EQ(walker.GameMusic, scene.music);
    EXPECT_TRUE(scene.recordPopup && scene.completed);

    EXPECT_EQ(scene.orbit->target, scene.board.root->transform().handle());
    EXPECT_EQ(scene.orbit->mi, scene.menu);
    EXPECT_EQ(w.world->mainCamera(), scene.camera->getComponent<Camera>());
    EXPECT_LT(distance(scene.menu->CamPos, scene.camera->transform().position()), 1e-3f);
    EXPECT_NEAR(distance(scene.camera->transform().position(), scene.board.root->transform().position()),
                row().view.distance, 1e-3f);
}

TEST_P(LargerCubeRow, PlaysItsLevelStart) {
    const int n = GetParam();
    RowWorld w(row());
    // Sixty frames make one second, long enough for the character to fade in and take its goal.
    runFrames(*w.world, 60);
    const CubeLevelManager& m = *w.scene.manager;
    EXPECT_TRUE(m.faded());
    EXPECT_TRUE(w.scene.character.walker->enabled());
    EXPECT_EQ(w.world->prefs().getInt(keys::CurrentIndex), n);
    // The goal is the first tile of the last row: 13, 21 and 31 for edges 4, 5 and 6.
    EXPECT_EQ(w.scene.character.walker->goalTile(), n * (n - 1) + 1);
    // After the start the whole cube carries the one tag, inner cubes included: 64, 125 or 216.
    EXPECT_EQ(w.world->findAllWithTag(tags::Cube).size(), static_cast<size_t>(n * n * n));
    size_t blue = 0;
    for (const Handle<Object>& cube : w.scene.board.cubes)
        if (cube && cube->layer() == layers::WalkableCubeLayer) ++blue;
    const BlueCountTable& table = *BlueCountTable::forScene(row().scene);
    // The count is read for firstLevel because RowWorld entered the scene on that level; another
    // level would have another total.
    EXPECT_EQ(blue, static_cast<size_t>(*table.totalBlueCount(table.firstLevel)));
}

INSTANTIATE_TEST_SUITE_P(Sizes, LargerCubeRow, testing::Values(4, 5, 6),
                         [](const testing::TestParamInfo<int>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, giving N4, N5 and N6.
                             return std::string("N").append(std::to_string(info.param));
                         });

TEST(CubeLevelScene, AMissingLayoutFileIsLoggedNamingIt) {
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "morravel-no-levels";
    std::filesystem::create_directories(empty);
    const RowWorld w(*findCubeLevelRecipe(scenes::Level1), std::make_unique<FileAssets>(empty));
    EXPECT_TRUE(w.scene.manager->decoder.shared.LevelData.empty());
    EXPECT_TRUE(w.logged("Level1: cannot read the data file " + (empty / "levels/Level1.xml").string()));
    std::filesystem::remove_all(empty);
}

TEST(CubeLevelScene, ARowWhoseManagerLacksAGroupArrayOrPlaysAnotherSceneIsLogged) {
    // A copy, so that the change of manager below leaves the shared recipe table as it was.
    CubeLevelRecipe wrong = rowOf(5);  // "Level3", whose "Rest" and "Center2" are its manager's own
    wrong.manager = addManager<Level2Manager>;
    const RowWorld w(wrong);
    EXPECT_TRUE(w.logged("Level3: its manager plays the tables of Level2"));
    EXPECT_TRUE(w.logged("Level3: its manager has no array for the group Rest"));
    EXPECT_TRUE(w.logged("Level3: its manager has no array for the group Center2"));
}

}  // namespace
}  // namespace mv
