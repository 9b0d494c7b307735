#include "scenes/flat_board_scene.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/button.h"
#include "core/camera.h"
#include "core/material.h"
#include "core/mesh_renderer.h"
#include "core/object.h"
#include "core/physics.h"
#include "core/rect_transform.h"
#include "core/ui_canvas.h"
#include "core/ui_image.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "flatboard/board_sensors.h"
#include "flatboard/flat_board_end.h"
#include "flatboard/player_movement.h"
#include "flatboard/teleport_script.h"
#include "game/auto_level_load.h"
#include "game/keys.h"
#include "game/layers.h"
#include "game/level_scene_map.h"
#include "game/scene_names.h"
#include "game/tags.h"
#include "scenes/character_figure.h"
#include "scenes/level_props.h"
#include "scenes/main_camera.h"
#include "scenes/mesh_child.h"
#include "scenes/ui_kit.h"

namespace mv {
namespace {

// Ice tiles on a slate plinth under the level scenes' sky; violet teleporters, a gold goal, wooden crates.
const Vec4 kPlinth{0.2f, 0.22f, 0.28f, 1.0f};
const Vec4 kTile{0.62f, 0.8f, 0.93f, 1.0f};
const Vec4 kTeleporter{0.52f, 0.36f, 0.88f, 1.0f};
const Vec4 kPortalGlow{0.85f, 0.7f, 1.0f, 0.75f};
const Vec4 kGoal{0.97f, 0.74f, 0.22f, 1.0f};
const Vec4 kFlag{0.9f, 0.3f, 0.28f, 1.0f};
const Vec4 kCrate{0.62f, 0.42f, 0.26f, 1.0f};
const Vec4 kCrateBand{0.42f, 0.27f, 0.16f, 1.0f};
const Vec4 kBars{0.75f, 0.78f, 0.85f, 1.0f};
const Vec4 kShadow{0.0f, 0.0f, 0.08f, 0.35f};
const Vec4 kMarker{1.0f, 1.0f, 1.0f, 0.55f};
const Vec4 kBar{0.09f, 0.11f, 0.2f, 0.8f};  // the HUD bars of the level scenes
const Vec4 kSoft{0.7f, 0.74f, 0.85f, 1.0f};
const Vec4 kDim{0.0f, 0.0f, 0.0f, 0.6f};

constexpr float kSlab = 0.2f;          // a tile's thickness; its face is at height 0
constexpr float kShadowLift = 0.005f;  // shadows and markers lie on the face, not in it
constexpr float kMarkerLift = 0.01f;
constexpr float kCameraPitch = -62.0f;  // degrees: steep enough that no crate hides the tile behind it
constexpr float kFade = 0.3f;
constexpr float kFigureScale = 1.3f;

// A flat quad facing up, for shadows, markers and the teleporters' glow.
Object& flatQuad(World& world, Transform& parent, std::string name, float size, float lift, Vec4 color) {
    auto material = makeMaterial(color, Shader::unlit);
    material->texture = TextureSource::disc();
    Object& quad = meshChild(world, parent, std::move(name), MeshKind::quad, {0.0f, lift, 0.0f},
                             Vec3(size, size, 1.0f), material);
    quad.transform().setLocalRotation(fromEuler(Vec3(-90.0f, 0.0f, 0.0f)));
    return quad;
}

// A tile's collider reaches a little over its face, into whatever stands on it.
void addTileCollider(Object& tile, bool trigger) {
    auto& box = tile.addComponent<BoxCollider>();
    box.size = {0.9f, 0.3f, 0.9f};
    box.center = {0.0f, -0.1f, 0.0f};
    box.isTrigger = trigger;
}

Object& tileObject(World& world, Transform& board, int n, int tile, Vec4 color) {
    Object& o = world.createObject(std::to_string(tile), &board);
    o.transform().setPosition(flatTilePosition(n, tile));
    meshChild(world, o.transform(), "Slab", MeshKind::box, {0.0f, -kSlab / 2.0f, 0.0f}, {0.92f, kSlab, 0.92f},
              makeMaterial(color));
    return o;
}

Object& freeTile(World& world, Transform& board, int n, int tile, Vec4 color) {
    Object& o = tileObject(world, board, n, tile, color);
    o.setTag(std::to_string(tile));
    o.setLayer(layers::FreeTileLayer);
    addTileCollider(o, true);
    o.addComponent<CheckObstacle>();
    return o;
}

Object& goalTile(World& world, Transform& board, int n, int tile) {
    Object& o = tileObject(world, board, n, tile, kGoal);
    o.setTag(std::string(tags::Objective));
    addTileCollider(o, false);
    // A pennant at the back corner, clear of the figure that arrives.
    meshChild(world, o.transform(), "Pole", MeshKind::box, {0.3f, 0.45f, -0.3f}, {0.05f, 0.9f, 0.05f},
              makeMaterial(kBars));
    meshChild(world, o.transform(), "Flag", MeshKind::box, {0.13f, 0.75f, -0.3f}, {0.3f, 0.22f, 0.03f},
              makeMaterial(kFlag));
    flatQuad(world, o.transform(), "Shadow", 0.4f, kShadowLift, kShadow)
        .transform()
        .setLocalPosition({0.3f, kShadowLift, -0.3f});
    return o;
}

Object& obstacle(World& world, Transform& board, int n, int tile) {
    Object& o = world.createObject("Obstacle" + std::to_string(tile), &board);
    o.transform().setPosition(flatTilePosition(n, tile) + Vec3(0.0f, 0.36f, 0.0f));
    o.setLayer(layers::ObstacleLayer);
    auto& box = o.addComponent<BoxCollider>();
    box.size = Vec3(1.0f);
    o.addComponent<ObstacleTap>();
    auto& mesh = o.addComponent<MeshRenderer>();
    mesh.mesh = MeshKind::box;
    mesh.material = makeMaterial(kCrate);
    // Two dark bands round the crate read as planks at any size.
    const auto band = makeMaterial(kCrateBand);
    meshChild(world, o.transform(), "BandLow", MeshKind::box, {0.0f, -0.25f, 0.0f}, {1.02f, 0.12f, 1.02f},
              band);
    meshChild(world, o.transform(), "BandHigh", MeshKind::box, {0.0f, 0.25f, 0.0f}, {1.02f, 0.12f, 1.02f},
              band);
    o.transform().setLocalScale(Vec3(0.72f));
    flatQuad(world, o.transform(), "Shadow", 1.6f, -0.5f + kShadowLift / 0.72f, kShadow);
    return o;
}

// Bars round the character that a hold can clear like any obstacle; hidden until the cage drops.
Object& cage(World& world, Transform& player) {
    Object& o = world.createObject("Cage", &player);
    o.setTag(std::string(tags::Cage));
    o.setLayer(layers::ObstacleLayer);
    o.transform().setLocalPosition({0.0f, 0.45f, 0.0f});
    auto& box = o.addComponent<BoxCollider>();
    box.size = {0.74f, 0.9f, 0.74f};
    const auto steel = makeMaterial(kBars);
    constexpr float kEdge = 0.36f;
    const Vec2 posts[] = {{-kEdge, -kEdge}, {0.0f, -kEdge}, {kEdge, -kEdge}, {kEdge, 0.0f},
                          {kEdge, kEdge},   {0.0f, kEdge},  {-kEdge, kEdge}, {-kEdge, 0.0f}};
    int bar = 0;
    for (const Vec2 at : posts)
        meshChild(world, o.transform(), "Bar" + std::to_string(++bar), MeshKind::box, {at.x, 0.0f, at.y},
                  {0.05f, 0.9f, 0.05f}, steel);
    meshChild(world, o.transform(), "Lid", MeshKind::box, {0.0f, 0.45f, 0.0f}, {0.8f, 0.05f, 0.8f}, steel);
    o.setActive(false);
    return o;
}

Object& buildCamera(World& world, int n) {
    Camera& camera = addMainCamera(world, kLevelSky);
    // The board fills about four fifths of a portrait screen's width; the HUD keeps the top free.
    const float distance = 1.75f * static_cast<float>(n) + 1.2f;
    const Quat view = fromEuler(Vec3(kCameraPitch, 0.0f, 0.0f));
    camera.transform().setPosition(Vec3(0.0f, 0.0f, -0.35f) + view * Vec3(0.0f, 0.0f, distance));
    camera.transform().setRotation(view);
    return camera.object();
}

template <class Handler>
Button& button(const UiKit& ui, Object& parent, std::string name, std::string caption, Vec2 size, Vec2 at,
               Vec4 color, Handle<PlayerMovement> player, Handler handler, Vec2 anchor = Vec2(0.5f)) {
    Button& b = boundButton<PlayerMovement>(ui, parent, std::move(name), size, at, color, player,
                                            std::move(handler), anchor);
    ui.highlight(b.object());
    ui.label(b.object(), "Caption", std::move(caption), 32, size);
    return b;
}

struct Hud {
    Handle<Text> moves;
    Handle<Text> gems;
};

Hud buildHud(World& world, const UiKit& ui, const FlatBoardPicture& picture, int n,
             Handle<PlayerMovement> player) {
    Object& canvas = world.createObject("HudCanvas");
    canvas.addComponent<Canvas>();
    Object& bar = ui.pinnedPanel(canvas, "TopBar", {720, 150}, {0, 0}, kBar, {0.5f, 1.0f});
    bar.getComponent<Image>()->raycastTarget = false;
    button(ui, bar, "OnHomeClick", "Home", {140, 84}, {-270, -8}, kNo, player,
           [](PlayerMovement& p) { p.world().loadScene(scenes::Menu); });
    ui.label(bar, "Title", "Board " + std::to_string(picture.autoLevel), 44, {300, 60}, {0, 12});
    ui.label(bar, "Size", std::to_string(n) + " x " + std::to_string(n), 26, {300, 40}, {0, -40}, kSoft);
    Object& gemIcon = ui.panel(bar, "GemIcon", {34, 34}, {230, -8}, kGemColor);
    gemIcon.getComponent<Image>()->sprite = TextureSource::disc();
    gemIcon.getComponent<Image>()->raycastTarget = false;
    Hud hud;
    hud.gems = handleOf(
        ui.label(bar, "GemsTxt", std::to_string(world.prefs().getInt(keys::Gems)), 40, {90, 60}, {295, -8}));

    Object& card = ui.pinnedPanel(canvas, "MovesCard", {220, 120}, {0, -170}, kBar, {0.5f, 1.0f});
    card.getComponent<Image>()->raycastTarget = false;
    ui.label(card, "MovesCaption", "Moves", 26, {200, 36}, {0, 32}, kSoft);
    hud.moves = handleOf(ui.label(card, "MovesTxt", "0", 56, {200, 70}, {0, -16}));

    Object& tip = ui.pinnedPanel(canvas, "Tip", {680, 120}, {0, 40}, kBar, {0.5f, 0.0f});
    tip.getComponent<Image>()->raycastTarget = false;
    ui.label(tip, "Message", "Tap a tile next to the figure to walk.\nHold a crate for 2 s to clear it.", 28,
             {660, 110}, {}, kSoft);
    return hud;
}

Handle<Object> buildPopup(const UiKit& ui, Object& canvas, Handle<PlayerMovement> player) {
    Object& popup = ui.cover(canvas, "ObsPopup", kDim);
    Object& card = ui.panel(popup, "Card", {600, 420}, {0, 0}, kPanel);
    ui.label(card, "Title", "Clear this crate?", 44, {560, 70}, {0, 140}, kAmber);
    ui.label(card, "Message", "It costs a gem while you have any", 28, {560, 90}, {0, 50}, kSoft);
    button(ui, card, "OnYesClick", "Yes", {200, 90}, {-120, -110}, kYes, player,
           [](PlayerMovement& p) { p.OnYesClick(); });
    button(ui, card, "OnNoClick", "No", {200, 90}, {120, -110}, kNo, player,
           [](PlayerMovement& p) { p.OnNoClick(); });
    popup.setActive(false);
    return popup.handle();
}

struct EndPanel {
    Handle<Object> panel;
    Handle<Text> text;
};

EndPanel buildEndPanel(const UiKit& ui, Object& canvas, const FlatBoardPicture& picture,
                       Handle<PlayerMovement> player) {
    Object& over = ui.cover(canvas, "GameOver", kDim);
    fadingPanel(over, kFade);
    Object& card = ui.panel(over, "Card", {620, 520}, {0, 0}, kPanel);
    ui.label(card, "Title", "Board complete", 52, {580, 80}, {0, 170});
    Text& text = ui.label(card, "GameOverText", "Well done!", 40, {580, 70}, {0, 80}, kAmber);
    const bool last = picture.autoLevel >= AutoLevelSceneMap::kBoardCount;
    ui.label(card, "Hint", last ? "That was the last board" : "The next board is waiting", 28, {580, 50},
             {0, 10}, kSoft);
    button(ui, card, "OnMenuClick", "Menu", {220, 90}, {last ? 0.0f : -130.0f, -160}, kNo, player,
           [](PlayerMovement& p) { p.world().loadScene(scenes::Menu); });
    if (!last)
        button(ui, card, "OnNextClick", "Next", {220, 90}, {130, -160}, kYes, player,
               [next = picture.autoLevel + 1](PlayerMovement& p) { loadAutoLevel(p.world(), next); });
    over.setActive(false);
    return {over.handle(), handleOf(text)};
}

}  // namespace

Vec3 flatTilePosition(int n, int tile) {
    const float middle = static_cast<float>(n - 1) / 2.0f;
    const int row = (tile - 1) / n, column = (tile - 1) % n;
    return {static_cast<float>(column) - middle, 0.0f, static_cast<float>(row) - middle};
}

FlatBoardScene buildFlatBoardScene(World& world, const FlatBoardPicture& picture) {
    FlatBoardScene scene;
    scene.layout = readFlatBoard(picture);
    const FlatBoardLayout& layout = scene.layout;
    const int n = layout.n;
    if (n == 0) {
        world.log().print(std::string(picture.scene) + ": its board picture does not read");
        return scene;
    }

    scene.camera = buildCamera(world, n).handle();

    Object& board = world.createObject("Board");
    const float side = static_cast<float>(n) + 0.3f;
    meshChild(world, board.transform(), "Plinth", MeshKind::box, {0.0f, -kSlab - 0.15f, 0.0f},
              {side, 0.3f, side}, makeMaterial(kPlinth));
    flatQuad(world, board.transform(), "PlinthShadow", side * 1.35f, -kSlab - 0.31f, kShadow);

    const int tiles = n * n;
    scene.tiles.resize(static_cast<std::size_t>(tiles));
    for (int t = 1; t <= tiles; ++t) {
        Handle<Object>& slot = scene.tiles[static_cast<std::size_t>(t - 1)];
        switch (layout.cell(t)) {
            case FlatCell::hole:
                break;
            case FlatCell::goal:
                slot = goalTile(world, board.transform(), n, t).handle();
                scene.goal = slot;
                break;
            case FlatCell::teleporter: {
                Object& tile = freeTile(world, board.transform(), n, t, kTeleporter);
                tile.addComponent<TeleportScript>();
                tile.addComponent<CheckTeleport>();
                flatQuad(world, tile.transform(), "Glow", 0.7f, kMarkerLift, kPortalGlow);
                slot = tile.handle();
                scene.teleporters.push_back(slot);
                break;
            }
            case FlatCell::free:
            case FlatCell::obstacle:
                slot = freeTile(world, board.transform(), n, t, kTile).handle();
                break;
        }
    }
    for (int t = 1; t <= tiles; ++t)
        if (layout.cell(t) == FlatCell::obstacle)
            scene.obstacles.push_back(obstacle(world, board.transform(), n, t).handle());

    // One marker a tile; a hole has none to light.
    std::vector<Handle<Object>> markers(static_cast<std::size_t>(tiles));
    for (int t = 1; t <= tiles; ++t) {
        if (!layout.stands(t)) continue;
        Object& marker =
            flatQuad(world, board.transform(), "WalkItem" + std::to_string(t), 0.5f, 0.0f, kMarker);
        marker.transform().setPosition(flatTilePosition(n, t) + Vec3(0.0f, kMarkerLift, 0.0f));
        marker.setActive(false);
        markers[static_cast<std::size_t>(t - 1)] = marker.handle();
    }

    const CharacterParts parts = buildFigureAt(world, flatTilePosition(n, layout.startTile), picture.row);
    Object& player = *parts.root;
    // It faces the camera until its first step turns it, a little taller than on a cube: the tiles here
    // are the whole board. Its collider and cage still stay inside its own tile.
    player.transform().setRotation(fromEuler(Vec3(0.0f, 180.0f, 0.0f)));
    player.transform().setLocalScale(Vec3(kFigureScale));
    // Only its feet: a tap ray to the tile behind it passes over its head, and the teleporter still feels
    // it standing there.
    if (auto* feet = player.getComponent<BoxCollider>()) {
        feet->size = {0.4f, 0.3f, 0.4f};
        feet->center = {0.0f, 0.1f, 0.0f};
    }
    flatQuad(world, player.transform(), "Shadow", 0.6f, kShadowLift, kShadow);
    Object& bars = cage(world, player.transform());
    scene.cage = bars.handle();
    PlayerMovement& walker = player.addComponent<PlayerMovement>();
    fitWalker(world, walker, parts);
    walker.startTile = layout.startTile;
    walker.Cage = bars.handle();
    walker.WalkItem = markers;
    scene.player = handleOf(walker);

    const UiKit ui{world};
    const Hud hud = buildHud(world, ui, picture, n, scene.player);
    walker.MovesTxt = hud.moves;
    walker.GemsTxt = hud.gems;
    Object& panels = world.createObject("PanelCanvas");
    panels.addComponent<Canvas>().sortingOrder = 1;  // over the HUD, holding its presses
    scene.popup = buildPopup(ui, panels, scene.player);
    walker.ObsPopup = scene.popup;
    const EndPanel end = buildEndPanel(ui, panels, picture, scene.player);
    scene.gameOver = end.panel;
    walker.GameOver = end.panel;
    walker.GameOverText = end.text;
    fitCanvasesToScreen(world);
    return scene;
}

}  // namespace mv
