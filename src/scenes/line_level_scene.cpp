#include "scenes/line_level_scene.h"

#include <string>

#include "core/audio_source.h"
#include "core/camera.h"
#include "core/clip_names.h"
#include "core/material.h"
#include "core/mesh_renderer.h"
#include "core/object.h"
#include "core/orthographic_fit.h"
#include "core/physics.h"
#include "core/ui_canvas.h"
#include "core/ui_text.h"
#include "core/view_top_pin.h"
#include "core/world.h"
#include "frontend/canvas_fit.h"
#include "game/keys.h"
#include "linegame/draw_line2.h"
#include "linegame/hint_count.h"
#include "linegame/level_file.h"
#include "linegame/level_manager.h"
#include "linegame/line_grid.h"
#include "linegame/line_names.h"
#include "linegame/segment_name.h"
#include "scenes/line_level_layout.h"
#include "scenes/line_level_pictures.h"
#include "scenes/line_palette.h"
#include "scenes/line_shell.h"
#include "scenes/main_camera.h"
#include "scenes/ui_kit.h"

namespace mv {
namespace {

const Vec4 kBoard{1.0f, 1.0f, 0.98f, 1.0f};
const Vec4 kBoardEdge{0.82f, 0.8f, 0.74f, 1.0f};
const Vec4 kDot{0.13f, 0.16f, 0.3f, 1.0f};
const Vec4 kTimeUp{0.86f, 0.3f, 0.25f, 1.0f};
// Half sizes of a segment's trigger: wide enough to forgive a stroke a little off the dots, small enough
// that a stroke along a neighbouring segment misses it. A straight segment's trigger reaches further
// across the segment than along it, as nothing else runs close beside its middle.
constexpr float kMarkHalf = 0.15f;
constexpr float kStraightAcrossHalf = 0.24f;

Camera& buildCamera(World& world) {
    Camera& camera = addMainCamera(world, kLinePaper);
    Object& o = camera.object();
    o.transform().setPosition({0.0f, 0.0f, 10.0f});
    camera.orthographic = true;
    o.addComponent<OrthographicFit>().view = linelayout::kView;
    return camera;
}

void quad(World& world, std::string name, Vec3 at, Vec2 size, Vec4 color) {
    Object& o = world.createObject(std::move(name));
    o.transform().setPosition(at);
    o.transform().setLocalScale({size.x, size.y, 1.0f});
    MeshRenderer& mesh = o.addComponent<MeshRenderer>();
    mesh.mesh = MeshKind::quad;
    mesh.material = makeMaterial(color, Shader::unlit);
}

std::vector<Handle<Object>> buildBoard(World& world) {
    const float width = linelayout::kSpacing * (linegrid::kColumns - 1);
    const float height = linelayout::kSpacing * (linegrid::kRows - 1);
    const Vec3 centre{0.0f, linelayout::kGridCentreY, -1.0f};
    quad(world, "BoardEdge", centre - Vec3(0, 0, 0.1f), {width + 1.3f, height + 1.3f}, kBoardEdge);
    quad(world, "Board", centre, {width + 1.1f, height + 1.1f}, kBoard);

    std::vector<Handle<Object>> dots;
    const auto dotMaterial = makeMaterial(kDot, Shader::unlit);
    for (int dot = 1; dot <= linegrid::kDotCount; ++dot) {
        Object& o = world.createObject("Dot" + std::to_string(dot));
        o.transform().setPosition(linelayout::dotPosition(dot));
        o.transform().setLocalScale(Vec3(0.34f));
        MeshRenderer& mesh = o.addComponent<MeshRenderer>();
        mesh.mesh = MeshKind::sphere;
        mesh.material = dotMaterial;
        dots.push_back(o.handle());
    }
    // The segments: invisible square triggers that a stroke's detector reads by name.
    for (int n = 1; n <= linegrid::kSegmentCount; ++n) {
        Object& o = world.createObject(segmentObjectName(n));
        o.setTag(std::string(linenames::ColliderTag));
        o.transform().setPosition(linelayout::segmentMarkPosition(n));
        Collider2D& box = o.addComponent<BoxCollider2D>();
        box.isTrigger = true;
        const auto dots = linegrid::dotsOf(n);
        const bool vertical = linegrid::columnOf(dots->first) == linegrid::columnOf(dots->second);
        const bool horizontal = linegrid::rowOf(dots->first) == linegrid::rowOf(dots->second);
        box.size = vertical     ? Vec2(kStraightAcrossHalf, kMarkHalf) * 2.0f
                   : horizontal ? Vec2(kMarkHalf, kStraightAcrossHalf) * 2.0f
                                : Vec2(kMarkHalf) * 2.0f;
    }
    return dots;
}

struct TopBand {
    Handle<Text> level;
    Handle<Object> clock;
    Handle<Text> minutes;
    Handle<Text> seconds;
    Handle<Object> timeUp;
    Handle<Object> fault;
    Handle<Text> faultText;
};

TopBand buildTopBand(World& world, int level) {
    Object& canvasObject = world.createObject("LevelCanvas");
    canvasObject.addComponent<Canvas>();
    canvasObject.addComponent<CanvasFit>();
    const UiKit ui{world};
    TopBand band;
    // A portrait-wide strip at the top: on a landscape screen the level and the clock stay beside the
    // picture instead of running off to the corners.
    Object& top = ui.pinned(canvasObject, "TopBand", {720, 260}, {0, 0}, {0.5f, 1.0f});

    Object& levelBox = ui.pinnedPanel(top, "LevelBox", {200, 96}, {24, -36}, kPanel, {0, 1});
    Text& levelText = ui.label(levelBox, "LevelTxt", "Level " + std::to_string(level), 40, {190, 90});
    band.level = handleOf(levelText);

    Object& clock = ui.pinnedPanel(top, "TimeDisplay", {200, 96}, {-24, -36}, kPanel, {1, 1});
    band.minutes = handleOf(ui.label(clock, "minLabel", "05", 48, {80, 90}, {-44, 0}));
    ui.label(clock, "Colon", ":", 48, {20, 90}, {0, 2});
    band.seconds = handleOf(ui.label(clock, "secLabel", "00", 48, {80, 90}, {44, 0}));
    clock.setActive(false);  // shown when the player answers the start prompt
    band.clock = clock.handle();

    Object& timeUp = ui.pinnedPanel(top, "gameOverDisplay", {200, 96}, {-24, -36}, kTimeUp, {1, 1});
    ui.label(timeUp, "Label", "Time's up", 36, {190, 90});
    timeUp.setActive(false);
    band.timeUp = timeUp.handle();

    // Over the whole board, which is closed for drawing then.
    Object& fault = ui.panel(canvasObject, "LevelFault", {700, 500}, {0, -20}, kLineSheet);
    ui.label(fault, "Title", "The level file is damaged", 36, {680, 60}, {0, 140}, kAmber);
    band.faultText = handleOf(ui.label(fault, "Reason", "", 28, {680, 200}, {0, -10}));
    fault.setActive(false);
    band.fault = fault.handle();
    return band;
}

}  // namespace

void buildLineLevelScene(World& world) {
    Camera& camera = buildCamera(world);
    const std::vector<Handle<Object>> dots = buildBoard(world);
    const int level = playableLevel(world.prefs().getInt(keys::CurrentLevel));
    const TopBand band = buildTopBand(world, level);

    Object& canvasObj = world.createObject("CanvasObj");
    canvasObj.transform().setPosition(linelayout::kPictureCentre);
    // The top band is a fixed share of the view's height on every screen: the picture keeps its place in it.
    ViewTopPin& pin = canvasObj.addComponent<ViewTopPin>();
    pin.camera = handleOf(camera);
    pin.belowTop = linelayout::kView.y * 0.5f - linelayout::kPictureCentre.y;

    Object& drawerObject = world.createObject("DrawLine");
    DrawLine2& drawer = drawerObject.addComponent<DrawLine2>();
    drawer.setEnabled(false);  // the level load turns it on

    Object& managerObject = world.createObject(std::string(linenames::Manager));
    AudioSource& audio = managerObject.addComponent<AudioSource>();
    audio.playOnAwake = false;
    LevelManager& manager = managerObject.addComponent<LevelManager>();
    manager.setEnabled(false);  // the shell wakes it 1.7 s into the scene
    manager.minLabel = band.minutes;
    manager.secLabel = band.seconds;
    manager.timeDisplay = band.clock;
    manager.gameOverDisplay = band.timeUp;
    manager.LevelTxt = band.level;
    manager.faultDisplay = band.fault;
    manager.faultTxt = band.faultText;
    manager.CanvasObj = canvasObj.handle();
    manager.DrawLine = handleOf(drawer);
    manager.Dots = dots;
    manager.TextData = world.assets().readText(kLineLevelFile);
    manager.TextDataName = std::string(kLineLevelFile);
    manager.LevelImage = levelPictures(manager.TextData.ok() ? manager.TextData.text : std::string());
    manager.myClip = world.audio().clip(clip_names::kClick);

    buildLineShell(world, LineLevelParts{handleOf(manager), handleOf(drawer)});
}

}  // namespace mv
