#include "scenes/hotseat_scene.h"

#include <string>

#include "board/cube_rotation.h"
#include "core/audio.h"
#include "core/camera.h"
#include "core/material.h"
#include "core/world.h"
#include "game/blue_count_table.h"
#include "game/play_kind.h"
#include "game/scene_names.h"
#include "game/tags.h"
#include "scenes/hotseat_panels.h"
#include "scenes/layout_read.h"
#include "scenes/level_props.h"
#include "scenes/orbit_camera.h"
#include "scenes/ui_kit.h"
#include "twoplayer/hotseat_manager.h"
#include "twoplayer/hotseat_player_movement.h"

namespace mv {
namespace {

const Vec4 kCubeBody{0.2f, 0.22f, 0.28f, 1.0f};
const Vec4 kGoal{0.97f, 0.74f, 0.22f, 0.85f};
const Vec4 kWhiteFigure{0.95f, 0.95f, 0.97f, 1.0f};
const Vec4 kRedFigure{0.88f, 0.2f, 0.18f, 1.0f};
// The unused cube material the match recolours when it starts.
const Vec4 kBlackCubes{0.06f, 0.06f, 0.08f, 1.0f};
constexpr Vec3 kThreeQuarters{-34.0f, 40.0f, 0.0f};
constexpr float kViewDistance = 18.0f;

constexpr std::array<HotseatSide, 2> kSides = {HotseatSide::white, HotseatSide::red};
constexpr std::array<int, 2> kStartTiles = {kWhiteStartTile, kRedStartTile};
constexpr std::array<std::string_view, 2> kFigureNames = {"Player", "AI"};

void linkWalker(World& world, HotseatScene& scene, size_t i) {
    CharacterParts& figure = scene.figures[i];
    HotseatManager& m = *scene.manager;
    HotseatPlayerMovement& walker = figure.root->addComponent<HotseatPlayerMovement>(kSides[i]);
    fitWalker(world, walker, figure);
    walker.LastPosParticle = {};  // a hot-seat step makes no burst
    walker.board = hotseatWalkerBoard(kSides[i], handleOf<CubeLevelManager>(m));
    walker.hm = scene.manager;
    walker.GameOver = m.GameOver;
    walker.WinnerText = m.WinnerText;
    walker.Moves1 = m.Moves1;
    walker.Moves2 = m.Moves2;
    walker.HUD = m.HUD;
    walker.ObstaclePopup = m.board.ObsPopup;
    walker.CrystalPopup = m.board.CrystalPopup;
    scene.walkers[i] = handleOf(walker);
}

void refusePlay(World& world, HotseatScene& scene, const std::string& fault) {
    world.log().print(std::string(scenes::Hotseat) + ": " + fault + "; the match cannot be played");
    scene.manager->setEnabled(false);
    for (const Handle<HotseatPlayerMovement>& walker : scene.walkers) walker->setEnabled(false);
    showLayoutFault(world, "The match's file is damaged", fault);
}

}  // namespace

HotseatScene buildHotseatScene(World& world) {
    HotseatScene scene;
    BoardOptions options;
    options.groups = BlueCountTable::hotSeat().groups;
    options.goalTile = kHotseatGoalTile;
    options.cubeMaterial = makeMaterial(kCubeBody);
    options.tileMaterial = makeMaterial(kTileGlass, Shader::unlit);
    options.goalMaterial = makeMaterial(kGoal, Shader::unlit);
    scene.board = buildCubeBoard(world, kHotseatN, options);
    Transform& centre = scene.board.root->transform();
    Object& goal = *scene.board.face(Face::Top)[kHotseatGoalTile - 1];
    goal.setTag(std::string(tags::Objective));
    scene.goal = goal.handle();

    OrbitCameraOptions eye;
    eye.position = centre.position() + fromEuler(kThreeQuarters) * Vec3(0.0f, 0.0f, kViewDistance);
    CubeRotation& orbit = buildOrbitCamera(world, centre, {}, eye);
    orbit.transform().setRotation(fromEuler(kThreeQuarters));
    orbit.object().getComponent<Camera>()->backgroundColor = kLevelSky;
    scene.orbit = handleOf(orbit);
    makeLevelMusic(world);

    // Both figures are tagged "Player": a tile under either is not walkable.
    for (size_t i = 0; i < kSides.size(); ++i) {
        scene.figures[i] = buildFigure(world, scene.board, kStartTiles[i]);
        scene.figures[i].root->setName(std::string(kFigureNames[i]));
        scene.figures[i].material->color = i == 0 ? kWhiteFigure : kRedFigure;
    }

    // The gem's pickup finds the manager's audio source by this name.
    Object& host = world.createObject("Manager");
    HotseatManager& m = host.addComponent<HotseatManager>();
    scene.manager = handleOf(m);
    buildHotseatPanels(world, m);
    const ReadLayout layout = readLayout(world, kHotseatLayoutFile, kHotseatN);
    m.decoder.shared.LevelData = layout.text;
    m.board.swipe.TouchPlane = scene.board.planes;
    m.board.TopObj = scene.board.face(Face::Top);
    m.board.Gem = [](World& w) -> Object& { return makeLevelGem(w, PlayKind::hotSeat); };
    m.blackCubes = makeMaterial(kBlackCubes);
    m.colors = kBlackCubes;
    m.Player = scene.figures[0].root;
    m.AI = scene.figures[1].root;
    // The manager comes before the walkers: they read it from their first frame.
    for (size_t i = 0; i < kSides.size(); ++i) linkWalker(world, scene, i);
    m.pm = scene.walkers[0];
    m.pm2 = scene.walkers[1];
    if (layout.fault) refusePlay(world, scene, *layout.fault);
    fitCanvasesToScreen(world);
    return scene;
}

}  // namespace mv
