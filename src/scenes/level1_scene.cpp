#include "scenes/level1_scene.h"

#include <fstream>
#include <sstream>
#include <string>

#include "board/auto_player_movement.h"
#include "board/cube_rotation.h"
#include "board/gem_collision.h"
#include "board/level1_manager.h"
#include "core/audio.h"
#include "core/audio_source.h"
#include "core/button.h"
#include "core/camera.h"
#include "core/material.h"
#include "core/mesh_renderer.h"
#include "core/object.h"
#include "core/physics.h"
#include "core/text_mesh.h"
#include "core/world.h"
#include "frontend/menu_inputs.h"
#include "game/keys.h"
#include "game/scene_names.h"
#include "game/tags.h"
#include "scenes/in_level_menu.h"
#include "scenes/level_panels.h"
#include "scenes/orbit_camera.h"
#include "scenes/result_panels.h"

namespace mv {
namespace {

constexpr int kEdge = 3;
// Three quarters from above, so the top and two side faces show at once and every top tile can be tapped.
const Vec3 kViewEuler{-34.0f, 40.0f, 0.0f};
constexpr float kViewDistance = 11.0f;
const Vec4 kSky{0.58f, 0.66f, 0.8f, 1.0f};
const Vec4 kCubeBody{0.2f, 0.22f, 0.28f, 1.0f};
// Tiles let the cube beneath show through, so a blue cube reads as a blue tile.
const Vec4 kTileGlass{1.0f, 1.0f, 1.0f, 0.2f};
const Vec4 kGoal{0.97f, 0.74f, 0.22f, 0.85f};
const Vec4 kGemColor{0.35f, 0.9f, 0.95f, 1.0f};
constexpr float kMusicVolume = 0.3f;

// The manager places the gem 2 units over its tile; its pickup reaches down to where the character's feet
// stand, and stays below the tile's face so taps and swipes on that tile still hit the tile.
constexpr float kGemLift = 2.0f;
constexpr float kGemReach = 0.12f;

std::string readLevelFile(const std::string& relative) {
    std::ifstream in(std::string(MORRAVEL_ASSET_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Object& makeGem(World& world) {
    Object& gem = world.createObject("Gem");
    gem.setTag(std::string(tags::Gem));
    SphereCollider& reach = gem.addComponent<SphereCollider>();
    reach.isTrigger = true;
    reach.radius = kGemReach;
    reach.center = Vec3(0.0f, -kGemLift - 0.1f, 0.0f);
    Object& stone = world.createObject("Stone", &gem.transform());
    stone.transform().setLocalPosition(Vec3(0.0f, -kGemLift + 0.45f, 0.0f));
    // A cube stood on its corner reads as a cut stone.
    stone.transform().setLocalRotation(fromEuler(Vec3(45.0f, 0.0f, 35.0f)));
    stone.transform().setLocalScale(Vec3(0.3f));
    auto& mesh = stone.addComponent<MeshRenderer>();
    mesh.mesh = MeshKind::box;
    mesh.material = makeMaterial(kGemColor);
    Object& count = world.createObject("GemsTxt", &gem.transform());
    count.transform().setLocalPosition(Vec3(0.0f, -kGemLift + 0.9f, 0.0f));
    TextMesh& label = count.addComponent<TextMesh>();
    label.characterSize = 0.25f;
    label.color = kGemColor;
    GemCollision& pickup = gem.addComponent<GemCollision>();
    pickup.GemsTxt = handleOf(label);
    pickup.gemHit = world.audio().clip(clip_names::kChime);
    return gem;
}

// The scene's own group arrays, kept by the manager when two players play instead of searching the tags.
void fillGroups(Level1Manager& m, const BoardParts& board) {
    for (const Handle<Object>& cube : board.cubes) {
        if (!cube) continue;
        const std::string& tag = cube->tag();
        if (tag == "Corner") m.CubeObj.push_back(cube);
        if (tag == "Center") m.CubeObj2.push_back(cube);
        if (tag == "Edge") m.CubeObj3.push_back(cube);
        if (tag == "Rest") m.CubeObj4.push_back(cube);
    }
}

}  // namespace

Level1Scene buildLevel1Scene(World& world) {
    Level1Scene scene;
    const PreferenceStore& prefs = world.prefs();

    const auto cubeMaterial = makeMaterial(kCubeBody);
    BoardOptions boardOptions;
    boardOptions.cubeMaterial = cubeMaterial;
    boardOptions.tileMaterial = makeMaterial(kTileGlass, Shader::unlit);
    boardOptions.goalMaterial = makeMaterial(kGoal, Shader::unlit);
    scene.board = buildCubeBoard(world, kEdge, boardOptions);
    Transform& centre = scene.board.root->transform();

    const Vec3 eye = centre.position() + fromEuler(kViewEuler) * Vec3(0.0f, 0.0f, kViewDistance);
    InLevelMenuOptions menuOptions;
    menuOptions.cubeMaterial = cubeMaterial;
    menuOptions.camPos = eye;
    menuOptions.camRot = kViewEuler;
    MenuInputs& menu = buildInLevelMenu(world, menuOptions);
    scene.menu = handleOf(menu);

    OrbitCameraOptions orbitOptions;
    orbitOptions.position = eye;
    CubeRotation& orbit = buildOrbitCamera(world, centre, scene.menu, orbitOptions);
    orbit.transform().setRotation(fromEuler(kViewEuler));
    orbit.object().getComponent<Camera>()->backgroundColor = kSky;
    scene.orbit = handleOf(orbit);
    scene.camera = orbit.object().handle();

    scene.character = buildCharacter(world, scene.board);
    AutoPlayerMovement& walker = *scene.character.walker;
    walker.mi = scene.menu;
    Object& music = world.createObject("GameMusic");
    AudioSource& musicSource = music.addComponent<AudioSource>();
    musicSource.clip = world.audio().clip(clip_names::kMusic);
    musicSource.loop = true;
    musicSource.volume = kMusicVolume;
    musicSource.mute = prefs.getInt(keys::IsSound) > 0;
    walker.GameMusic = handleOf(musicSource);

    Object& host = world.createObject("Manager");
    Level1Manager& m = host.addComponent<Level1Manager>();
    scene.manager = handleOf(m);
    m.pm = scene.character.walker;
    m.mi = scene.menu;
    m.TouchPlane = scene.board.planes;
    m.LevelData = readLevelFile("levels/Level1.xml");
    m.TopObj = scene.board.face(Face::Top);
    fillGroups(m, scene.board);
    m.Gem = [](World& w) -> Object& { return makeGem(w); };
    m.PlayerMat = scene.character.material;
    m.PlayerCube = scene.character.cube;
    m.PlayerBase = scene.character.base;
    buildLevelPanels(world, m);
    // The HUD's skip button asks first; the menu owns that dialog.
    if (Button* skip = m.SkipBtn ? m.SkipBtn->getComponent<Button>() : nullptr)
        skip->onClick = [menu = scene.menu] {
            if (menu) menu->SkipMessage();
        };

    walker.lmgr1 = handleOf(m);
    walker.ObstaclePopup = m.ObsPopup;
    walker.CrystalPopup = m.CrystalPopup;
    walker.MovesTxt = m.MovesTxt;
    const ResultPanels results = buildResultPanels(world, walker, m, prefs.getInt(keys::isHotseat) > 0);
    scene.recordPopup = results.record;
    scene.completed = results.completed;
    return scene;
}

void buildLevel1(World& world) {
    buildLevel1Scene(world);
}

}  // namespace mv
