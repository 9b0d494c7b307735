// Rendered texts as GPU textures, kept while they are drawn and dropped a while after they stop being
// drawn, so a changing score does not fill the memory with old numbers.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "core/text_mesh.h"
#include "platform/gl_handles.h"
#include "platform/text_raster.h"

namespace mv {

struct GlText {
    GLuint texture = 0;
    int width = 0;  // pixels
    int height = 0;
    int lineHeight = 0;
};

class GlTextCache {
public:
    static constexpr std::int64_t kKeepFrames = 120;

    explicit GlTextCache(TextRasterizer& rasterizer) : rasterizer_(&rasterizer) {}

    // Null when the text cannot be drawn (no font).
    const GlText* get(std::string_view text, int fontSize, TextAlignment alignment, float lineSpacing);
    // Ends a frame: texts unused for kKeepFrames frames go.
    void endFrame();
    size_t size() const { return entries_.size(); }

private:
    using Key = std::tuple<std::string, int, TextAlignment, float>;
    struct Entry {
        GlTexture texture;
        GlText text;
        std::int64_t lastUsed = 0;
    };
    TextRasterizer* rasterizer_;
    std::map<Key, Entry, std::less<>> entries_;
    std::int64_t frame_ = 0;
};

}  // namespace mv
