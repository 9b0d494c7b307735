#include "platform/image_io.h"

#include <SDL_image.h>

#include "platform/sdl_surface.h"

namespace mv {

LoadedImage loadImageFile(const std::filesystem::path& path) {
    LoadedImage loaded;
    const SurfacePtr surface(IMG_Load(path.string().c_str()));
    if (!surface) {
        loaded.error = "cannot read the image " + path.string() + ": " + IMG_GetError();
        return loaded;
    }
    loaded.image = imageFromSurface(*surface);
    if (loaded.image.empty())
        loaded.error = "cannot convert the image " + path.string() + ": " + SDL_GetError();
    return loaded;
}

std::string savePng(const PixelImage& image, const std::filesystem::path& path) {
    if (image.empty()) return "nothing to write to " + path.string();
    // SDL only reads the pixels; the cast does not let it write them.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()),
                                                                image.width, image.height, 32,
                                                                image.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return std::string("cannot wrap the picture: ") + SDL_GetError();
    SDL_RWops* file = SDL_RWFromFile(path.string().c_str(), "wb");
    if (!file) return "cannot write " + path.string() + ": " + SDL_GetError();
    // The file is closed here, not by the encoder: a full disk often shows only when the last bytes go out.
    const bool encoded = IMG_SavePNG_RW(surface.get(), file, 0) == 0;
    const std::string encodeError = encoded ? std::string() : IMG_GetError();
    const bool closed = SDL_RWclose(file) == 0;
    if (!encoded) return "cannot write " + path.string() + ": " + encodeError;
    if (!closed) return "cannot write " + path.string() + ": " + SDL_GetError();
    return {};
}

}  // namespace mv
