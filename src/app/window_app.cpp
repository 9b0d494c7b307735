#include "app/window_app.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <optional>
#include <ostream>
#include <thread>

#include "app/exit_codes.h"
#include "app/frame_stats.h"
#include "app/game_data.h"
#include "app/log_lines.h"
#include "app/save_report.h"
#include "platform/audio_recorder.h"
#include "platform/clip_synth.h"
#include "platform/desktop_device.h"
#include "platform/frame_signature.h"
#include "platform/gl_program_cache.h"
#include "platform/gl_renderer.h"
#include "platform/gl_window.h"
#include "platform/headless.h"
#include "platform/image_io.h"
#include "platform/memory_preference_store.h"
#include "platform/physics_world.h"
#include "platform/recording_device.h"
#include "platform/save_notice.h"
#include "platform/sdl_audio_engine.h"
#include "platform/service_logs.h"
#include "platform/sqlite_preference_store.h"
#include "platform/ui_system.h"
#include "platform/window_events.h"
#include "scenes/scene_list.h"

namespace mv {
namespace {

constexpr const char* kHowToPlayAnyway =
    "To play anyway, run the game under a virtual X server:\n"
    "    xvfb-run -s \"-screen 0 720x1280x24\" build/morravel\n"
    "or play a script without a window:\n"
    "    build/morravel --headless --script FILE\n"
    "or draw a screenshot offscreen:\n"
    "    build/morravel --screenshot shot.png --after 2\n";

constexpr std::chrono::duration<double> kFramePace{1.0 / 60.0};

// A screenshot must never touch the player's progress: only a store named on the command line is used.
std::unique_ptr<PreferenceStore> openStore(const AppOptions& options, std::ostream& err) {
    if (!options.prefsPath && options.screenshotPath) return std::make_unique<MemoryPreferenceStore>();
    OpenedPreferenceStore opened =
        openSqlitePreferenceStore(options.prefsPath.value_or(defaultPreferencePath()));
    if (!opened.message.empty()) err << "morravel: " << opened.message << '\n';
    return std::move(opened.store);
}

std::unique_ptr<World> makeWorld(const AppOptions& options, std::unique_ptr<Assets> assets,
                                 std::ostream& err) {
    Services services;
    services.assets = std::move(assets);
    services.prefs = openStore(options, err);
    services.physics = makePhysicsEngine();
    services.ui = makeUserInterface();
    // A screenshot plays no sound and opens nothing: it only draws.
    if (options.screenshotPath) {
        services.audio = std::make_unique<AudioRecorder>(synthesizeClips());
        services.device = std::make_unique<RecordingDevice>();
    } else {
        services.audio = openSdlAudio(synthesizeClips());
        services.device = std::make_unique<DesktopDevice>();
    }
    auto world = std::make_unique<World>(std::move(services), options.seed);
    printLogLines(*world, options, err);
    connectServiceLogs(*world);
    registerScenes(world->scenes());
    return world;
}

// --scene, else the line puzzle's boot for `--boot lines`, else the build's first scene, else none (an empty
// screen).
std::string firstScene(const AppOptions& options, const SceneRegistry& scenes) {
    if (options.scene) return *options.scene;
    if (options.boot == BootGame::lines) return std::string(kLinesBootScene);
    const std::vector<std::string> names = scenes.names();
    return names.empty() ? std::string() : names.front();
}

bool startScene(World& world, const AppOptions& options, std::ostream& err) {
    if (options.scene && !world.scenes().find(*options.scene)) {
        err << "morravel: --scene: no scene named " << *options.scene << " in the build\n";
        return false;
    }
    const std::string first = firstScene(options, world.scenes());
    if (!first.empty()) world.loadSceneNow(first);
    return true;
}

// The window shows the first scene's backdrop at once; shaders, fonts, audio and the scene are made behind
// it.
std::optional<Vec4> firstBackdrop(const AppOptions& options) {
    SceneRegistry scenes;
    registerScenes(scenes);
    return startBackdrop(firstScene(options, scenes));
}

// After each frame of the world, so the notice comes on the frame saving stops working.
void watchSaving(World& world, SaveNotice& notice) {
    notice.update(world.prefs().saveProblem(), world.time().unscaledTime);
}

// What is drawn over the cameras this frame: the user interface, the hook's additions, then the notice that
// progress is not being saved, on top of all.
void fillOverlay(World& world, const WindowAppHooks& hooks, const SaveNotice& notice,
                 ScreenOverlay& overlay) {
    overlay.clear();
    if (UserInterface* ui = world.ui()) ui->draw(world, overlay);
    if (hooks.drawOverlay) hooks.drawOverlay(world, overlay);
    notice.draw(world.screen(), world.time().unscaledTime, overlay);
}

int takeScreenshot(const AppOptions& options, World& world, GlRenderer& renderer, const WindowAppHooks& hooks,
                   std::ostream& err) {
    const auto frames = static_cast<long>(options.screenshotAfter * 60.0 + 0.5);
    ScreenOverlay overlay;
    SaveNotice notice;
    for (long i = 0; i < frames; ++i) {
        world.runFrame(kHeadlessFrame);
        watchSaving(world, notice);
    }
    fillOverlay(world, hooks, notice, overlay);
    renderer.render(world, overlay);
    const std::string failed = savePng(renderer.readPixels(), *options.screenshotPath);
    if (!failed.empty()) {
        err << "morravel: --screenshot: " << failed << '\n';
        return kExitFailed;
    }
    return kExitOk;
}

// Drawing keeps to the display's pace: at most one picture in each 1/60 s slot of the loop's clock, however
// often input wakes the loop, and never more than 60 in any one second. A picture held back is drawn by the
// first frame of a later slot.
class DrawPace {
public:
    using Clock = std::chrono::steady_clock;
    explicit DrawPace(Clock::time_point epoch) : epoch_(epoch) {}

