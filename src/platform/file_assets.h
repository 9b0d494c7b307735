// The game's data files in one directory on disk.
#pragma once

#include <filesystem>

#include "core/assets.h"

namespace mv {

class FileAssets : public Assets {
public:
    explicit FileAssets(std::filesystem::path dir) : dir_(std::move(dir)) {}

    // A missing, unreadable or non-regular file gives an error naming its full path and the reason.
    AssetText readText(std::string_view path) const override;
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

}  // namespace mv
