// Draws a world with OpenGL 3.3: every camera in depth order into its viewport, opaque things first, then
// blended ones back to front, then the screen overlay on top.
//
// Needs a current GL context (see GlWindow): create the renderer after the window and let it go first.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/screen_overlay.h"
#include "platform/frame_damage.h"
#include "platform/image.h"

namespace mv {

class World;

struct RendererSettings {
    std::filesystem::path assetDir;  // where relative texture paths are looked up
    std::filesystem::path fontPath;  // empty: DejaVu Sans
    std::filesystem::path
        programCache;  // where linked programs are kept between runs; empty: compiled each time
};

struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int instances = 0;  // mesh instances drawn, over all cameras
};

struct CreatedRenderer;

class GlRenderer {
public:
    static CreatedRenderer create(const RendererSettings& settings = {});
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    // Fills the framebuffer of world.screen() size. Problems (a missing texture file) go to the world's log.
    void render(World& world, const ScreenOverlay& overlay = {});
    // Redraws only the box of pixels that can differ from the frame drawn last, over that frame, which the
    // framebuffer must still hold; returns the box (empty when nothing changed).
    PixelBox renderChanges(World& world, const ScreenOverlay& overlay);
    const RenderStats& lastStats() const;

    // The framebuffer as last drawn, rows from the top.
    PixelImage readPixels() const;
    // Waits until the GPU has finished drawing (for timing).
    void finish() const;

private:
    struct State;
    explicit GlRenderer(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

struct CreatedRenderer {
    std::unique_ptr<GlRenderer> renderer;  // null on failure
    std::string error;
};

}  // namespace mv
