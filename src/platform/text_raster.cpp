#include "platform/text_raster.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl_surface.h"

namespace mv {
namespace {

struct FontDeleter {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

constexpr int kMinFontSize = 4;
constexpr int kMaxFontSize = 512;

}  // namespace

std::filesystem::path defaultFontPath() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

// TTF_Init counts its callers, so every rasterizer holds one reference of its own. One face serves every
// size: each size opened on its own would hold its own copy of the font's tables, about 0.3 MiB each.
struct TextRasterizer::Fonts {
    std::filesystem::path path;
    bool initialised = false;
    FontPtr face;
    int size = 0;

    ~Fonts() {
        face.reset();
        if (initialised) TTF_Quit();
    }

    TTF_Font* font(int wanted) {
        if (!face) {
            face.reset(TTF_OpenFont(path.c_str(), wanted));
            size = wanted;
        } else if (wanted != size && TTF_SetFontSize(face.get(), wanted) == 0) {
            size = wanted;
        }
        return face && size == wanted ? face.get() : nullptr;
    }
};

TextRasterizer::TextRasterizer(std::filesystem::path fontPath) : fonts_(std::make_unique<Fonts>()) {
    fonts_->path = std::move(fontPath);
    if (TTF_Init() != 0) {
        error_ = std::string("the font library did not start: ") + TTF_GetError();
        return;
    }
    fonts_->initialised = true;
    if (!fonts_->font(32)) error_ = "cannot open the font " + fonts_->path.string() + ": " + TTF_GetError();
}

TextRasterizer::~TextRasterizer() = default;

TextImage TextRasterizer::render(std::string_view text, int fontSize, TextAlignment alignment,
                                 float lineSpacing) {
    TextImage out;
    if (!error_.empty()) return out;
    // Size 0 becomes 4 and 2000 becomes 512, which also bounds how many fonts the cache can hold.
    TTF_Font* font = fonts_->font(std::clamp(fontSize, kMinFontSize, kMaxFontSize));
    if (!font) return out;
    out.lineHeight = TTF_FontLineSkip(font);

    const std::vector<std::string_view> lines = splitLines(text);
    std::vector<PixelImage> drawn;
    int width = 1;
    for (std::string_view line : lines) {
        PixelImage lineImage;
        // A blank line keeps an empty image in drawn, so that indices still match line positions.
        if (!line.empty()) {
            // A string_view need not end in a null character, which the C call relies on.
            const std::string copy(line);
            const SurfacePtr surface(
                TTF_RenderUTF8_Blended(font, copy.c_str(), SDL_Color{255, 255, 255, 255}));
            if (surface) lineImage = imageFromSurface(*surface);
        }
        width = std::max(width, lineImage.width);
        drawn.push_back(std::move(lineImage));
    }
    const float step = static_cast<float>(out.lineHeight) * lineSpacing;
    // Each top is rounded from the full product so errors don't add up: a step of 22.5 gives 0,
    // 23, 45, 68, not 69.
    const auto lineTop = [&](size_t i) {
        return static_cast<int>(std::lround(step * static_cast<float>(i)));
    };
    // With line height 20 and spacing 1.5, three lines start at 0, 30 and 60, making the height
    // 80.
    const int height = std::max(1, lineTop(lines.size() - 1) + out.lineHeight);

    out.image = PixelImage(width, height);
    // White everywhere, so filtering at glyph edges blends towards white and not a dark fringe.
    for (size_t i = 0; i < out.image.rgba.size(); i += 4)
        out.image.rgba[i] = out.image.rgba[i + 1] = out.image.rgba[i + 2] = 255;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const PixelImage& line = drawn[i];
        const int left = static_cast<int>(
            std::lround(alignedStart(alignment, static_cast<float>(line.width), static_cast<float>(width))));
        for (int y = 0; y < line.height; ++y) {
            const int ty = lineTop(i) + y;
            // Negative spacing or a glyph image taller than the line height can put rows outside
            // the canvas.
            if (ty < 0 || ty >= height) continue;
            for (int x = 0; x < line.width; ++x) {
                std::uint8_t* dst = out.image.at(left + x, ty);
                const std::uint8_t* src = line.at(x, y);
                // Lines closer than their height overlap; the stronger coverage wins.
                dst[3] = std::max(dst[3], src[3]);
            }
        }
    }
    return out;
}

}  // namespace mv
