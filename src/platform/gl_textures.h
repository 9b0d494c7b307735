// GPU textures for materials and overlays, made once per source and kept for the renderer's life.
#pragma once

#include <filesystem>
#include <vector>

#include "core/material.h"
#include "platform/gl_handles.h"
#include "platform/image.h"

namespace mv {

class Log;

enum class TextureFilter { smooth, crisp };

// Uploads with row 0 of the image at the top (v = 1), so quads show pictures upright.
GlTexture uploadTexture(const PixelImage& image, TextureFilter filter, bool repeat);

class GlTextures {
public:
    explicit GlTextures(std::filesystem::path assetDir);

    GLuint white() const { return white_.id(); }
    // A file that cannot be read is reported once and drawn white.
    GLuint get(const TextureSource& source, Log& log);

private:
    struct Entry {
        TextureSource source;
        GlTexture texture;
    };
    std::filesystem::path resolve(const std::filesystem::path& path) const;

    std::filesystem::path assetDir_;
    GlTexture white_;
    std::vector<Entry> entries_;
};

}  // namespace mv
