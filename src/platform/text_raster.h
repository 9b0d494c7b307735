// Text drawn into pixels with SDL2_ttf: white glyphs whose alpha is the coverage, tinted when drawn.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/text_mesh.h"
#include "platform/image.h"

namespace mv {

struct TextImage {
    PixelImage image;    // empty when nothing could be drawn
    int lineHeight = 0;  // pixels from one line's top to the next at spacing 1
};

// DejaVu Sans where Debian installs it.
std::filesystem::path defaultFontPath();

class TextRasterizer {
public:
    explicit TextRasterizer(std::filesystem::path fontPath = defaultFontPath());
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;
    ~TextRasterizer();

    // Empty when the font library or the font file is unusable; then every render is empty.
    const std::string& error() const { return error_; }

    TextImage render(std::string_view text, int fontSize, TextAlignment alignment, float lineSpacing);

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts_;
    std::string error_;
};

}  // namespace mv
