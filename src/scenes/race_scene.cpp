#include "scenes/race_scene.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/audio.h"
#include "core/button.h"
#include "core/camera.h"
#include "core/handle_actions.h"
#include "core/material.h"
#include "core/mesh_renderer.h"
#include "core/ui_image.h"
#include "core/world.h"
#include "game/scene_names.h"
#include "scenes/layout_read.h"
#include "scenes/level_panels.h"
#include "scenes/level_props.h"
#include "scenes/ui_kit.h"
#include "twoplayer/cube_rotation_mp.h"
#include "twoplayer/mp_auto_player_movement.h"
#include "twoplayer/mp_level1_manager.h"
#include "twoplayer/race_walker.h"

namespace mv {
namespace {

// Player 2 wears player 1's body, so one fade-in shows both; their visor tells them apart.
const Vec4 kPlayerTwoVisor{0.2f, 0.72f, 0.68f, 1.0f};

constexpr std::array<RacePlayer, 2> kPlayers = {RacePlayer::one, RacePlayer::two};

Handle<Image> imageOf(const Handle<Button>& button) {
    Image* image = button ? button->object().getComponent<Image>() : nullptr;
    return image ? handleOf(*image) : Handle<Image>{};
}

void onClick(const Handle<Button>& button, std::function<void()> handler) {
    if (Button* b = button.get()) b->onClick = std::move(handler);
}

// One material for both figures: the manager fades one in, and the goal fade of a winner is the round's end
// for both anyway.
void dressAlike(const CharacterParts& one, CharacterParts& two) {
    for (const Handle<Object>& part : {two.figure, two.base})
        if (MeshRenderer* mesh = part ? part->getComponent<MeshRenderer>() : nullptr)
            mesh->material = one.material;
    two.material = one.material;
    if (MeshRenderer* visor = two.cube ? two.cube->getComponent<MeshRenderer>() : nullptr)
        visor->material = makeMaterial(kPlayerTwoVisor);
}

void boardFor(CubeBoardPlay& play, const RaceSide& side) {
    play.swipe.TouchPlane = side.board.planes;
    play.swipe.camera = side.camera;
    play.swipe.IncorrectSwipe = side.refusal;
    play.TopObj = side.board.face(Face::Top);
    for (size_t g = 0; g < side.groups.size(); ++g)
        if (std::vector<Handle<Object>>* members = play.groupObjects(g)) *members = side.groups[g];
    play.Gem = [](World& w) -> Object& { return makeLevelGem(w, PlayKind::race); };
    play.ObsPopup = side.conversionPopup;
    play.CrystalPopup = side.noGemPopup;
}

void linkManager(World& world, RaceScene& scene, MPLevel1Manager& m, const std::string& layout) {
    RaceStage& stage = scene.stage;
    m.decoder.shared.LevelData = layout;
    m.decoder.shared.MovesTxt = stage.movesText;
    m.decoder.shared.arc = stage.managerSound;
    m.decoder.shared.swipeSound = world.audio().clip(clip_names::kSwipe);
    m.decoder.shared.Beep = world.audio().clip(clip_names::kBeep);
    m.ButtonClick = world.audio().clip(clip_names::kClick);
    m.popUpSound = world.audio().clip(clip_names::kChime);
    m.GemsTxt = stage.gemsText;
    m.WorldRecordTxt = stage.worldRecordText;
    m.HUD = stage.counters;
    setShown(m.HUD, false);
    const CharacterParts& one = stage.side(1).character;
    m.PlayerMat = one.material;
    m.PlayerCube = one.cube;
    m.PlayerBase = one.base;
    m.blueMat = makeMaterial(kBlueCubeColor);
    for (const Vec4& colour : kLevelColors) m.ColorMat.push_back(makeMaterial(colour));
    boardFor(m.board, stage.side(1));
    boardFor(m.board2, stage.side(2));
    m.SpawnEffect1 = stage.side(1).spawnEffect;
    m.SpawnEffect2 = stage.side(2).spawnEffect;

    const Handle<MPLevel1Manager> h = scene.manager;
    const auto call = [h](void (MPLevel1Manager::*handler)()) {
        return [h, handler] {
            if (MPLevel1Manager* x = h.get()) (x->*handler)();
        };
    };
    const RaceSide& left = stage.side(1);
    const RaceSide& right = stage.side(2);
    onClick(left.conversionYes, call(&MPLevel1Manager::OnYesClick));
    onClick(left.conversionNo, call(&MPLevel1Manager::OnNoClick));
    onClick(right.conversionYes, call(&MPLevel1Manager::OnYesMPClick));
    onClick(right.conversionNo, call(&MPLevel1Manager::OnNoMPClick));
    onClick(left.noGemOk, [h, image = imageOf(left.noGemOk)] {
        if (MPLevel1Manager* x = h.get()) x->OnCrystalYesClick(image);
    });
    onClick(right.noGemOk, [h, image = imageOf(right.noGemOk)] {
        if (MPLevel1Manager* x = h.get()) x->OnCrystalYesClickMP(image);
    });
    onClick(stage.back, [h, image = imageOf(stage.back)] {
        if (MPLevel1Manager* x = h.get()) x->OnBackClick(image);
    });
    onClick(stage.next, [h, image = imageOf(stage.next)] {
        if (MPLevel1Manager* x = h.get()) x->OnNextClick(image);
    });
    onClick(stage.restart, [h, image = imageOf(stage.restart)] {
        if (MPLevel1Manager* x = h.get()) x->OnRestartClick(image);
    });
}

// Player 1's walker first: arrivals in the same frame go to player 1.
void linkCharacters(World& world, RaceScene& scene) {
    RaceStage& stage = scene.stage;
    MPAutoPlayerMovement& rounds = *scene.rounds;
    const Handle<CubeLevelManager> manager = handleOf<CubeLevelManager>(*scene.manager);
    for (size_t i = 0; i < kPlayers.size(); ++i) {
        RaceSide& side = stage.sides[i];
        RaceWalker& walker = side.character.root->addComponent<RaceWalker>(kPlayers[i]);
        fitWalker(world, walker, side.character);
        walker.board = raceWalkerBoard(world, kPlayers[i], side.camera, manager);
        walker.race = scene.rounds;
        walker.MovesTxt = stage.movesText;
        walker.ObstaclePopup = side.conversionPopup;
        walker.CrystalPopup = side.noGemPopup;
        scene.walkers[i] = handleOf(walker);
        scene.manager->boardPlay(static_cast<int>(i))->pm = handleOf<CharacterWalker>(walker);
        std::vector<Handle<Image>>& cups = i == 0 ? rounds.Cup1 : rounds.Cup2;
        cups = side.cups;
    }
    rounds.Player1 = scene.walkers[0];
    rounds.Player2 = scene.walkers[1];
    rounds.FrameComplete1 = stage.side(1).roundWon;
    rounds.FrameComplete2 = stage.side(2).roundWon;
    rounds.GameOver = stage.gameOver;
    rounds.WinText = stage.winText;
    rounds.lmgr1 = manager;
    rounds.cameras = scene.orbits;
}

void linkOrbits(RaceScene& scene) {
    CubeRotationMP& orbits = *scene.orbits;
    orbits.target = scene.stage.side(1).board.root->transform().handle();
    orbits.starget = scene.stage.side(2).board.root->transform().handle();
    orbits.mainCam = scene.stage.side(1).camera;
    orbits.secCam = scene.stage.side(2).camera;
}

// Neither board may turn by a layout that does not fit it: the race stops and says why.
void refusePlay(World& world, RaceScene& scene, const std::string& fault) {
    world.log().print(std::string(scenes::Multiplayer) + ": " + fault + "; the race cannot be played");
    scene.manager->setEnabled(false);
    scene.rounds->setEnabled(false);
    for (const Handle<RaceWalker>& walker : scene.walkers) walker->setEnabled(false);
    showLayoutFault(world, "The race's file is damaged", fault);
}

}  // namespace

RaceScene buildRaceScene(World& world) {
    RaceScene scene;
    scene.stage = buildRaceStage(world);
    RaceStage& stage = scene.stage;
    dressAlike(stage.side(1).character, stage.side(2).character);

    scene.manager = handleOf(stage.manager->addComponent<MPLevel1Manager>());
    scene.rounds = handleOf(world.createObject("MPAutoPlayerMovement").addComponent<MPAutoPlayerMovement>());
    scene.orbits = handleOf(world.createObject("CubeRotationMP").addComponent<CubeRotationMP>());

    const ReadLayout layout = readLayout(world, kRaceLayoutFile, stage.side(1).board.n);
    linkManager(world, scene, *scene.manager, layout.text);
    linkCharacters(world, scene);
    linkOrbits(scene);
    if (layout.fault) refusePlay(world, scene, *layout.fault);
    return scene;
}

}  // namespace mv
