/*
 * Converts a surface to RGBA bytes and copies them into an image.
 */
#include "platform/sdl_surface.h"

#include <cstring>

namespace mv {

PixelImage imageFromSurface(SDL_Surface& surface) {
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return {};
    PixelImage image(rgba->w, rgba->h);
    SDL_LockSurface(rgba.get());
    // Copied row by row, because SDL may pad rows: the pitch can exceed width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.at(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba.get());
    return image;
}

}  // namespace mv
