#include "scenes/cube_level_scene.h"

#include <array>
#include <optional>
#include <string>

#include "board/auto_player_movement.h"
#include "board/cube_level_manager.h"
#include "board/cube_rotation.h"
#include "core/audio.h"
#include "core/audio_source.h"
#include "core/button.h"
#include "core/camera.h"
#include "core/material.h"
#include "core/physics.h"
#include "core/world.h"
#include "frontend/menu_inputs.h"
#include "game/blue_count_table.h"
#include "game/keys.h"
#include "game/tags.h"
#include "scenes/in_level_menu.h"
#include "scenes/layout_read.h"
#include "scenes/level_panels.h"
#include "scenes/level_props.h"
#include "scenes/orbit_camera.h"
#include "scenes/result_panels.h"
#include "scenes/ui_kit.h"

namespace mv {
namespace {

const Vec4 kCubeBody{0.2f, 0.22f, 0.28f, 1.0f};
const Vec4 kGoal{0.97f, 0.74f, 0.22f, 0.85f};

void log(World& world, const CubeLevelRecipe& recipe, const std::string& line) {
    std::string text(recipe.scene);
    text.append(": ").append(line);
    world.log().print(text);
}

// A layout that is unreadable or does not fit the board would lock the wrong planes, or none: the scene
// says so on the screen and in the log, and neither the cube nor the character moves. The in-level menu
// stays, so the player can leave.
void refusePlay(World& world, const CubeLevelRecipe& recipe, CubeLevelScene& scene, CubeLevelManager& m,
                const std::string& fault) {
    log(world, recipe, fault + "; the level cannot be played");
    m.setEnabled(false);
    if (scene.character.walker) scene.character.walker->setEnabled(false);
    showLayoutFault(world, "This level's file is damaged", fault);
}

// The place of a group in the tables the manager plays, or none.
std::optional<size_t> groupPlace(const CubeLevelManager& m, std::string_view tag) {
    const BlueCountTable* table = BlueCountTable::forScene(m.settings().scene);
    if (!table) return std::nullopt;
    for (size_t g = 0; g < table->groups.size(); ++g)
        if (table->groups[g].tag == tag) return g;
    return std::nullopt;
}

// The scene's own group arrays, in board order. An array the manager does not draw as that group would
// keep its cubes out of the draw.
void fillGroups(World& world, const CubeLevelRecipe& recipe, CubeLevelManager& m, const BoardParts& board) {
    for (const CubeGroupArray& group : recipe.groups) {
        std::vector<Handle<Object>>* members = group.array ? &(m.board.*group.array) : nullptr;
        const std::optional<size_t> place = groupPlace(m, group.tag);
        if (!members || !place || m.board.groupObjects(*place) != members) {
            log(world, recipe, "its manager has no array for the group " + std::string(group.tag));
            continue;
        }
        for (const Handle<Object>& cube : board.cubes)
            if (cube && cube->tag() == group.tag) members->push_back(cube);
    }
}

// Every reference between the board, the character, the menu and the manager, in one place; the orbit
// camera takes its target and menu from its builder.
void link(World& world, const CubeLevelRecipe& recipe, CubeLevelScene& scene, CubeLevelManager& m,
          const std::string& layout) {
    AutoPlayerMovement& walker = *scene.character.walker;
    m.board.pm = scene.character.walker;
    m.mi = scene.menu;
    m.board.swipe.TouchPlane = scene.board.planes;
    m.decoder.shared.LevelData = layout;
    m.board.TopObj = scene.board.face(Face::Top);
    fillGroups(world, recipe, m, scene.board);
    m.PlayerMat = scene.character.material;
    m.PlayerCube = scene.character.cube;
    m.PlayerBase = scene.character.base;
    // The HUD's skip button asks first; the menu owns that dialog.
    if (Button* skip = m.SkipBtn ? m.SkipBtn->getComponent<Button>() : nullptr)
        skip->onClick = [menu = scene.menu] {
            if (menu) menu->SkipMessage();
        };

    walker.kind = scene.kind;
    walker.mi = scene.menu;
    walker.GameMusic = scene.music;
    walker.board.manager = scene.manager;  // its board is the manager's first
    walker.board.camera = handleOf(*scene.orbit->object().getComponent<Camera>());
    walker.board.tileKey = m.board.swipe.tileKey;
    walker.ObstaclePopup = m.board.ObsPopup;
    walker.CrystalPopup = m.board.CrystalPopup;
    walker.MovesTxt = m.decoder.shared.MovesTxt;
}

// A view's distance fits the cube to a portrait screen's width; a landscape screen has room for it closer.
constexpr float kLandscapeCloser = 0.8f;

bool landscape(const World& world) {
    const ScreenSize screen = world.screen();
    return screen.width > screen.height;
}

}  // namespace

PlayKind cubeSceneKind(const PreferenceStore& prefs, const CubeLevelRecipe& recipe) {
    return recipe.seriesManager && prefs.getInt(keys::isHotseat) > 0 ? PlayKind::series : PlayKind::single;
}

CubeLevelScene buildCubeLevelScene(World& world, const CubeLevelRecipe& recipe) {
    CubeLevelScene scene;
    const PreferenceStore& prefs = world.prefs();
    scene.kind = cubeSceneKind(prefs, recipe);
    const bool series = scene.kind == PlayKind::series;

    const auto cubeMaterial = makeMaterial(kCubeBody);
    BoardOptions boardOptions;
    boardOptions.cubeMaterial = cubeMaterial;
    boardOptions.tileMaterial = makeMaterial(kTileGlass, Shader::unlit);
    boardOptions.goalMaterial = makeMaterial(kGoal, Shader::unlit);
    scene.board = buildCubeBoard(world, recipe.n, boardOptions);
    if (!scene.board.root) return scene;  // a size the board builder refuses; it logged why
    Transform& centre = scene.board.root->transform();

    const Vec3 eye =
        centre.position() +
        fromEuler(recipe.view.euler) *
            Vec3(0.0f, 0.0f, recipe.view.distance * (landscape(world) ? kLandscapeCloser : 1.0f));
    InLevelMenuOptions menuOptions;
    menuOptions.cubeMaterial = cubeMaterial;
    menuOptions.camPos = eye;
    menuOptions.camRot = recipe.view.euler;
    scene.menu = handleOf(buildInLevelMenu(world, menuOptions));
    scene.menu->kind = scene.kind;

    OrbitCameraOptions orbitOptions;
    orbitOptions.position = eye;
    CubeRotation& orbit = buildOrbitCamera(world, centre, scene.menu, orbitOptions);
    orbit.transform().setRotation(fromEuler(recipe.view.euler));
    orbit.object().getComponent<Camera>()->backgroundColor = kLevelSky;
    scene.orbit = handleOf(orbit);
    scene.camera = orbit.object().handle();

    scene.character = buildCharacter(world, scene.board, 0, series ? PlayedSeriesMap : LevelSceneMap);
    scene.music = handleOf(makeLevelMusic(world));

    // The gem's pickup finds the manager's audio source by this name.
    Object& host = world.createObject("Manager");
    CubeLevelManager& m = (series ? recipe.seriesManager : recipe.manager)(host);
    scene.manager = handleOf(m);
    if (m.settings().scene != recipe.scene)
        log(world, recipe, "its manager plays the tables of " + std::string(m.settings().scene));
    m.board.Gem = [kind = scene.kind](World& w) -> Object& { return makeLevelGem(w, kind); };
    buildLevelPanels(world, m);

    const ReadLayout layout = readLayout(world, recipe.layoutFile, recipe.n);
    link(world, recipe, scene, m, layout.text);
    const ResultPanels results =
        buildResultPanels(world, *scene.character.walker, m, prefs.getInt(keys::isHotseat) > 0);
    scene.recordPopup = results.record;
    scene.completed = results.completed;
    if (recipe.extras) recipe.extras(world, scene);
    if (layout.fault) refusePlay(world, recipe, scene, m, *layout.fault);
    fitCanvasesToScreen(world);
    return scene;
}

}  // namespace mv
