// The window the game opens, with nothing in it: the same SDL video and GL context, showing one colour until
// it is closed. What it holds in memory is the part of the game's footprint that any program drawing with
// this driver pays; tools/footprint.py --bare takes it away to give the game's own share.
#include <SDL.h>

#include <cstdio>

#include "platform/gl_window.h"

int main() {
    using namespace mv;
    WindowSettings settings;
    settings.firstColour = Vec4(0.05f, 0.06f, 0.12f, 1.0f);
    OpenedWindow opened = GlWindow::open(settings);
    if (!opened.window) {
        std::fprintf(stderr, "morravel_bare_window: %s\n", opened.error.c_str());
        return 1;
    }
    SDL_Event event;
    while (SDL_WaitEvent(&event))
        if (event.type == SDL_QUIT) break;
    return 0;
}
