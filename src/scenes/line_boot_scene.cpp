/*
 * Builds two scenes that share a paper-coloured canvas and a title. The boot scene adds one object
 * with a `PreloadScript`. The menu scene adds a picture of the dots, a `MenuManager` with its
 * audio source, a column of buttons and the level select. The manager is created before the
 * buttons because each button and the level select take a handle to it, and every button in the
 * column ends in `LoadGame` with its own number.
 */
#include "scenes/line_boot_scene.h"

#include <string>

#include "core/animator.h"
#include "core/audio.h"
#include "core/audio_source.h"
#include "core/clip_library.h"
#include "core/clip_names.h"
#include "core/object.h"
#include "core/ui_canvas.h"
#include "core/ui_image.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "frontend/canvas_fit.h"
#include "linegame/menu_manager.h"
#include "linegame/preload_script.h"
#include "scenes/line_level_select.h"
#include "scenes/line_palette.h"
#include "scenes/main_camera.h"
#include "scenes/ui_kit.h"

namespace mv {
namespace {

constexpr float kMenuPulse = 1.6f;

// Returns the full-size background rather than the canvas, so whatever a scene adds to it is drawn
// over the paper.
Object& paperCanvas(World& world, const UiKit& ui, const std::string& name) {
    addMainCamera(world, kLinePaper);
    Object& canvas = world.createObject(name);
    canvas.addComponent<Canvas>();
    canvas.addComponent<CanvasFit>();
    return ui.cover(canvas, "Background", kLinePaper);
}

void title(const UiKit& ui, Object& back) {
    ui.label(back, "Title", "Dot Lines", 104, {680, 140}, {0, 480}, kLineInk);
    ui.label(back, "Subtitle", "Join the dots, trace the picture", 34, {680, 60}, {0, 390}, kLineInkSoft);
}

// The puzzle's 7 x 5 dots under the title, as the level shows them.
void dotGrid(const UiKit& ui, Object& back) {
    Object& grid = ui.element(back, "DotGrid", {420, 280}, {0, 175});
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 7; ++column) {
            // Columns run from x -210 to 210 and rows from y 140 down to -140, so the outer dots
            // are centred on the edges of the 420 x 280 element.
            Object& dot = ui.element(grid, "Dot", {22, 22}, {-210.0f + 70.0f * column, 140.0f - 70.0f * row});
            Image& image = dot.addComponent<Image>();
            image.sprite = TextureSource::disc();
            image.color = kLineInk;
            image.raycastTarget = false;
        }
}

}  // namespace

void buildLineBootScene(World& world) {
    const UiKit ui{world};
    Object& back = paperCanvas(world, ui, "BootCanvas");
    title(ui, back);
    world.createObject("Preload").addComponent<PreloadScript>();
}

void buildLineMenuScene(World& world) {
    const UiKit ui{world};
    Object& back = paperCanvas(world, ui, "MenuCanvas");
    title(ui, back);
    dotGrid(ui, back);

    Object& managerObject = world.createObject("MenuManager");
    AudioSource& source = managerObject.addComponent<AudioSource>();
    source.playOnAwake = false;
    MenuManager& manager = managerObject.addComponent<MenuManager>();
    manager.myClip = world.audio().clip(clip_names::kClick);
    const Handle<MenuManager> menu = handleOf(manager);

    // `argument` is the number passed to `LoadGame`; the value 2 also picks the button that gets
    // the pulse.
    struct Entry {
        const char* name;
        const char* caption;
        int argument;
        Vec4 color;
    };
    const Entry entries[] = {{"PlayBtn", "Play", 1, kLineButton},
                             {"LevelsBtn", "Levels", 2, kLineAccent},
                             {"TimeAttackBtn", "Time Attack", 3, kLineButton},
                             {"OptionBtn", "Options", 4, kLineButton}};
    // The buttons' centres fall at y -80, -210, -340 and -470; a height of 110 with a step of 130
    // leaves gaps of 20.
    float y = -80;
    Object* levels = nullptr;
    for (const Entry& e : entries) {
        // The number is copied into the callback because `entries` is local and is gone by the
        // time a button can be clicked.
        Button& b = captionedButton<MenuManager>(ui, back, e.name, e.caption, 44, {460, 110}, {0, y}, e.color,
                                                 menu, [n = e.argument](MenuManager& m) { m.LoadGame(n); });
        ui.highlight(b.object());
        // `levels` is dereferenced after the loop without a test, so the table must keep an entry
        // whose argument is 2.
        if (e.argument == 2) levels = &b.object();
        y -= 130;
    }
    // The menu's entrance: once it has settled, the level select's button beats gently.
    Animator& beat = levels->addComponent<Animator>();
    beat.addState(std::string(clips::kPulse), clips::pulse(kMenuPulse, 0.06f));
    beat.defaultState = std::string(clips::kPulse);
    // The pulse is the default state but the animator starts disabled, so the button stays still
    // until the animator is enabled through the handle in `ObjectAnim`.
    beat.setEnabled(false);
    manager.ObjectAnim = handleOf(beat);

    manager.levelSelection = buildLineLevelSelect(ui, back, menu);
}

}  // namespace mv
