// PNG files in and out, through libpng.
#pragma once

#include <filesystem>
#include <string>

#include "platform/image.h"

namespace mv {

struct LoadedImage {
    PixelImage image;
    std::string error;  // empty when the file was read
};

LoadedImage loadImageFile(const std::filesystem::path& path);
// Returns an error message, or empty when the file was written.
std::string savePng(const PixelImage& image, const std::filesystem::path& path);

}  // namespace mv
