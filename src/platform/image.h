// RGBA pixels in memory, rows from the top: generated textures, loaded PNGs, rendered text, screenshots.
#pragma once

#include <cstdint>
#include <vector>

#include "core/material.h"

namespace mv {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4, row 0 at the top

    PixelImage() = default;
    PixelImage(int w, int h)
        : width(w), height(h), rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t* at(int x, int y) { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    const std::uint8_t* at(int x, int y) const {
        return rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
    }
};

// The pixels of a generated source (checker, disc); a single white texel for any other kind.
PixelImage generateImage(const TextureSource& source);

}  // namespace mv
