/*
 * Picks the data directory in order of preference and, when none fits, builds one line saying
 * where it looked. A path from the flag or the variable settles the search at once, found or not;
 * only without either are the folders relative to the executable tried.
 */
#include "platform/data_dir.h"

#include <system_error>
#include <vector>

// The installed data folder relative to the installed bin folder; the build sets it from its install layout.
#ifndef MORRAVEL_INSTALLED_DATA_DIR
#define MORRAVEL_INSTALLED_DATA_DIR "../share/morravel"
#endif

namespace mv {
namespace {

namespace fs = std::filesystem;

// The error code overload makes a path that cannot be examined count as no directory instead of
// throwing.
bool isDirectory(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir, ec);
}

// Normalizing works on the text alone: /opt/game/bin/../share/morravel becomes
// /opt/game/share/morravel.
fs::path absoluteOf(const fs::path& dir) {
    std::error_code ec;
    fs::path full = fs::absolute(dir, ec);
    return (ec ? dir : full).lexically_normal();
}

// An override the player gave: used as it is, or reported.
FoundDataDir named(const fs::path& dir, const std::string& source) {
    const fs::path full = absoluteOf(dir);
    if (isDirectory(full)) return {full, {}};
    return {{}, source + ": no data directory at " + full.string()};
}

}  // namespace

FoundDataDir findDataDir(const DataDirSearch& search) {
    if (search.flag) return named(*search.flag, "--data-dir");
    if (search.variable) return named(*search.variable, kDataDirVariable);
    std::vector<fs::path> candidates;
    if (!search.executableDir.empty()) {
        candidates.push_back(absoluteOf(search.executableDir / "assets"));
        candidates.push_back(absoluteOf(search.executableDir / MORRAVEL_INSTALLED_DATA_DIR));
    }
    std::string looked;
    for (const fs::path& dir : candidates) {
        if (isDirectory(dir)) return {dir, {}};
        if (!looked.empty()) looked += " and ";
        looked += dir.string();
    }
    // Still empty only when there were no candidates, which means the executable's folder was
    // unknown.
    if (looked.empty()) looked = "nowhere (the program's own folder is unknown)";
    return {{},
            "cannot find the game's data directory: looked in " + looked +
                "; name it with --data-dir DIR or " + kDataDirVariable};
}

fs::path executableDir() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self.parent_path();
}

}  // namespace mv
