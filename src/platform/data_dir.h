// Where the game finds its data directory, first match wins: the flag --data-dir, the environment variable
// MORRAVEL_DATA_DIR, a folder "assets" beside the executable, and the installed folder share/morravel beside
// the executable's bin folder. A directory named by the flag or the variable must exist; there is no
// falling back past what the player asked for.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace mv {

inline constexpr const char* kDataDirVariable = "MORRAVEL_DATA_DIR";

struct DataDirSearch {
    std::optional<std::filesystem::path> flag;      // --data-dir
    std::optional<std::filesystem::path> variable;  // MORRAVEL_DATA_DIR, when set and not empty
    std::filesystem::path executableDir;            // empty when unknown
};

struct FoundDataDir {
    std::filesystem::path dir;  // absolute; empty when none was found
    std::string error;          // one line saying what was looked for, and where
};

FoundDataDir findDataDir(const DataDirSearch& search);

// The folder of the running program; empty when the system does not say.
std::filesystem::path executableDir();

}  // namespace mv
