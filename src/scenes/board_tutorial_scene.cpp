#include "scenes/board_tutorial_scene.h"

#include <string>
#include <utility>

#include "core/animator.h"
#include "core/audio.h"
#include "core/audio_source.h"
#include "core/camera.h"
#include "core/handle_actions.h"
#include "core/material.h"
#include "core/mesh_renderer.h"
#include "core/object.h"
#include "core/physics.h"
#include "core/world.h"
#include "flatboard/tutorial2_manager.h"
#include "flatboard/tutorial2_player_movement.h"
#include "game/layers.h"
#include "game/tags.h"
#include "scenes/board_tutorial_ui.h"
#include "scenes/level_panels.h"
#include "scenes/level_props.h"
#include "scenes/main_camera.h"
#include "scenes/mesh_child.h"
#include "scenes/tutorial_board.h"
#include "scenes/tutorial_pointers.h"
#include "scenes/ui_kit.h"
#include "tutorial/tutorial_gem_collision.h"

namespace mv {
namespace {

const Vec4 kCubeBody{0.2f, 0.45f, 0.85f, 1.0f};
const Vec4 kTopGlass{1.0f, 1.0f, 1.0f, 0.3f};
const Vec4 kGoal{0.97f, 0.74f, 0.22f, 0.9f};
const Vec4 kRock{0.45f, 0.36f, 0.3f, 1.0f};
// Slow enough to watch a plane go round; a quarter takes 0.9 s of the rotator's 4 s.
constexpr float kTurnSpeed = 100.0f;

// From above the front and right faces, as in the cube tutorial: the whole top face in sight.
const Vec3 kView{-40.0f, 126.0f, 0.0f};
constexpr float kDistance = 9.5f;
const Vec3 kViewCentre{0.0f, 0.6f, 0.0f};

// The tiles the script switches on, one step at a time; the first is on from the start.
constexpr int kFirstTile = 2;

// The goal stands in tile 7's place, which stays switched off, so taps there meet the goal.
Object& makeGoal(World& world, const BoardParts& board) {
    const Transform& tile = topTile(board, kBoardTutorialGoal);
    Object& goal = world.createObject(std::to_string(kBoardTutorialGoal), &board.root->transform());
    goal.setTag(std::string(tags::Objective));
    goal.setLayer(layers::SensorNeutralLayer);
    goal.transform().setLocalPosition(tile.localPosition());
    goal.transform().setLocalRotation(tile.localRotation());
    goal.transform().setLocalScale(tile.localScale());
    goal.addComponent<BoxCollider>().size = {1.0f, 1.0f, 0.04f};
    auto& mesh = goal.addComponent<MeshRenderer>();
    mesh.mesh = MeshKind::quad;
    mesh.material = makeMaterial(kGoal, Shader::unlit);
    return goal;
}

// A rock on tile 5, the way on from tile 2; the hold's ray meets it before the tile.
Object& makeObstacle(World& world, const BoardParts& board) {
    Object& rock = world.createObject("Obstacle", &board.root->transform());
    rock.setLayer(layers::ObstacleLayer);
    rock.transform().setLocalPosition(topTile(board, kBoardTutorialObstacle).localPosition());
    BoxCollider& box = rock.addComponent<BoxCollider>();
    box.size = {0.7f, 0.5f, 0.7f};
    box.center = {0.0f, 0.25f, 0.0f};
    const auto stone = makeMaterial(kRock);
    meshChild(world, rock.transform(), "Stone", MeshKind::sphere, {0.0f, 0.2f, 0.0f}, {0.7f, 0.45f, 0.6f},
              stone);
    meshChild(world, rock.transform(), "Pebble", MeshKind::sphere, {0.22f, 0.1f, 0.2f}, Vec3(0.26f), stone);
    return rock;
}

Camera& placeCamera(World& world, const BoardParts& board) {
    Camera& camera = addMainCamera(world, kLevelSky);
    const Vec3 aim = board.root->transform().position() + kViewCentre;
    camera.object().transform().setPosition(aim + fromEuler(kView) * Vec3(0.0f, 0.0f, kDistance));
    camera.object().transform().setRotation(fromEuler(kView));
    return camera;
}

}  // namespace

BoardTutorialScene buildBoardTutorialScene(World& world) {
    BoardTutorialScene scene;
    BoardOptions options;
    options.turns = PlaneTurns::scripted;
    options.speed = kTurnSpeed;
    options.cubeMaterial = makeMaterial(kCubeBody);
    options.tileMaterial = makeMaterial(kTileGlass, Shader::unlit);
    scene.board = buildCubeBoard(world, 3, options);
    const BoardParts& board = scene.board;
    // No level manager tags the groups here: every cube turns with its plane from the start.
    for (const Handle<Object>& cube : board.cubes) cube->setTag(std::string(tags::Cube));
    scene.goal = makeGoal(world, board).handle();
    topFaceGlass(world, board, kBoardTutorialGoal, makeMaterial(kTopGlass, Shader::unlit));
    for (const Handle<Object>& tile : board.face(Face::Top))
        tile->setActive(tile->name() == std::to_string(kFirstTile));
    scene.obstacle = makeObstacle(world, board).handle();
    const PointerView view{placeCamera(world, board).object().transform().rotation()};

    scene.character = buildFigure(world, board, kBoardTutorialStart);
    Tutorial2PlayerMovement& walker = scene.character.root->addComponent<Tutorial2PlayerMovement>();
    fitWalker(world, walker, scene.character);
    // The tutorial's steps make no burst, and its figure stands on no base.
    walker.LastPosParticle = {};
    walker.Base = {};
    scene.walker = handleOf(walker);

    makeLevelMusic(world);

    // The step machine; the gem's pickup finds the manager's audio source by this name.
    Object& host = world.createObject("Manager");
    host.addComponent<AudioSource>().playOnAwake = false;
    Tutorial2Manager& m = host.addComponent<Tutorial2Manager>();
    scene.manager = handleOf(m);
    m.TouchPlane = board.planes;
    m.TopColl = board.face(Face::Top);
    m.Gem = makeTutorialGem(world, board, kBoardTutorialObstacle).gem.handle();
    m.Tap1 = tapPointer(world, board, view, kFirstTile, "Tap1").handle();
    m.Tap2 = tapPointer(world, board, view, kBoardTutorialObstacle, "Tap2").handle();
    m.Tap3 = tapPointer(world, board, view, 8, "Tap3").handle();
    m.Tap4 = tapPointer(world, board, view, kBoardTutorialGoal, "Tap4").handle();
    setShown(m.Tap1, true);
    walker.tmgr = scene.manager;

    buildBoardTutorialUi(world, m, walker);
    fitCanvasesToScreen(world);
    return scene;
}

}  // namespace mv
