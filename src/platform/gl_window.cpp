#include "platform/gl_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <epoxy/gl.h>
#include <epoxy/glx.h>

#include <cstdlib>
#include <string_view>

#include "platform/gl_driver_pin.h"

namespace mv {
namespace {

// A variable that is set but empty counts as not set.
bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// Mesa's software rasterizer starts a thread per core by default; on a window of a phone's size one
// draws even the busiest page in about 5 ms, well inside its 1/60 s, and costs less processor time than two
// or eight, which spend more on handing work over than on pixels. A value the player set is kept; other
// drivers ignore it.
void fewRasterizerThreads() {
    setenv("LP_NUM_THREADS", "1", 0);
}

bool softwareRasterizer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.find("llvmpipe") != std::string_view::npos ||
           renderer.find("softpipe") != std::string_view::npos;
}

}  // namespace

bool displayNamed() {
    return envSet("DISPLAY") || envSet("WAYLAND_DISPLAY");
}

OpenedWindow GlWindow::open(const WindowSettings& settings) {
    OpenedWindow opened;
    std::unique_ptr<GlWindow> w(new GlWindow());
    if (settings.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Touches arrive as touches; the mouse events SDL makes up from them are ignored elsewhere, and the
    // mouse must not be turned into touches either.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        opened.error = std::string("the video system did not start: ") + SDL_GetError();
        return opened;
    }
    w->videoStarted_ = true;
    if (!settings.offscreen) fewRasterizerThreads();
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        opened.error = std::string("no OpenGL driver: ") + SDL_GetError();
        opened.noGlDriver = true;
        return opened;
    }
    w->glLoaded_ = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    // Mapped only once its context can draw, so its first picture comes with it.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (settings.resizable && !settings.offscreen) flags |= SDL_WINDOW_RESIZABLE;
    w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  settings.width, settings.height, flags);
    if (!w->window_) {
        opened.error = std::string("cannot open a window: ") + SDL_GetError();
        return opened;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        opened.error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        return opened;
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    keepGlDriverMappedForLeakReports();
    // Late swaps tear rather than halve the frame rate where the driver allows it.
    w->vsync_ = settings.vsync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
    w->keepPictureWhereCheap();
    // The driver makes its buffers on the first draw: done before the window is mapped, the colour is
    // presented the moment it is.
    if (settings.firstColour) w->fill(*settings.firstColour);
    if (!settings.offscreen) SDL_ShowWindow(w->window_);
    if (settings.firstColour) {
        w->fill(*settings.firstColour);
        const ScreenSize size = w->drawableSize();
        w->present(0, 0, size.width, size.height);
    }
    opened.window = std::move(w);
    return opened;
}

// Runs in reverse order of opening: the context goes before its window, and both before the
// library and the video system they depend on.
GlWindow::~GlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (glLoaded_) SDL_GL_UnloadLibrary();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

ScreenSize GlWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

ScreenSize GlWindow::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void GlWindow::swap() {
    SDL_GL_SwapWindow(window_);
}

void GlWindow::fill(Vec4 colour) const {
    const ScreenSize size = drawableSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size.width, size.height);
    glClearColor(colour.r, colour.g, colour.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Never swapped, the back buffer keeps every pixel drawn into it; the copy to the window flushes first.
void GlWindow::keepPictureWhereCheap() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return;
    if (!softwareRasterizer() ||
        !epoxy_has_glx_extension(info.info.x11.display, DefaultScreen(info.info.x11.display),
                                 "GLX_MESA_copy_sub_buffer"))
        return;
    xDisplay_ = info.info.x11.display;
    xWindow_ = info.info.x11.window;
    keepsPicture_ = true;
}

void GlWindow::present(int x, int y, int width, int height) {
    if (keepsPicture_)
        glXCopySubBufferMESA(static_cast<Display*>(xDisplay_), static_cast<GLXDrawable>(xWindow_), x, y,
                             width, height);
    else
        swap();
}

}  // namespace mv
