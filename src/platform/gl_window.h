// An SDL window with an OpenGL 3.3 core context, on screen or offscreen (SDL's offscreen video driver,
// which needs no display: tests, screenshots, benchmarks).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/world.h"

struct SDL_Window;

namespace mv {

struct WindowSettings {
    std::string title = "Morravel";
    int width = 720;  // portrait, as on a phone
    int height = 1280;
    bool offscreen = false;
    bool resizable = true;
    bool vsync = true;
    // What the window shows from the moment it is mapped, long before the first frame is drawn; none: black
    // until then.
    std::optional<Vec4> firstColour;
};

struct OpenedWindow;

class GlWindow {
public:
    static OpenedWindow open(const WindowSettings& settings);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    // The framebuffer in pixels (larger than the window's size on high-density screens).
    ScreenSize drawableSize() const;
    // The window's size in the units of SDL's mouse events.
    ScreenSize windowSize() const;
    bool vsync() const { return vsync_; }
    void swap();
    // Whether the window can show a frame drawn only in part: the framebuffer then keeps the whole picture,
    // and present() copies the part drawn to the screen without a swap. Only with software rasterizers,
    // which pay for every pixel; elsewhere frames are drawn whole and swapped in step with the display.
    bool keepsPicture() const { return keepsPicture_; }
    void present(int x, int y, int width, int height);

    SDL_Window* sdlWindow() const { return window_; }

private:
    GlWindow() = default;
    void fill(Vec4 colour) const;
    void keepPictureWhereCheap();

    bool videoStarted_ = false;
    bool glLoaded_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
    bool keepsPicture_ = false;
    void* xDisplay_ = nullptr;  // the X display and window the copies go to, where the picture is kept
    unsigned long xWindow_ = 0;
};

struct OpenedWindow {
    std::unique_ptr<GlWindow> window;  // null on failure
    std::string error;
    bool noGlDriver = false;  // the machine has no GL library at all, as opposed to one that refused
};

// False when no display server is named in the environment (DISPLAY, WAYLAND_DISPLAY).
bool displayNamed();

}  // namespace mv
