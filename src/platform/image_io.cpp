#include "platform/image_io.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace mv {
namespace {

struct ImageFree {
    void operator()(png_image* image) const { png_image_free(image); }
};

png_image blankImage() {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    return image;
}

struct FileClose {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

LoadedImage loadImageFile(const std::filesystem::path& path) {
    LoadedImage loaded;
    png_image image = blankImage();
    // Frees what libpng holds on every way out; a no-op once it is finished.
    const std::unique_ptr<png_image, ImageFree> owned(&image);
    const auto failed = [&](const char* what) {
        loaded.error = std::string(what) + path.string() + ": " + image.message;
        return loaded;
    };
    if (!png_image_begin_read_from_file(&image, path.c_str())) return failed("cannot read the image ");
    image.format = PNG_FORMAT_RGBA;
    // libpng's own size arithmetic is 32-bit: past that the picture is not one this game would draw.
    if (static_cast<size_t>(image.width) * image.height * 4 != PNG_IMAGE_SIZE(image)) {
        loaded.error = "the image " + path.string() + " is too large";
        return loaded;
    }
    PixelImage pixels(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, pixels.rgba.data(), 0, nullptr))
        return failed("cannot convert the image ");
    loaded.image = std::move(pixels);
    return loaded;
}

std::string savePng(const PixelImage& image, const std::filesystem::path& path) {
    if (image.empty()) return "nothing to write to " + path.string();
    png_image png = blankImage();
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // Encoded in memory first, so every failure of the file itself can be told apart and named.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), 0, nullptr))
        return std::string("cannot encode the picture: ") + png.message;
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr))
        return std::string("cannot encode the picture: ") + png.message;
    std::unique_ptr<std::FILE, FileClose> file(std::fopen(path.c_str(), "wb"));
    if (!file) return "cannot write " + path.string() + ": " + std::strerror(errno);
    // A full disk often shows only when the last bytes go out, at the close.
    const bool written = std::fwrite(bytes.data(), 1, size, file.get()) == size;
    const int writeErrno = errno;
    const bool closed = std::fclose(file.release()) == 0;
    if (!written) return "cannot write " + path.string() + ": " + std::strerror(writeErrno);
    if (!closed) return "cannot write " + path.string() + ": " + std::strerror(errno);
    return {};
}

}  // namespace mv
