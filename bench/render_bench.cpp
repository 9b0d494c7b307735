// Offscreen frame time of a board of each size N = 3..6 at the phone's portrait size, on whatever GL the
// machine has (Mesa's software rasterizer on the build machines). Each frame is waited for, so the time is
// the drawing's, not just the queueing's.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/camera.h"
#include "core/material.h"
#include "core/mesh_renderer.h"
#include "core/object.h"
#include "core/text_mesh.h"
#include "platform/gl_renderer.h"
#include "platform/gl_window.h"
#include "platform/headless.h"

namespace mv {
namespace {

// The object has no parent, so its local scale is also its world scale. The material is shared by
// whoever passes the same pointer, which is how all the cubes come to use one.
MeshRenderer& addMesh(World& world, MeshKind kind, Vec3 position, Quat rotation, Vec3 scale,
                      std::shared_ptr<Material> material) {
    Object& o = world.createObject("Mesh");
    o.transform().setPosition(position);
    o.transform().setRotation(rotation);
    o.transform().setLocalScale(scale);
    MeshRenderer& r = o.addComponent<MeshRenderer>();
    r.mesh = kind;
    r.material = std::move(material);
    return r;
}

// N x N x N cubes, N x N tiles on each face with a material each, a few blended panels and a label.
void buildBoard(World& world, int edge) {
    const float size = static_cast<float>(edge);
    Object& cameraObject = world.createObject("Main Camera");
    cameraObject.transform().setPosition({7.5f, 8.5f, 11.0f});
    cameraObject.transform().lookAt({0, 0, 0});
    cameraObject.addComponent<Camera>();

    const float half = size * 0.5f;
    const auto body = makeMaterial({0.15f, 0.15f, 0.18f, 1});
    // Centres the lattice on the origin: for edge 3, half is 1.5 and the indices 0, 1, 2 land at
    // -1, 0, 1. The 0.96 scale leaves a narrow gap between neighbours.
    for (int x = 0; x < edge; ++x)
        for (int y = 0; y < edge; ++y)
            for (int z = 0; z < edge; ++z)
                addMesh(world, MeshKind::box, Vec3(x, y, z) + 0.5f - half, identityQuat(), Vec3(0.96f), body);

    struct Face {
        Vec3 normal;
        Vec3 euler;  // turns the quad's +z onto the normal
        Vec4 color;
    };
    // For example, a turn of 90 about y carries +z onto +x, and 270 about x carries it onto +y.
    const Face faces[] = {
        {{0, 0, 1}, {0, 0, 0}, {1, 0.1f, 0.1f, 1}},  {{0, 0, -1}, {0, 180, 0}, {1, 0.5f, 0, 1}},
        {{1, 0, 0}, {0, 90, 0}, {0.1f, 0.3f, 1, 1}}, {{-1, 0, 0}, {0, 270, 0}, {0.1f, 0.8f, 0.2f, 1}},
        {{0, 1, 0}, {270, 0, 0}, {1, 1, 1, 1}},      {{0, -1, 0}, {90, 0, 0}, {1, 0.9f, 0.1f, 1}},
    };
    for (const Face& f : faces) {
        const Quat q = fromEuler(f.euler);
        // The quad's own x and y axes after the turn, so u and v span the face whichever way it
        // points.
        const Vec3 u = q * Vec3(1, 0, 0), v = q * Vec3(0, 1, 0);
        for (int i = 0; i < edge; ++i)
            for (int j = 0; j < edge; ++j) {
                // For edge 3 the tiles sit 1.51 out along the normal, just beyond the lattice
                // boundary at 1.5, so they don't fight the cubes for depth. Along u and v their
                // centres are again -1, 0 and 1.
                const Vec3 p = f.normal * (half + 0.01f) + u * (i + 0.5f - half) + v * (j + 0.5f - half);
                // A new material per tile even where colours match: 54 of them for edge 3, 216 for
                // edge 6. This keeps the tiles from sharing one material as the cubes do.
                addMesh(world, MeshKind::quad, p, q, Vec3(0.86f), makeMaterial(f.color));
            }
    }

    // The alpha below 1 here and on the next two meshes adds blended drawing to the opaque board.
    addMesh(world, MeshKind::box, {0, half + 0.6f, 0}, identityQuat(), {size, 0.2f, size},
            makeMaterial({1, 1, 1, 0.25f}));
    addMesh(world, MeshKind::quad, {half + 1.0f, 0, 0}, fromEuler({0, 90, 0}), Vec3(size),
            makeMaterial({0.3f, 0.6f, 1, 0.3f}, Shader::unlit));
    addMesh(world, MeshKind::sphere, {-half - 1.0f, half, half}, identityQuat(), Vec3(1.5f),
            makeMaterial({1, 0.8f, 0.2f, 0.5f}));
    Object& label = world.createObject("Label");
    label.transform().setPosition({0, half + 1.8f, 0});
    label.transform().lookAt(cameraObject.transform().position());
    // Has to follow lookAt, which sets the whole rotation and would discard this turn.
    label.transform().rotate({0, 180, 0});
    TextMesh& text = label.addComponent<TextMesh>();
    text.text = "Moves 0";
    text.characterSize = 0.8f;
}

// The window comes first because the renderer needs its GL context. Locals are destroyed in
// reverse order, so the world and then the renderer go while the window still exists.
void BM_RenderBoard(benchmark::State& state) {
    WindowSettings settings;
    settings.offscreen = true;
    // Waiting for the display's refresh would otherwise be able to hide the drawing time.
    settings.vsync = false;
    OpenedWindow opened = GlWindow::open(settings);
    if (!opened.window) {
        // SkipWithError only marks the run as failed and doesn't leave the function, so the return
        // is needed before the null window is used.
        state.SkipWithError(("offscreen OpenGL did not start: " + opened.error).c_str());
        return;
    }
    CreatedRenderer created = GlRenderer::create();
    if (!created.renderer) {
        state.SkipWithError(("the renderer did not start: " + created.error).c_str());
        return;
    }
    std::unique_ptr<World> world = makeHeadlessWorld();
    world->setScreen(opened.window->drawableSize());
    buildBoard(*world, static_cast<int>(state.range(0)));
    // Runs the world once so the new objects are set up before drawing. The timed loop never
    // advances it, so each iteration draws the same scene and no game logic is counted.
    world->runFrame(kHeadlessFrame);
    created.renderer->render(*world);  // fills the caches
    created.renderer->finish();
    for (auto _ : state) {
        created.renderer->render(*world);
        created.renderer->finish();
    }
    // These describe the last frame drawn, not a sum over the iterations, so they can be compared
    // between runs of different length.
    const RenderStats& stats = created.renderer->lastStats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["instances"] = stats.instances;
    state.counters["width"] = world->screen().width;
    state.counters["height"] = world->screen().height;
}
// Wall-clock time is used because CPU time of this thread would miss what is spent waiting for the
// GPU or for driver threads.
BENCHMARK(BM_RenderBoard)->ArgName("N")->DenseRange(3, 6)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace mv
