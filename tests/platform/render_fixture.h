// An offscreen GL window and renderer shared by the render tests, and small helpers to build scenes and
// read pixels (origin bottom left, as the world's screen points).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "core/camera.h"
#include "core/material.h"
#include "core/mesh_renderer.h"
#include "core/world.h"
#include "platform/gl_renderer.h"
#include "platform/gl_window.h"
#include "platform/headless.h"

namespace mv::test {

inline constexpr int kRenderWidth = 320;
inline constexpr int kRenderHeight = 480;

struct OffscreenGl {
    std::unique_ptr<GlWindow> window;  // declared first: it outlives the renderer
    std::unique_ptr<GlRenderer> renderer;
    std::string error;
    bool noGlDriver = false;
};

// Opened once and never closed: unloading the GL driver at exit leaves the driver's own allocations
// behind, which the leak checker would blame on the tests.
inline OffscreenGl& offscreenGl() {
    static OffscreenGl& gl = *[] {
        auto made = std::make_unique<OffscreenGl>();
        WindowSettings settings;
        settings.width = kRenderWidth;
        settings.height = kRenderHeight;
        settings.offscreen = true;
        settings.vsync = false;
        OpenedWindow opened = GlWindow::open(settings);
        if (!opened.window) {
            made->error = opened.error;
            made->noGlDriver = opened.noGlDriver;
            return made.release();
        }
        made->window = std::move(opened.window);
        CreatedRenderer created = GlRenderer::create({MORRAVEL_TEST_DIR, {}});
        made->renderer = std::move(created.renderer);
        made->error = created.error;
        return made.release();
    }();
    return gl;
}

// Skips only on a machine without any GL library; any other failure to draw fails the test, with SDL's or
// the driver's reason.
#define MV_REQUIRE_GL()                                                                        \
    do {                                                                                       \
        ::mv::test::OffscreenGl& gl_ = ::mv::test::offscreenGl();                              \
        if (gl_.noGlDriver) GTEST_SKIP() << "no OpenGL driver on this machine: " << gl_.error; \
        ASSERT_TRUE(gl_.renderer) << "offscreen OpenGL did not start: " << gl_.error;          \
    } while (false)

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Rgb& c) {
        return os << '(' << c.r << ", " << c.g << ", " << c.b << ')';
    }
};

inline Rgb rgbOf(Vec4 c) {
    return {static_cast<int>(c.r * 255.0f + 0.5f), static_cast<int>(c.g * 255.0f + 0.5f),
            static_cast<int>(c.b * 255.0f + 0.5f)};
}

// A rendered frame, read with the screen's origin at the bottom left.
class Frame {
public:
    explicit Frame(PixelImage image) : image_(std::move(image)) {}
    int width() const { return image_.width; }
    int height() const { return image_.height; }
    Rgb at(int x, int y) const {
        const std::uint8_t* p = image_.at(x, image_.height - 1 - y);
        return {p[0], p[1], p[2]};
    }
    Rgb at(Vec2 screen) const { return at(static_cast<int>(screen.x), static_cast<int>(screen.y)); }
    const PixelImage& image() const { return image_; }

private:
    PixelImage image_;
};

inline bool near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline std::unique_ptr<World> renderWorld(int width = kRenderWidth, int height = kRenderHeight) {
    std::unique_ptr<World> world = makeHeadlessWorld();
    world->setScreen({width, height});
    return world;
}

inline Camera& addCamera(World& world, Vec3 position, Vec4 background, std::string name = "Camera") {
    Object& o = world.createObject(std::move(name));
    o.transform().setPosition(position);
    Camera& camera = o.addComponent<Camera>();
    camera.backgroundColor = background;
    return camera;
}

inline MeshRenderer& addMesh(World& world, MeshKind kind, Vec3 position, Vec3 scale,
                             std::shared_ptr<Material> material, std::string name = "Mesh") {
    Object& o = world.createObject(std::move(name));
    o.transform().setPosition(position);
    o.transform().setLocalScale(scale);
    MeshRenderer& r = o.addComponent<MeshRenderer>();
    r.mesh = kind;
    r.material = std::move(material);
    return r;
}

inline Frame renderFrame(World& world, const ScreenOverlay& overlay = {}) {
    GlRenderer& renderer = *offscreenGl().renderer;
    world.runFrame(kHeadlessFrame);
    renderer.render(world, overlay);
    return Frame(renderer.readPixels());
}

}  // namespace mv::test
