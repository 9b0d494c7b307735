// Owning SDL surfaces and a copy of their pixels as an Image (for the platform's own sources only).
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/image.h"

namespace mv {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The surface's pixels as RGBA; an empty image when SDL cannot convert them.
PixelImage imageFromSurface(SDL_Surface& surface);

}  // namespace mv
