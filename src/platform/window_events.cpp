/*
 * Drains the SDL queue once per poll, passing pointer, touch and back events to WindowInput and
 * reporting quit, resize and lost-picture events to the caller as flags. Several events of one
 * kind in the same poll leave a single flag set. Positions are converted with the sizes last given
 * to WindowInput, so those are set on construction and again at each size change.
 */
#include "platform/window_events.h"

#include <SDL.h>

namespace mv {
namespace {

// Anything but right and middle becomes 0, so the caller must filter out further buttons first.
int pointerButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return 0;
    }
}

}  // namespace

WindowEvents::WindowEvents(GlWindow& window, Input& input) : window_(&window), input_(input) {
    input_.setSizes(window.drawableSize(), window.windowSize());
}

EventsRead WindowEvents::poll() {
    EventsRead read;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                read.quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // Updated at once rather than after the loop, because mouse and finger events
                    // later in the same queue already refer to the new size.
                    input_.setSizes(window_->drawableSize(), window_->windowSize());
                    read.resized = true;
                }
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED)
                    read.exposed = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Without this test a side button would fall into pointerButton's default and act
                // as a left click.
                if (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT ||
                    e.button.button == SDL_BUTTON_MIDDLE)
                    input_.mouseButton(pointerButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN,
                                       e.button.x, e.button.y, e.button.which == SDL_TOUCH_MOUSEID);
                break;
            case SDL_MOUSEMOTION:
                input_.mouseMotion(e.motion.x, e.motion.y, e.motion.which == SDL_TOUCH_MOUSEID);
                break;
            case SDL_FINGERDOWN:
                input_.finger(FingerAction::down, e.tfinger.fingerId, e.tfinger.x, e.tfinger.y);
                break;
            case SDL_FINGERMOTION:
                input_.finger(FingerAction::move, e.tfinger.fingerId, e.tfinger.x, e.tfinger.y);
                break;
            case SDL_FINGERUP:
                input_.finger(FingerAction::up, e.tfinger.fingerId, e.tfinger.x, e.tfinger.y);
                break;
            case SDL_KEYDOWN:
                // Escape on a desktop; a phone's back button arrives as AC_BACK.
                if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) && !e.key.repeat)
                    input_.back();
                break;
            default:
                break;
        }
    }
    return read;
}

bool WindowEvents::waitForEvent(int milliseconds) {
    // With a null event SDL only reports whether something is queued and leaves it there, so the
    // next poll still reads it. The same holds for the timed wait below.
    if (milliseconds <= 0) return SDL_PollEvent(nullptr) == 1;
    return SDL_WaitEventTimeout(nullptr, milliseconds) == 1;
}

}  // namespace mv
