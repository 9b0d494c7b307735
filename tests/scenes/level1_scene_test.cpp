// The scene "Level1" against the contract its components rely on: tags, names, layers and every reference
// the recipe sets, and a board the player can reach through the HUD.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "board/auto_player_movement.h"
#include "board/cube_rotation.h"
#include "board/level1_manager.h"
#include "core/animator.h"
#include "core/audio_source.h"
#include "core/camera.h"
#include "core/clip_library.h"
#include "core/input.h"
#include "core/mesh_renderer.h"
#include "core/object.h"
#include "core/physics.h"
#include "core/world.h"
#include "frontend/menu_inputs.h"
#include "game/animation_states.h"
#include "game/keys.h"
#include "game/layers.h"
#include "game/scene_names.h"
#include "game/tags.h"
#include "platform/headless.h"
#include "platform/source_assets.h"
#include "scenes/level1_scene.h"
#include "scenes/scene_list.h"

namespace mv {
namespace {

// Loads the Level1 scene into a headless world and checks the wiring its components depend on:
// object tags, names and layers, the references held by the manager, the character and the menu,
// and how pointer input is split between the board and the camera. SetUp runs the scene builder
// and keeps the handles it returns in scene, so a test compares those handles with what the
// components themselves hold. The reference tests inspect the scene as built, before a frame has
// run. The input tests first call startPlaying to answer the two opening prompts, then send
// presses through the world's Input and advance frames so the components can react.
class Level1SceneTest : public testing::Test {
protected:
    // The prefs are written before the scene loads, so whatever reads them while the scene is
    // built or starts up finds level 1 as the current one.
    void SetUp() override {
        world = makeHeadlessWorld(nullptr, 1, test::sourceAssets());
        world->prefs().setInt(keys::Levels, 1);
        world->prefs().setInt(keys::CurrentLevel, 1);
        world->prefs().setInt(keys::isRated, 1);
        // The builder's result is stored in the fixture from inside the registered callback. The
        // tests use scene straight after loadSceneNow, so the load has to run this callback before
        // it returns.
        world->scenes().add(std::string(scenes::Level1), [this](World& w) { scene = buildLevel1Scene(w); });
        world->loadSceneNow(scenes::Level1);
    }

    // Counts through the same tag lookup that the tests use to fetch objects, so it reflects the
    // tags at the moment of the call and can differ from one frame to the next.
    size_t count(std::string_view tag) const { return world->findAllWithTag(tag).size(); }

    // The objective and the tutorial offer answered, the figure faded in.
    void startPlaying() {
        // The waits are part of the sequence: 30 frames before the objective is answered, 40
        // before the tutorial offer is declined and 60 for the fade. faded() then confirms that
        // the last wait was long enough, so a longer fade shows up here and not as a puzzling
        // input failure later. The helper has to return void because ASSERT_TRUE leaves it with a
        // plain return.
        runFrames(*world, 30);
        scene.manager->ObjectiveYesClick();
        runFrames(*world, 40);
        scene.manager->StartNoClick();
        runFrames(*world, 60);
        ASSERT_TRUE(scene.manager->faded());
    }

