/*
 * Draws a text to a texture on first request and reuses it while the same text, size, alignment
 * and spacing are asked for.
 */
#include "platform/gl_text_cache.h"

#include "platform/gl_textures.h"

namespace mv {

const GlText* GlTextCache::get(std::string_view text, int fontSize, TextAlignment alignment,
                               float lineSpacing) {
    Key key{std::string(text), fontSize, alignment, lineSpacing};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        TextImage drawn = rasterizer_->render(text, fontSize, alignment, lineSpacing);
        Entry entry;
        // A text without an image is stored too, so it is not rasterized again on each request.
        if (!drawn.image.empty()) {
            entry.texture = uploadTexture(drawn.image, TextureFilter::smooth, false);
            entry.text = {entry.texture.id(), drawn.image.width, drawn.image.height, drawn.lineHeight};
        }
        it = entries_.emplace(std::move(key), std::move(entry)).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second.text : nullptr;
}

void GlTextCache::endFrame() {
    ++frame_;
    // A text last used in frame 10 goes when frame_ reaches 131, as 121 is the first difference
    // above 120.
    std::erase_if(entries_, [&](const auto& e) { return frame_ - e.second.lastUsed > kKeepFrames; });
}

}  // namespace mv
