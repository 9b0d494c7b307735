// Drawing cost of the game's busiest pictures at the phone's portrait size, offscreen on whatever GL the
// machine has (Mesa's software rasterizer on the build machines): the menu, whose backdrop scrolls and whose
// cube turns by itself (drawn whole, and over the last frame as a window that keeps its picture), and a cube
// level orbited by a drag. Each iteration is one frame of the world, its
// user interface and its drawing, waited for; the process's processor time counts the rasterizer's threads.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/button.h"
#include "core/object.h"
#include "core/screen_overlay.h"
#include "core/user_interface.h"
#include "platform/file_assets.h"
#include "platform/gl_renderer.h"
#include "platform/gl_window.h"
#include "platform/headless.h"
#include "scenes/scene_list.h"

namespace mv {
namespace {

struct Drawing {
    std::unique_ptr<GlWindow> window;  // outlives the renderer
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<World> world;
    std::string error;
};

Drawing open(const std::string& scene) {
    Drawing d;
    WindowSettings settings;
    settings.offscreen = true;
    settings.vsync = false;
    OpenedWindow opened = GlWindow::open(settings);
    if (!opened.window) {
        d.error = "offscreen OpenGL did not start: " + opened.error;
        return d;
    }
    d.window = std::move(opened.window);
    CreatedRenderer created = GlRenderer::create({MORRAVEL_BENCH_ASSETS, {}});
    if (!created.renderer) {
        d.error = "the renderer did not start: " + created.error;
        return d;
    }
    d.renderer = std::move(created.renderer);
    d.world = makeHeadlessWorld(nullptr, 1, std::make_unique<FileAssets>(MORRAVEL_BENCH_ASSETS));
    d.world->setScreen(d.window->drawableSize());
    registerScenes(d.world->scenes());
    d.world->loadSceneNow(scene);
    return d;
}

void click(World& world, const std::string& name) {
    for (Button* b : world.findComponents<Button>())
        if (b->object().name() == name && b->isActiveAndEnabled()) b->click();
    runFrames(world, 60);
}

// The whole screen, or (as the window does on a software rasterizer) only the box that changed.
void frame(Drawing& d, bool onlyChanges = false) {
    d.world->runFrame(kHeadlessFrame);
    ScreenOverlay overlay;
    if (UserInterface* ui = d.world->ui()) ui->draw(*d.world, overlay);
    if (onlyChanges)
        d.renderer->renderChanges(*d.world, overlay);
    else
        d.renderer->render(*d.world, overlay);
    d.renderer->finish();
}

void BM_DrawMenu(benchmark::State& state) {
    Drawing d = open("Menu");
    if (!d.renderer) return state.SkipWithError(d.error.c_str());
    runFrames(*d.world, 5 * 60);  // the intro is over, the mode panel in
    frame(d);
    for (auto _ : state) frame(d);
}
BENCHMARK(BM_DrawMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_DrawMenuOverTheLast(benchmark::State& state) {
    Drawing d = open("Menu");
    if (!d.renderer) return state.SkipWithError(d.error.c_str());
    runFrames(*d.world, 5 * 60);
    frame(d);
    for (auto _ : state) frame(d, true);
}
BENCHMARK(BM_DrawMenuOverTheLast)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The drag sweeps back and forth beside the cube, a few pixels a frame, as a hand does. With the argument 1
// only the box that changed is redrawn, the cube's part of the screen, as in the window on a software
// rasterizer. LP_NUM_THREADS=0 draws on the benchmark's own thread, which steadies the figures.
void BM_DrawLevelOrbit(benchmark::State& state) {
    Drawing d = open("Level1");
    if (!d.renderer) return state.SkipWithError(d.error.c_str());
    const bool onlyChanges = state.range(0) != 0;
    runFrames(*d.world, 60);
    click(*d.world, "ObjectiveYesClick");
    click(*d.world, "StartNoClick");
    frame(d);
    Input& input = d.world->input();
    input.pressPointer({120.0f, 200.0f});
    float x = 120.0f, step = 8.0f;
    for (auto _ : state) {
        x += step;
        if (x < 120.0f || x > 600.0f) step = -step;
        input.movePointer({x, 200.0f});
        frame(d, onlyChanges);
    }
    input.releasePointer();
}
BENCHMARK(BM_DrawLevelOrbit)
    ->ArgName("onlyChanges")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace mv