    // Declared before scene so that it is destroyed after it, since members go in reverse order
    // and scene refers to objects living in this world.
    std::unique_ptr<World> world;
    CubeLevelScene scene;
};

// Uses the registry that registerScenes fills and not the fixture, which adds its own entry for
// Level1 and would therefore pass even if the real list lacked the scene.
TEST(Level1SceneList, TheBuildPlaysLevel1) {
    SceneRegistry registry;
    registerScenes(registry);
    EXPECT_NE(registry.find(scenes::Level1), nullptr);
}

TEST_F(Level1SceneTest, TagsAndNamesOfTheBoard) {
    for (std::string_view face :
         {tags::Top, tags::Left, tags::Right, tags::Bottom, tags::Back, tags::Front}) {
        SCOPED_TRACE(face);
        // The order of the result matters as well as its size: index 0 must be tile "1" and index
        // 8 tile "9". Nine tiles in another order would fail.
        const std::vector<Object*> tiles = world->findAllWithTag(face);
        ASSERT_EQ(tiles.size(), 9u);
        for (size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(tiles[i]->name(), std::to_string(i + 1));
    }
    EXPECT_EQ(count(tags::Player), 1u);
    EXPECT_EQ(count(tags::MainCamera), 1u);
    EXPECT_EQ(count(tags::Wall), 1u);
    // Before the first frame the surface cubes still carry their groups; then all 27 are gatherable.
    EXPECT_EQ(count("Corner"), 7u);
    // The four groups add up to 7 + 5 + 12 + 2 = 26, one less than the 27 objects tagged Cube
    // after the frames below.
    EXPECT_EQ(count("Center"), 5u);
    EXPECT_EQ(count("Edge"), 12u);
    EXPECT_EQ(count("Rest"), 2u);
    runFrames(*world, 2);
    EXPECT_EQ(count(tags::Cube), 27u);
    // Sizes are unsigned, so a sum of zero means each of the four groups is empty.
    EXPECT_EQ(count("Corner") + count("Center") + count("Edge") + count("Rest"), 0u);

    ASSERT_EQ(scene.board.planes.size(), 9u);
    // Planes are stored from index 0 but named from 1, so planes[0] is "1" and planes[8] is "9".
    // The handle is asserted first because the next lines dereference it.
    for (size_t p = 0; p < 9; ++p) {
        ASSERT_TRUE(scene.board.planes[p]);
        EXPECT_EQ(scene.board.planes[p]->name(), std::to_string(p + 1));
        EXPECT_EQ(scene.board.planes[p]->layer(), layers::SensorNeutralLayer);
    }
    // Tile "7" alone sits on the goal layer; the other eight top tiles must stay on the default
    // one, so a second goal fails just as a missing one does.
    const std::vector<Object*> top = world->findAllWithTag(tags::Top);
    for (Object* tile : top)
        EXPECT_EQ(tile->layer(), tile->name() == "7" ? layers::GoalLayer : layers::DefaultLayer)
            << tile->name();
}

TEST_F(Level1SceneTest, ManagerReferences) {
    ASSERT_TRUE(dynamic_cast<const Level1Manager*>(scene.manager.get()));
    const CubeLevelManager& m = *scene.manager;
    EXPECT_EQ(m.board.pm, scene.character.walker);
    EXPECT_EQ(m.mi, scene.menu);
    EXPECT_EQ(m.board.swipe.TouchPlane, scene.board.planes);
    EXPECT_NE(m.decoder.shared.LevelData.find("<pos>"), std::string::npos);
    EXPECT_EQ(m.board.TopObj.size(), 9u);
    EXPECT_EQ(m.board.CubeObj.size(), 7u);
    EXPECT_EQ(m.board.CubeObj2.size(), 5u);
    EXPECT_EQ(m.board.CubeObj3.size(), 12u);
    EXPECT_EQ(m.board.CubeObj4.size(), 2u);
    EXPECT_TRUE(m.board.Gem);
    EXPECT_TRUE(m.blueMat);
    ASSERT_EQ(m.ColorMat.size(), 6u);
    for (const auto& mat : m.ColorMat) EXPECT_TRUE(mat);
    EXPECT_EQ(m.PlayerMat, scene.character.material);
    EXPECT_EQ(m.PlayerCube, scene.character.cube);
    EXPECT_EQ(m.PlayerBase, scene.character.base);
    for (const Handle<Object>& o : m.board.TopObj) EXPECT_TRUE(o);
    const std::vector<std::pair<const char*, bool>> refs = {
        {"HUD", bool(m.HUD)},
        {"MovesTitle", bool(m.MovesTitle)},
        {"TimeTitle", bool(m.TimeTitle)},
        {"TimeObj", bool(m.TimeObj)},
        {"SkipBtn", bool(m.SkipBtn)},
        {"GemsTxt", bool(m.GemsTxt)},
        {"MovesTxt", bool(m.decoder.shared.MovesTxt)},
        {"WorldRecordTxt", bool(m.WorldRecordTxt)},
        {"TimeText", bool(m.TimeText)},
        {"geniusText", bool(m.geniusText)},
        {"secLabel", bool(m.secLabel)},
        {"YourRecord", bool(m.YourRecord)},
        {"WorldRecord", bool(m.WorldRecord)},
        {"GameOver", bool(m.GameOver)},
        {"gemMessage", bool(m.gemMessage)},
        {"ObsPopup", bool(m.board.ObsPopup)},
        {"CrystalPopup", bool(m.board.CrystalPopup)},
        {"IncorrectSwipe", bool(m.board.swipe.IncorrectSwipe)},
        {"smallSwipe", bool(m.decoder.shared.smallSwipe)},
        {"StartMessage", bool(m.StartMessage)},
        {"Bg", bool(m.Bg)},
        {"Bg1", bool(m.Bg1)},
        {"Bg2", bool(m.Bg2)},
        {"Tips", bool(m.Tips)},
        {"arc", bool(m.decoder.shared.arc)},
        {"swipeSound", bool(m.decoder.shared.swipeSound)},
        {"ButtonClick", bool(m.ButtonClick)},
        {"popUpSound", bool(m.popUpSound)},
        {"Beep", bool(m.decoder.shared.Beep)},
    };
    for (const auto& [name, set] : refs) EXPECT_TRUE(set) << name;
    // The gem's pickup finds the manager's source by this name.
    EXPECT_EQ(m.object().name(), "Manager");
    EXPECT_EQ(m.decoder.shared.arc->object().name(), "Manager");
    ASSERT_TRUE(m.TimeObj->getComponent<Animator>());
    EXPECT_TRUE(m.GameOver->getComponent<Animator>()->hasState(clips::kFadeIn));
    EXPECT_TRUE(m.board.ObsPopup->getComponent<Animator>()->hasState(clips::kFadeOut));
    EXPECT_TRUE(m.gemMessage->getComponent<Animator>()->hasState(states::IncorrectSwipeAnimRev));
}

TEST_F(Level1SceneTest, CharacterReferences) {
    const AutoPlayerMovement& c = *scene.character.walker;
    const CubeLevelManager& m = *scene.manager;
    EXPECT_FALSE(c.enabled());  // until the fade-in ends
    EXPECT_EQ(c.object().tag(), tags::Player);
    EXPECT_EQ(c.board.manager.get(), &m);
    EXPECT_EQ(c.board.play, 0);
    EXPECT_EQ(c.mi, scene.menu);
    EXPECT_EQ(c.ObstaclePopup, m.board.ObsPopup);
    EXPECT_EQ(c.CrystalPopup, m.board.CrystalPopup);
    EXPECT_EQ(c.MovesTxt, m.decoder.shared.MovesTxt);
    EXPECT_EQ(c.PlayerMat, m.PlayerMat);
    // The tap ray reaches well past the cube from the camera.
    EXPECT_GT(static_cast<float>(c.lm), 3.0f * distance(scene.camera->transform().position(), Vec3(0.0f)));
    const std::vector<std::pair<const char*, bool>> refs = {
        {"tapAnim", bool(c.tapAnim)},
        {"LastPosParticle", bool(c.LastPosParticle)},
        {"SpawnParticle", bool(c.SpawnParticle)},
        {"Base", bool(c.Base)},
        {"Leveltxt", bool(c.Leveltxt)},
        {"GameMusic", bool(c.GameMusic)},
        {"arc", bool(c.arc)},
        {"ButtonClick", bool(c.ButtonClick)},
        {"popUpSound", bool(c.popUpSound)},
        {"clapSound", bool(c.clapSound)},
        {"MagicSound", bool(c.MagicSound)},
        {"GameOver", bool(c.GameOver)},
        {"RecordPopup", bool(c.RecordPopup)},
        {"FrameComplete", bool(c.FrameComplete)},
        {"RecordUI", bool(c.RecordUI)},
        {"IncorrectMove", bool(c.IncorrectMove)},
        {"YourRecord", bool(c.YourRecord)},
        {"WorldRecord", bool(c.WorldRecord)},
        {"recordText", bool(c.recordText)},
        {"worldRecordText", bool(c.worldRecordText)},
        {"WinText", bool(c.WinText)},
        {"geniusText1", bool(c.geniusText1)},
        {"geniusText2", bool(c.geniusText2)},
        {"yourText1", bool(c.yourText1)},
        {"yourText2", bool(c.yourText2)},
    };
    for (const auto& [name, set] : refs) EXPECT_TRUE(set) << name;
    ASSERT_EQ(c.Cup.size(), 3u);
    for (const auto& cup : c.Cup) EXPECT_TRUE(cup);

    // The panels' controllers where the results play their states.
    const Object& recordCard = c.RecordPopup->transform().child(0).child(0).object();
    ASSERT_TRUE(recordCard.getComponent<Animator>());
    EXPECT_TRUE(recordCard.getComponent<Animator>()->hasState(clips::kFadeIn));
    EXPECT_TRUE(c.GameOver->getComponent<Animator>()->hasState(clips::kFadeIn));
    EXPECT_TRUE(c.FrameComplete->getComponent<Animator>()->hasState(states::P2AnimRev));
    // The figure, its states and the footsteps.
    const Animator* figure = c.transform().child(0).object().getComponent<Animator>();
    ASSERT_TRUE(figure);
    EXPECT_TRUE(figure->hasState(states::walk));
    EXPECT_TRUE(figure->hasState(states::idle));
    const AudioSource* steps = c.object().getComponent<AudioSource>();
    ASSERT_TRUE(steps);
    EXPECT_TRUE(steps->loop);
    EXPECT_TRUE(steps->clip);
    EXPECT_FALSE(c.RecordPopup->activeSelf());
    EXPECT_FALSE(c.GameOver->activeSelf());
}

TEST_F(Level1SceneTest, MenuAndCameraReferences) {
    const MenuInputs& mi = *scene.menu;
    const std::vector<std::pair<const char*, bool>> refs = {
        {"rateMenu", bool(mi.rateMenu)},
        {"LevelsStart", bool(mi.LevelsStart)},
        {"MeunAppear", bool(mi.MeunAppear)},
        {"LeftPanel1", bool(mi.LeftPanel1)},
        {"LeftPanel2", bool(mi.LeftPanel2)},
        {"RightPanel", bool(mi.RightPanel)},
        {"subMenuFlicker", bool(mi.subMenuFlicker)},
        {"MenuBg", bool(mi.MenuBg)},
        {"SubMenuPanal", bool(mi.SubMenuPanal)},
        {"SubMenuPanalTime", bool(mi.SubMenuPanalTime)},
        {"SubMenuPanalColor", bool(mi.SubMenuPanalColor)},
        {"H_and_LFlicker", bool(mi.H_and_LFlicker)},
        {"H_and_LPanal", bool(mi.H_and_LPanal)},
        {"Menu", bool(mi.Menu)},
        {"MenuBtn", bool(mi.MenuBtn)},
        {"PaletteBg", bool(mi.PaletteBg)},
        {"PaletteMessage", bool(mi.PaletteMessage)},
        {"SinglePaletteMessage", bool(mi.SinglePaletteMessage)},
        {"TimePaletteMessage", bool(mi.TimePaletteMessage)},
        {"ColorPaletteMessage", bool(mi.ColorPaletteMessage)},
        {"ColorPalette", bool(mi.ColorPalette)},
        {"blackCubes", bool(mi.blackCubes)},
        {"LevImage", bool(mi.LevImage)},
        {"levelNum", bool(mi.levelNum)},
        {"SoundOn", bool(mi.SoundOn)},
        {"SoundOff", bool(mi.SoundOff)},
        {"TimeSoundOn", bool(mi.TimeSoundOn)},
        {"TimeSoundOff", bool(mi.TimeSoundOff)},
        {"ColorSoundOn", bool(mi.ColorSoundOn)},
        {"ColorSoundOff", bool(mi.ColorSoundOff)},
        {"arc", bool(mi.arc)},
        {"arc2", bool(mi.arc2)},
        {"buttonClick", bool(mi.buttonClick)},
        {"CubeconfirmMessage", bool(mi.CubeconfirmMessage)},
        {"HomeMessage", bool(mi.HomeMessage)},
        {"LevelSelect", bool(mi.LevelSelect)},
        {"PopUp", bool(mi.PopUp)},
        {"CreditsMessage", bool(mi.CreditsMessage)},
        {"SkipLevelMessage", bool(mi.SkipLevelMessage)},
        {"UnlockMessage", bool(mi.UnlockMessage)},
    };
    for (const auto& [name, set] : refs) EXPECT_TRUE(set) << name;
    EXPECT_EQ(mi.BgObj.size(), 11u);
    EXPECT_EQ(mi.LevImg.size(), 3u);
    // A lower bound, unlike the exact sizes above, so the palette can grow without touching this
    // test.
    EXPECT_GE(mi.colors.size(), 10u);
    // The tints recolour the cubes the board draws, and the camera reset returns to the starting view.
    EXPECT_EQ(mi.blackCubes, scene.board.cubes.front()->getComponent<MeshRenderer>()->material);
    // A distance with a small tolerance, since the stored position may differ from the transform
    // by float rounding.
    EXPECT_LT(distance(mi.CamPos, scene.camera->transform().position()), 1e-3f);

    const CubeRotation& orbit = *scene.orbit;
    // The orbit must turn around the board's root, so the cube stays the centre of the view.
    EXPECT_EQ(orbit.target, scene.board.root->transform().handle());
    EXPECT_EQ(orbit.mi, scene.menu);
    EXPECT_TRUE(orbit.arc);
    EXPECT_TRUE(orbit.buttonSound);
    EXPECT_EQ(world->mainCamera(), scene.camera->getComponent<Camera>());
}

// Every tile the player sees can be pressed without the HUD in the way, and presses beside the cube land on
// the "Wall", so they orbit instead of swiping.
TEST_F(Level1SceneTest, SeenTilesTakePressesAndTheWallTakesTheRest) {
    startPlaying();
    const Camera& camera = *world->mainCamera();
    // Three faces of nine tiles give 27 presses, all aimed from the starting view.
    for (std::string_view face : {tags::Top, tags::Front, tags::Back}) {
        for (Object* tile : world->findAllWithTag(face)) {
            SCOPED_TRACE(std::string(face) + ":" + tile->name());
            // Projects the tile's centre to the screen and casts a ray back through that pixel.
            // Anything nearer to the camera along that line would be hit first, so getting the
            // tile back shows that its centre is unobstructed.
            const Vec3 s = camera.worldToScreenPoint(tile->transform().position());
            const Vec2 point{s.x, s.y};
            const auto hit = world->physics().raycast(camera.screenPointToRay(point));
            ASSERT_TRUE(hit);
            // The character stands on tile 3 and may take the press on its own tile.
            if (!(face == tags::Top && tile->name() == "3")) {
                EXPECT_EQ(&hit->object(), tile);
            }
            // The pointer is held for one frame so the UI can process the press, and
            // isPointerOverUI is read while it is still down. The frame after the release lets the
            // next tile begin with the pointer up.
            world->input().pressPointer(point);
            runFrames(*world, 1);
            EXPECT_FALSE(world->input().isPointerOverUI());
            world->input().releasePointer();
            runFrames(*world, 1);
        }
    }
    for (const Vec2 beside : {Vec2(40, 640), Vec2(680, 640), Vec2(360, 260)}) {
        const auto hit = world->physics().raycast(camera.screenPointToRay(beside));
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object().tag(), tags::Wall) << beside.x << "," << beside.y;
    }
}

// A drag that starts beside the cube circles the camera and turns nothing; one across the top face turns a
// plane and leaves the camera where it was.
TEST_F(Level1SceneTest, DragsBesideTheCubeOrbitAndDragsOnItSwipe) {
    startPlaying();
    Input& input = world->input();
    // The press gets a frame of its own before the first move, so it is seen at the starting
    // point, which decides between an orbit and a swipe.
    const auto drag = [&](Vec2 from, Vec2 to) {
        input.pressPointer(from);
        runFrames(*world, 1);
        for (int i = 1; i <= 8; ++i) {
            // Eight equal steps, one per frame. From x = 40 to x = 240 each step is 25 pixels: 65,
            // 90 and so on, with i = 8 landing exactly on the end point.
            input.movePointer(from + (to - from) * (static_cast<float>(i) / 8.0f));
            runFrames(*world, 1);
        }
        input.releasePointer();
        // Leaves time for the turn or the orbit to finish, because the checks after a drag expect
        // a settled state.
        runFrames(*world, 40);
    };
    const float yaw = scene.orbit->yaw();
    drag({40, 640}, {240, 640});
    // The absolute value accepts either direction; only the fact that the view moved noticeably is
    // tested.
    EXPECT_GT(std::abs(scene.orbit->yaw() - yaw), 1.0f);
    EXPECT_FALSE(scene.orbit->isMoving);
    EXPECT_EQ(world->prefs().getInt(keys::Moves), 0);

    // Taken again because the first drag has changed the yaw; the swipe is measured against this
    // new value.
    const float turned = scene.orbit->yaw();
    const Camera& camera = *world->mainCamera();
    // Projects through the camera as it stands at the time of the call, which matters here because
    // the orbit has already moved it. An unknown name records a failure and returns the origin, so
    // the test fails even though the drag still runs.
    const auto screenOf = [&](std::string_view name) {
        for (Object* tile : world->findAllWithTag(tags::Top))
            if (tile->name() == name) {
                const Vec3 s = camera.worldToScreenPoint(tile->transform().position());
                return Vec2(s.x, s.y);
            }
        ADD_FAILURE() << "no top tile " << name;
        return Vec2(0.0f);
    };
    // Tiles "4" and "6" are the two ends of the middle row, so the drag crosses the whole face.
    // Both points are worked out before the press.
    drag(screenOf("4"), screenOf("6"));
    // Exact float equality is intended: the swipe must not write the yaw at all, so even a tiny
    // drift counts as a failure.
    EXPECT_EQ(scene.orbit->yaw(), turned);
    // The eight pointer steps of the swipe must add up to a single move, and the earlier orbit
    // must have added none.
    EXPECT_EQ(world->prefs().getInt(keys::Moves), 1);
}

}  // namespace
}  // namespace mv
