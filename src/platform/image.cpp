/*
 * Paints small textures from a description: a two-colour checker, a soft white disc, or one white
 * pixel for whatever has no generated picture. Colours are worked out as floats and turned into
 * bytes as each pixel is stored.
 */
#include "platform/image.h"

#include <algorithm>
#include <cmath>

namespace mv {
namespace {

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

void put(PixelImage& image, int x, int y, Vec4 c) {
    std::uint8_t* p = image.at(x, y);
    for (int i = 0; i < 4; ++i) p[i] = toByte(c[i]);
}

constexpr int kCheckerCellPixels = 8;
constexpr int kDiscPixels = 64;

}  // namespace

PixelImage generateImage(const TextureSource& source) {
    switch (source.kind) {
        case TextureSource::Kind::checker: {
            // Keeps the picture between 8 and 2048 pixels a side, even for a zero or negative cell
            // count.
            const int cells = std::clamp(source.cells, 1, 256);
            PixelImage image(cells * kCheckerCellPixels, cells * kCheckerCellPixels);
            for (int y = 0; y < image.height; ++y)
                for (int x = 0; x < image.width; ++x)
                    put(image, x, y,
                        (x / kCheckerCellPixels + y / kCheckerCellPixels) % 2 ? source.colorB
                                                                              : source.colorA);
            return image;
        }
        case TextureSource::Kind::disc: {
            PixelImage image(kDiscPixels, kDiscPixels);
            const float r = kDiscPixels * 0.5f;
            for (int y = 0; y < image.height; ++y)
                for (int x = 0; x < image.width; ++x) {
                    // Distance from the pixel's centre to the disc's, in radii. At 0.8 the alpha
                    // is (1 - 0.8) * 3 = 0.6; beyond 1, as in the corners, it clamps to 0.
                    const float d =
                        std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r) / r;
                    // Solid in the middle, fading over the outer third.
                    put(image, x, y, Vec4(1.0f, 1.0f, 1.0f, std::clamp((1.0f - d) * 3.0f, 0.0f, 1.0f)));
                }
            return image;
        }
        case TextureSource::Kind::none:
        case TextureSource::Kind::file:
            break;
    }
    PixelImage white(1, 1);
    put(white, 0, 0, Vec4(1.0f));
    return white;
}

}  // namespace mv
