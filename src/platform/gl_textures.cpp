/*
 * Builds GL textures from files or generated images and hands out their ids. get searches the list
 * of known sources, and on a miss loads or generates the image, uploads it and adds an entry.
 * Sources of kind none, and files that fail to load, get the shared white texture, so the caller
 * still has an id to bind.
 */
#include "platform/gl_textures.h"

#include <cstring>

#include "core/log.h"
#include "platform/image_io.h"

namespace mv {

GlTexture uploadTexture(const PixelImage& image, TextureFilter filter, bool repeat) {
    GlTexture texture = makeGlTexture();
    const size_t row = static_cast<size_t>(image.width) * 4;
    std::vector<std::uint8_t> flipped(image.rgba.size());
    // Images start with the top row, GL textures with the bottom one, so rows are reversed: with
    // height 4, row 0 goes to row 3.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(flipped.data() + static_cast<size_t>(image.height - 1 - y) * row, image.at(0, y), row);
    glBindTexture(GL_TEXTURE_2D, texture.id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 flipped.data());
    const GLint f = filter == TextureFilter::crisp ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return texture;
}

GlTextures::GlTextures(std::filesystem::path assetDir)
    : assetDir_(std::move(assetDir)), white_(uploadTexture(generateImage({}), TextureFilter::crisp, true)) {}

// An absolute path, or a relative one that exists from the working directory, wins over the asset
// directory. The error code keeps a failed check from throwing; the path then counts as not
// existing.
std::filesystem::path GlTextures::resolve(const std::filesystem::path& path) const {
    std::error_code ignored;
    if (path.is_absolute() || std::filesystem::exists(path, ignored) || assetDir_.empty()) return path;
    return assetDir_ / path;
}

GLuint GlTextures::get(const TextureSource& source, Log& log) {
    if (source.kind == TextureSource::Kind::none) return white();
    for (const Entry& e : entries_)
        if (e.source == source) return e.texture ? e.texture.id() : white();
    Entry entry{source, {}};
    if (source.kind == TextureSource::Kind::file) {
        LoadedImage loaded = loadImageFile(resolve(source.path));
        if (loaded.error.empty())
            entry.texture = uploadTexture(loaded.image, TextureFilter::smooth, true);
        else
            log.print("Material: " + loaded.error + "; drawing it white");
    } else {
        // Checker squares stay sharp however near the camera comes.
        const TextureFilter filter =
            source.kind == TextureSource::Kind::checker ? TextureFilter::crisp : TextureFilter::smooth;
        entry.texture = uploadTexture(generateImage(source), filter, true);
    }
    // A failed load is stored as well, so the file is read and the problem logged only once.
    entries_.push_back(std::move(entry));
    return entries_.back().texture ? entries_.back().texture.id() : white();
}

}  // namespace mv
