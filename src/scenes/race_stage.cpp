#include "scenes/race_stage.h"
#include "scenes/level_panels.h"

#include <string>
#include <utility>

#include "core/animator.h"
#include "core/audio_source.h"
#include "core/button.h"
#include "core/camera.h"
#include "core/canvas_group.h"
#include "core/clip_library.h"
#include "core/material.h"
#include "core/object.h"
#include "core/particle_emitter.h"
#include "core/rect_transform.h"
#include "core/ui_canvas.h"
#include "core/ui_image.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "game/animation_states.h"
#include "game/blue_count_table.h"
#include "game/layers.h"
#include "game/tags.h"
#include "scenes/level_panels.h"
#include "scenes/level_props.h"
#include "scenes/orbit_camera.h"
#include "scenes/ui_kit.h"

namespace mv {
namespace {

// The level scenes' cube body and goal glass.
const Vec4 kCubeBody{0.2f, 0.22f, 0.28f, 1.0f};
const Vec4 kGoal{0.97f, 0.74f, 0.22f, 0.85f};
// Player 1 keeps the single-player figure's coral; player 2 is teal, so neither takes the other's side.
const Vec4 kPlayerTwo{0.2f, 0.72f, 0.68f, 1.0f};
const std::array<Vec4, 2> kSparks = {Vec4(1.0f, 0.62f, 0.45f, 1.0f), Vec4(0.45f, 0.95f, 0.88f, 1.0f)};
const Vec4 kSoft{0.7f, 0.74f, 0.85f, 1.0f};
const Vec4 kCupOff{0.3f, 0.3f, 0.34f, 1.0f};
const Vec4 kDim{0.0f, 0.0f, 0.0f, 0.6f};
const Vec4 kSeam{0.09f, 0.11f, 0.2f, 0.9f};
const Vec4 kBar{0.09f, 0.11f, 0.2f, 0.8f};  // the HUD bars of the level scenes
const Vec4 kWarn{0.9f, 0.25f, 0.22f, 1.0f};

// The level scenes' three-quarter view; each half is half as wide as a level's screen, so twice as far.
constexpr Vec3 kViewEuler{-34.0f, 40.0f, 0.0f};
constexpr float kViewDistance = 20.0f;
constexpr float kFade = 0.3f;
constexpr int kCupCount = 3;

constexpr std::array<ViewRect, 2> kHalves = {{{0.0f, 0.0f, 0.5f, 1.0f}, {0.5f, 0.0f, 0.5f, 1.0f}}};
constexpr std::array<std::string_view, 2> kWallTags = {tags::Wall, tags::Wall1};
constexpr std::array<std::string_view, 2> kPlayerTags = {tags::Player, tags::Player2};

std::string numbered(std::string_view name, int player) {
    return std::string(name) + std::to_string(player);
}

// Player 2 sits across the table: what lies near player 1's edge of the screen lies near theirs, turned
// half a turn about the middle of their half. The text itself cannot be turned, so it reads upright for
// player 1 on both halves.
Vec2 towardsPlayer(int player, Vec2 at) {
    return player == 1 ? at : -at;
}

Button& captioned(const UiKit& ui, Object& parent, std::string name, const std::string& caption, Vec2 size,
                  Vec2 position, Vec4 color) {
    Object& o = ui.panel(parent, std::move(name), size, position, color);
    ui.highlight(o);
    ui.label(o, "Caption", caption, 28, size);
    return o.addComponent<Button>();
}

void buildBoardSide(World& world, RaceSide& side, int player) {
    const size_t i = static_cast<size_t>(player - 1);
    BoardOptions options;
    options.position = player == 1 ? Vec3(0.0f) : kRaceSecondBoard;
    options.groups = BlueCountTable::race().groups;
    options.faceTags = player == 1 ? kFaceTags : kSecondBoardFaceTags;
    options.cubeMaterial = makeMaterial(kCubeBody);
    options.tileMaterial = makeMaterial(kTileGlass, Shader::unlit);
    options.goalMaterial = makeMaterial(kGoal, Shader::unlit);
    side.board = buildCubeBoard(world, 3, options);

    const auto& race = BlueCountTable::race().groups;
    for (size_t g = 0; g < race.size() && g < side.groups.size(); ++g)
        for (const Handle<Object>& cube : side.board.cubes)
            if (cube->tag() == race[g].tag) side.groups[g].push_back(cube);

    // The race's characters know the goal by its tag, on either board; it keeps its layer and gold.
    Object& goal = *side.board.face(Face::Top)[kRaceGoalTile - 1];
    goal.setTag(std::string(tags::Objective));
    side.goal = goal.handle();

    Transform& centre = side.board.root->transform();
    OrbitCameraOptions eye;
    eye.position = centre.position() + fromEuler(kViewEuler) * Vec3(0.0f, 0.0f, kViewDistance);
    eye.wallTag = kWallTags[i];
    eye.viewport = kHalves[i];
    Object& cameraObject = buildOrbitEye(world, player == 1 ? "Main Camera" : "Camera2", centre, eye);
    const Quat view = fromEuler(kViewEuler);
    // Player 2 looks from across the table: their half is upside down to player 1.
    cameraObject.transform().setRotation(
        player == 1 ? view : view * glm::angleAxis(glm::radians(180.0f), Vec3(0, 0, 1)));
    if (player == 1) cameraObject.setTag(std::string(tags::MainCamera));
    Camera& camera = *cameraObject.getComponent<Camera>();
    camera.backgroundColor = kLevelSky;
    side.camera = handleOf(camera);
    if (Transform* wall = cameraObject.transform().findChild(kWallTags[i]))
        side.wall = wall->object().handle();

    side.character = buildFigure(world, side.board, kRaceStartTile);
    Object& figure = *side.character.root;
    figure.setName(numbered("Player", player));
    figure.setTag(std::string(kPlayerTags[i]));
    if (player == 2) {
        // Only "Player" tells a sensor that a character stands on its tile; to every other sensor the
        // figure would be a grey cube, and its own tile would never read walkable again.
        figure.setLayer(layers::SensorNeutralLayer);
        side.character.material->color = kPlayerTwo;
    }

    side.spawnEffect = makeSpawnEffect(world, numbered("SpawnEffect", player), centre,
                                       figure.transform().position(), kSparks[i])
                           .handle();
}

// A player's popups, cups and round panel, on their half of the canvas.
void buildHalf(const UiKit& ui, Object& canvas, RaceSide& side, int player) {
    const auto at = [player](float x, float y) { return towardsPlayer(player, {x, y}); };
    Object& half = ui.stretched(canvas, numbered("Half", player));
    RectTransform& rect = *half.getComponent<RectTransform>();
    rect.anchorMin = Vec2(player == 1 ? 0.0f : 0.5f, 0.0f);
    rect.anchorMax = Vec2(player == 1 ? 0.5f : 1.0f, 1.0f);
    side.half = half.handle();

    // The player's name and cups by their own edge of the screen.
    Object& badge = ui.panel(half, "Badge", {270, 130}, at(0, -560), kBar);
    badge.getComponent<Image>()->raycastTarget = false;
    ui.label(badge, "Name", numbered("Player ", player), 28, {250, 40}, at(0, -38), kSoft);
    Object& cups = ui.element(badge, numbered("Cup", player), {240, 70}, at(0, 18));
    for (int r = 1; r <= kCupCount; ++r) {
        Image& cup = *ui.panel(cups, std::to_string(r), {56, 56},
                               at(-76.0f + 76.0f * static_cast<float>(r - 1), 0), kCupOff)
                          .getComponent<Image>();
        cup.sprite = TextureSource::disc();
        cup.raycastTarget = false;
        side.cups.push_back(handleOf(cup));
    }
    side.cupRow = cups.handle();

    // Beside the counters between the halves, never over them.
    Object& conversion = ui.element(half, numbered("ObsPopup", player), {300, 290}, at(0, -320));
    fadingPanel(conversion, kFade);
    Object& conversionCard = ui.panel(conversion, "Card", {300, 290}, {}, kPanel);
    ui.label(conversionCard, "Message", "Turn this tile blue?\nIt costs 3 extra moves", 24, {280, 120},
             {0, 55});
    side.conversionYes = handleOf(
        captioned(ui, conversionCard, numbered("OnYesClick", player), "Yes", {120, 70}, {-68, -80}, kYes));
    side.conversionNo = handleOf(
        captioned(ui, conversionCard, numbered("OnNoClick", player), "No", {120, 70}, {68, -80}, kNo));
    conversion.setActive(false);
    side.conversionPopup = conversion.handle();

    Object& noGem = ui.element(half, numbered("CrystalPopup", player), {300, 260}, at(0, -320));
    fadingPanel(noGem, kFade);
    Object& noGemCard = ui.panel(noGem, "Card", {300, 260}, {}, kPanel);
    ui.label(noGemCard, "Message", "No gems yet.\nPick one up first", 24, {280, 110}, {0, 45});
    side.noGemOk = handleOf(
        captioned(ui, noGemCard, numbered("OnCrystalYesClick", player), "OK", {160, 70}, {0, -70}, kYes));
    noGem.setActive(false);
    side.noGemPopup = noGem.handle();

    // Under the cube like the level scenes' notice, letting presses through to the board.
    Object& refusal = ui.panel(half, numbered("IncorrectSwipe", player), {300, 80}, at(0, -230), kWarn);
    refusal.getComponent<Image>()->raycastTarget = false;
    ui.label(refusal, "Message", "That plane is locked here", 22, {280, 80});
    noticeStates(refusal);
    refusal.setActive(false);
    side.refusal = refusal.handle();

    Object& round = ui.panel(half, numbered("FrameComplete", player), {300, 140}, at(0, -320), kPanel);
    fadingPanel(round, kFade, states::P1AnimRev);
    ui.label(round, "Message", "Round won!", 44, {280, 120}, {}, kAmber);
    round.setActive(false);
    side.roundWon = round.handle();
}

// The counters both players share, on the seam between the halves where neither cube reaches.
void buildCounters(const UiKit& ui, Object& canvas, RaceStage& stage) {
    Object& seam = ui.panel(canvas, "Seam", {6, 1280}, {}, kSeam);
    seam.getComponent<RectTransform>()->anchorMin = Vec2(0.5f, 0.0f);
    seam.getComponent<RectTransform>()->anchorMax = Vec2(0.5f, 1.0f);
    seam.getComponent<RectTransform>()->sizeDelta = Vec2(6.0f, 0.0f);
    seam.getComponent<Image>()->raycastTarget = false;

    Object& bar = ui.panel(canvas, "Counters", {100, 300}, {}, kPanel);
    bar.getComponent<Image>()->raycastTarget = false;
    stage.counters = bar.handle();
    ui.label(bar, "MovesCaption", "Moves", 20, {96, 30}, {0, 120}, kSoft);
    stage.movesText = handleOf(ui.label(bar, "MovesTxt", "0", 44, {96, 56}, {0, 82}));
    Object& gemIcon = ui.panel(bar, "GemIcon", {26, 26}, {-26, 20}, kGemColor);
    gemIcon.getComponent<Image>()->sprite = TextureSource::disc();
    gemIcon.getComponent<Image>()->raycastTarget = false;
    stage.gemsText = handleOf(ui.label(bar, "GemsTxt", "0", 34, {56, 50}, {16, 20}));
    ui.label(bar, "RecordCaption", "Record", 20, {96, 30}, {0, -50}, kSoft);
    stage.worldRecordText = handleOf(ui.label(bar, "WorldRecordTxt", "0", 44, {96, 56}, {0, -88}, kAmber));
}

void buildGameOver(const UiKit& ui, Object& canvas, RaceStage& stage) {
    Object& over = ui.cover(canvas, "GameOver", kDim);
    fadingPanel(over, kFade);
    Object& card = ui.panel(over, "Card", {600, 520}, {0, 0}, kPanel);
    ui.label(card, "Title", "Race over", 32, {560, 50}, {0, 195}, kSoft);
    stage.winText = handleOf(ui.label(card, "WinText", "", 72, {560, 110}, {0, 105}, kAmber));
    ui.label(card, "Caption", "wins the race", 34, {560, 60}, {0, 20});
    stage.back = handleOf(captioned(ui, card, "OnBackClick", "Home", {160, 84}, {-185, -160}, kNo));
    stage.restart = handleOf(captioned(ui, card, "OnRestartClick", "Again", {160, 84}, {0, -160}, kNo));
    stage.next = handleOf(captioned(ui, card, "OnNextClick", "Next", {160, 84}, {185, -160}, kYes));
    over.setActive(false);
    stage.gameOver = over.handle();
}

}  // namespace

RaceStage buildRaceStage(World& world) {
    RaceStage stage;
    for (int player = 1; player <= 2; ++player) buildBoardSide(world, stage.side(player), player);

    Object& manager = world.createObject("Manager");
    AudioSource& sound = manager.addComponent<AudioSource>();
    sound.playOnAwake = false;
    stage.manager = manager.handle();
    stage.managerSound = handleOf(sound);
    stage.music = handleOf(makeLevelMusic(world));

    const UiKit ui{world};
    Object& canvas = world.createObject("RaceCanvas");
    canvas.addComponent<Canvas>();
    stage.canvas = canvas.handle();
    buildCounters(ui, canvas, stage);
    for (int player = 1; player <= 2; ++player) buildHalf(ui, canvas, stage.side(player), player);
    buildGameOver(ui, canvas, stage);
    fitCanvasesToScreen(world);
    return stage;
}

}  // namespace mv
