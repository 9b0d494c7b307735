#include "scenes/tutorial_scene.h"

#include <string>
#include <utility>

#include "core/animator.h"
#include "core/audio.h"
#include "core/audio_source.h"
#include "core/camera.h"
#include "core/material.h"
#include "core/mesh_renderer.h"
#include "core/object.h"
#include "core/physics.h"
#include "core/world.h"
#include "game/animation_states.h"
#include "game/keys.h"
#include "game/layers.h"
#include "game/tags.h"
#include "scenes/level_panels.h"
#include "scenes/level_props.h"
#include "scenes/mesh_child.h"
#include "scenes/orbit_camera.h"
#include "scenes/tutorial_board.h"
#include "scenes/tutorial_hints.h"
#include "scenes/tutorial_panels.h"
#include "scenes/tutorial_pointers.h"
#include "scenes/ui_kit.h"
#include "tutorial/tutorial_cube_rotation.h"
#include "tutorial/tutorial_gem_collision.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_player_movement.h"

namespace mv {
namespace {

const Vec4 kCubeBody{0.5f, 0.52f, 0.58f, 1.0f};  // grey: no walking here
// The top face's panes mark its nine tiles on the cubes beneath.
const Vec4 kTopGlass{1.0f, 1.0f, 1.0f, 0.3f};
const Vec4 kGoal{0.97f, 0.74f, 0.22f, 0.9f};

constexpr int kStartTile = 3;
constexpr int kGemTile = 5;
constexpr int kGoalTile = 7;  // below tile 4, where the last walk ends

// Three quarters from above the front and right faces: the top face whole, and the blue centre of the right
// face, which the row swipe brings up, in sight from the start.
const Vec3 kView{-40.0f, 126.0f, 0.0f};
constexpr float kDistance = 9.5f;
const Vec3 kViewCentre{0.0f, 0.6f, 0.0f};

// The layout, by the cubes' places at the start. A turn about the middle column (the first swipe) brings
// the bottom cube of the far side's middle column under tile 2; a turn of the middle row (the second) brings
// the right face's centre under tile 5 and the cube from tile 6 under tile 4, which stays grey.
constexpr LatticeCube kWalkable[] = {
    {0, 2, 0},  // under the start tile 3
    {0, 0, 1},
    {1, 1, 0},
};

std::string cubeName(const LatticeCube& c) {
    return "Cube " + std::to_string(c.x) + " " + std::to_string(c.y) + " " + std::to_string(c.z);
}

void layOutCubes(const BoardParts& board, const std::shared_ptr<Material>& walkable) {
    for (const Handle<Object>& cube : board.cubes) {
        // No level manager tags the groups here: every cube turns with its plane from the start.
        cube->setTag(std::string(tags::Cube));
        for (const LatticeCube& c : kWalkable)
            if (cube->name() == cubeName(c)) {
                cube->setLayer(layers::WalkableCubeLayer);
                cube->getComponent<MeshRenderer>()->material = walkable;
            }
    }
}

// The goal stands on tile 7 in the tile's place, which stays switched off, so taps there meet the goal.
Object& makeGoal(World& world, const BoardParts& board, std::shared_ptr<Material> material) {
    const Transform& tile = topTile(board, kGoalTile);
    Object& goal = world.createObject(std::to_string(kGoalTile), &board.root->transform());
    goal.setTag(std::string(tags::Objective));
    goal.setLayer(layers::SensorNeutralLayer);
    goal.transform().setLocalPosition(tile.localPosition());
    goal.transform().setLocalRotation(tile.localRotation());
    goal.transform().setLocalScale(tile.localScale());
    BoxCollider& box = goal.addComponent<BoxCollider>();
    box.size = {1.0f, 1.0f, 0.04f};
    auto& mesh = goal.addComponent<MeshRenderer>();
    mesh.mesh = MeshKind::quad;
    mesh.material = std::move(material);
    return goal;
}

// The character holds the bulb up and lets it drop again.
void addBulbStates(Animator& figure, const Transform& pose) {
    const Vec3 at = pose.localPosition();
    const Vec3 size = pose.localScale();
    const Vec3 stretched{size.x * 0.94f, size.y * 1.1f, size.z * 0.94f};
    AnimationClip hang;
    hang.tracks.push_back(
        {"", AnimatedProperty::position, {{0.0f, Vec4(at, 0)}, {0.2f, Vec4(at + Vec3(0, 0.06f, 0), 0)}}});
    hang.tracks.push_back({"", AnimatedProperty::scale, {{0.0f, Vec4(size, 0)}, {0.2f, Vec4(stretched, 0)}}});
    AnimationClip drop;
    drop.tracks.push_back(
        {"", AnimatedProperty::position, {{0.0f, Vec4(at + Vec3(0, 0.06f, 0), 0)}, {0.15f, Vec4(at, 0)}}});
    drop.tracks.push_back(
        {"", AnimatedProperty::scale, {{0.0f, Vec4(stretched, 0)}, {0.15f, Vec4(size, 0)}}});
    figure.addState(std::string(states::Hang), std::move(hang));
    figure.addState(std::string(states::Drop), std::move(drop));
}

}  // namespace

std::span<const LatticeCube> tutorialWalkableCubes() {
    return kWalkable;
}

TutorialScene buildTutorialScene(World& world, TutorialLook look) {
    TutorialScene scene;
    const auto blueMat = makeMaterial(kBlueCubeColor);
    const auto redMat = makeMaterial(kLevelColors.front());

    BoardOptions boardOptions;
    boardOptions.cubeMaterial = makeMaterial(kCubeBody);
    boardOptions.tileMaterial = makeMaterial(kTileGlass, Shader::unlit);
    boardOptions.goalMaterial = makeMaterial(kGoal, Shader::unlit);
    scene.board = buildCubeBoard(world, 3, boardOptions);
    const BoardParts& board = scene.board;
    layOutCubes(board, look == TutorialLook::color ? redMat : blueMat);
    scene.goal = makeGoal(world, board, boardOptions.goalMaterial).handle();
    topFaceGlass(world, board, kGoalTile, makeMaterial(kTopGlass, Shader::unlit));
    // Each step switches on only the tiles it teaches.
    for (const Handle<Object>& tile : board.face(Face::Top)) tile->setActive(false);
    Transform& centre = board.root->transform();

    // The camera: it orbits only in the first step, about a point over the cube's centre, so the cube sits
    // a little low on the screen and leaves room for the bulb and the hints above it. A landscape screen
    // keeps the distance: the header and the footer take the same share of its height.
    Object& viewCentre = world.createObject("ViewCentre", &centre);
    viewCentre.transform().setLocalPosition(kViewCentre);
    Transform& aim = viewCentre.transform();
    OrbitCameraOptions eyeOptions;
    eyeOptions.position = aim.position() + fromEuler(kView) * Vec3(0.0f, 0.0f, kDistance);
    Object& eye = buildOrbitEye(world, "Main Camera", aim, eyeOptions);
    eye.setTag(std::string(tags::MainCamera));
    eye.transform().setRotation(fromEuler(kView));
    eye.getComponent<Camera>()->backgroundColor = kLevelSky;
    AudioSource& eyeSource = eye.addComponent<AudioSource>();
    eyeSource.playOnAwake = false;
    TutorialCubeRotation& orbit = eye.addComponent<TutorialCubeRotation>();
    orbit.target = aim.handle();
    orbit.arc = handleOf(eyeSource);
    orbit.buttonSound = world.audio().clip(clip_names::kClick);
    orbit.Beep = world.audio().clip(clip_names::kBeep);
    orbit.setEnabled(false);
    scene.orbit = handleOf(orbit);
    scene.camera = eye.handle();
    const PointerView view{eye.transform().rotation()};

    // The character on the start tile, fading itself in over a glow.
    scene.character = buildFigure(world, board, kStartTile);
    Object& player = *scene.character.root;
    TutorialPlayerMovement& walker = player.addComponent<TutorialPlayerMovement>();
    fitWalker(world, walker, scene.character);
    // The tutorial's steps make no burst, and its figure stands on no base, not even in Chromatic.
    walker.LastPosParticle = {};
    walker.Base = {};
    walker.duration = 20;
    walker.Beep = world.audio().clip(clip_names::kBeep);
    scene.walker = handleOf(walker);
    Animator& figure = *scene.character.figure->getComponent<Animator>();
    addBulbStates(figure, scene.character.figure->transform());
    Object& glow = arrivalGlow(world, board, kStartTile);
    walker.animBg = glow.handle();
    Object& bulb = buildBulb(world, player.transform(), view);

    makeLevelMusic(world);

    // The step machine; the gem's pickup finds the manager's audio source by this name.
    Object& host = world.createObject("Manager");
    AudioSource& arc = host.addComponent<AudioSource>();
    arc.playOnAwake = false;
    TutorialManager& m = host.addComponent<TutorialManager>();
    scene.manager = handleOf(m);
    m.TouchPlane = board.planes;
    m.TopColl = board.face(Face::Top);
    m.arc = handleOf(arc);
    m.swipeSound = world.audio().clip(clip_names::kSwipe);
    m.Beep = world.audio().clip(clip_names::kBeep);
    m.buttonClick = world.audio().clip(clip_names::kClick);
    m.Bulb = bulb.handle();
    m.mycharacter = handleOf(figure);
    m.blueMat = blueMat;
    m.redMat = redMat;

    const OrbitHint orbitHint = buildTutorialHints(world, m, board, view, look);
    orbit.Swipe = orbitHint.Swipe;
    orbit.SwipeTxt = orbitHint.SwipeTxt;
    orbit.SwipeTxt2 = orbitHint.SwipeTxt2;
    buildTutorialPanels(world, m, look);
    TutorialGem gem = makeTutorialGem(world, board, kGemTile);
    gem.pickup.Tap2Txt = m.TapText2;
    m.Gem = gem.gem.handle();

    walker.tmgr = scene.manager;
    walker.ObstaclePopup = m.ObsPopup;
    walker.Tap3 = m.Tap3;
    walker.TapText3 = m.TapText3;
    walker.Tap4 = m.Tap4;
    walker.TapTxt = m.TapText4;
    walker.GameOver = m.GameOver;
    fitCanvasesToScreen(world);
    return scene;
}

}  // namespace mv