    bool mayDraw(Clock::time_point now) const {
        return slot(now) > drawnSlot_ &&
               (drawn_ < kPerSecond || now - recent_[next_] >= std::chrono::seconds(1));
    }
    void drew(Clock::time_point now) {
        drawnSlot_ = slot(now);
        recent_[next_] = now;
        next_ = (next_ + 1) % kPerSecond;
        drawn_ = std::min(drawn_ + 1, kPerSecond);
    }

private:
    static constexpr size_t kPerSecond = 60;

    long long slot(Clock::time_point now) const {
        return static_cast<long long>(std::chrono::duration<double>(now - epoch_) / kFramePace);
    }

    Clock::time_point epoch_;
    long long drawnSlot_ = -1;
    std::array<Clock::time_point, kPerSecond> recent_{};  // the last draws; next_ is the oldest once full
    size_t next_ = 0;
    size_t drawn_ = 0;
};

// A window that keeps its picture gets only what changed since the frame before, unless it lost the
// picture; any other window gets the whole frame and a swap.
void draw(GlWindow& window, World& world, GlRenderer& renderer, const ScreenOverlay& overlay, bool whole) {
    if (!window.keepsPicture()) {
        renderer.render(world, overlay);
        window.swap();
        return;
    }
    PixelBox box{0, 0, world.screen().width, world.screen().height};
    if (whole)
        renderer.render(world, overlay);
    else
        box = renderer.renderChanges(world, overlay);
    if (!box.empty()) window.present(box.x, box.y, box.width, box.height);
}

double secondsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Every frame runs at the game's pace, so the clocks, routines and timers stay exact; a frame that would draw
// what the window already shows is not drawn, and the loop sleeps until input or the next frame is due. A
// game at rest then costs only its frames' updates.
int play(GlWindow& window, World& world, GlRenderer& renderer, const WindowAppHooks& hooks,
         FrameStats* stats) {
    using Clock = std::chrono::steady_clock;
    WindowEvents events(window, world.input());
    ScreenOverlay overlay;
    SaveNotice notice;
    FrameSignature shown;
    const Clock::time_point began = Clock::now();
    Clock::time_point last = began;
    DrawPace pace(began);
    bool damaged = true;  // the window lost its picture (a resize or an exposure) and has not been drawn
    for (;;) {
        // Input wakes the loop early; a stream of pointer motion still gets no more than two frames a pace.
        std::this_thread::sleep_until(last + std::chrono::duration_cast<Clock::duration>(kFramePace / 2));
        const Clock::time_point start = Clock::now();
        const EventsRead read = events.poll();
        if (read.quit || world.device().quitRequested()) return kExitOk;
        if (read.resized) world.setScreen(window.drawableSize());
        damaged = damaged || read.resized || read.exposed;
        world.runFrame(secondsBetween(last, start));
        watchSaving(world, notice);
        last = start;
        fillOverlay(world, hooks, notice, overlay);
        FrameSignature next = FrameSignature::of(world, overlay);
        const Clock::time_point updated = Clock::now();
        std::optional<double> drawSeconds;
        if ((damaged || !(next == shown)) && pace.mayDraw(start)) {
            draw(window, world, renderer, overlay, damaged);
            shown = std::move(next);
            damaged = false;
            pace.drew(start);
            drawSeconds = secondsBetween(updated, Clock::now());
        }
        if (stats) stats->add(secondsBetween(began, start), secondsBetween(start, updated), drawSeconds);
        // A swap that waits for the screen already paced the frame; one that did not (no vsync, or a
        // virtual display that ignores it) leaves the rest of the frame to sleep through.
        const Clock::time_point due = start + std::chrono::duration_cast<Clock::duration>(kFramePace);
        const Clock::time_point now = Clock::now();
        if (now < start + std::chrono::duration_cast<Clock::duration>(kFramePace * 0.9)) {
            const auto whole = std::chrono::floor<std::chrono::milliseconds>(due - now);
            if (!events.waitForEvent(static_cast<int>(whole.count()))) std::this_thread::sleep_until(due);
        }
    }
}

// Plays in the window; with --frame-stats, reports the frames at exit.
int playAndReport(const AppOptions& options, GlWindow& window, World& world, GlRenderer& renderer,
                  const WindowAppHooks& hooks, std::ostream& err) {
    if (!options.frameStats) return play(window, world, renderer, hooks, nullptr);
    FrameStats stats;
    const auto began = std::chrono::steady_clock::now();
    const std::clock_t processorBegan = std::clock();
    const int code = play(window, world, renderer, hooks, &stats);
    const double processor = static_cast<double>(std::clock() - processorBegan) / CLOCKS_PER_SEC;
    stats.report(err, secondsBetween(began, std::chrono::steady_clock::now()), processor);
    return code;
}

}  // namespace

int runWindowApp(const AppOptions& options, std::ostream& err, const WindowAppHooks& hooks) {
    const bool screenshot = options.screenshotPath.has_value();
    if (!screenshot && !displayNamed()) {
        err << "morravel: there is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is "
               "set).\n"
            << kHowToPlayAnyway;
        return kExitFailed;
    }
    GameData data = openGameData(options, err);
    if (!data.assets) return data.exitCode;
    WindowSettings settings;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    settings.offscreen = screenshot;
    settings.vsync = !screenshot;
    if (!screenshot) settings.firstColour = firstBackdrop(options);
    OpenedWindow opened = GlWindow::open(settings);
    if (!opened.window) {
        err << "morravel: " << opened.error << '\n';
        if (!screenshot) err << kHowToPlayAnyway;
        return kExitFailed;
    }
    CreatedRenderer created = GlRenderer::create({data.assets->dir(), {}, defaultProgramCacheDir()});
    if (!created.renderer) {
        err << "morravel: the renderer did not start: " << created.error << '\n';
        return kExitFailed;
    }

    std::unique_ptr<World> world = makeWorld(options, std::move(data.assets), err);
    world->setScreen(opened.window->drawableSize());
    if (!startScene(*world, options, err)) return kExitUsage;
    const int code = screenshot
                         ? takeScreenshot(options, *world, *created.renderer, hooks, err)
                         : playAndReport(options, *opened.window, *world, *created.renderer, hooks, err);
    reportUnsavedProgress(world->prefs(), err);
    return code;
}

}  // namespace mv
