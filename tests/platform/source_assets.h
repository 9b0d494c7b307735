// The source tree's data files: tests read them in place, the game never knows where they are.
#pragma once

#include <memory>

#include "platform/file_assets.h"

namespace mv::test {

inline std::unique_ptr<FileAssets> sourceAssets() {
    return std::make_unique<FileAssets>(MORRAVEL_SOURCE_ASSETS);
}

}  // namespace mv::test
