// The game's data for this run: the data directory found from the command line, the environment and the
// program's own folder, checked for every file the scene list reads before any scene starts.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>

#include "app/options.h"
#include "platform/file_assets.h"

namespace mv {

struct GameData {
    std::unique_ptr<FileAssets> assets;  // null when the run cannot start; the reason went to `err`
    int exitCode = 0;  // then: a usage error when --data-dir named the directory, else a failed run
};

// A missing data directory or a missing or unreadable data file is one line on `err`, naming it.
GameData openGameData(const AppOptions& options, std::ostream& err);

}  // namespace mv
