/*
 * Gathers the possible data locations into one search, then reads every listed scene file once and
 * drops the text, so a run gets either usable assets or one error line with an exit code.
 */
#include "app/game_data.h"

#include <cstdlib>
#include <ostream>
#include <string>

#include "app/exit_codes.h"
#include "platform/data_dir.h"
#include "scenes/scene_list.h"

namespace mv {

GameData openGameData(const AppOptions& options, std::ostream& err) {
    const auto refuse = [&options, &err](const std::string& error) {
        err << "morravel: " << error << '\n';
        return GameData{nullptr, options.dataDir ? kExitUsage : kExitFailed};
    };
    DataDirSearch search;
    if (options.dataDir) search.flag = *options.dataDir;
    // A variable that is set but empty counts as not set.
    if (const char* variable = std::getenv(kDataDirVariable); variable && *variable)
        search.variable = variable;
    search.executableDir = executableDir();
    const FoundDataDir found = findDataDir(search);
    if (found.dir.empty()) return refuse(found.error);
    auto assets = std::make_unique<FileAssets>(found.dir);
    for (std::string_view file : sceneDataFiles()) {
        // The first file that fails ends the check, so later ones go unreported.
        const AssetText read = assets->readText(file);
        if (!read.ok()) return refuse(read.error);
    }
    return {std::move(assets), kExitOk};
}

}  // namespace mv
