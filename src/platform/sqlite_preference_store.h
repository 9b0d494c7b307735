// The durable preference store: one SQLite file, every frame's writes committed before the next frame.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/preference_store.h"

namespace mv {

struct OpenedPreferenceStore {
    std::unique_ptr<PreferenceStore> store;  // never null: one in memory when the file could not be used
    std::string message;  // empty when all went well; otherwise what happened, for the player
};

// Opens (creating the directory and file when missing) the store at `path`. A corrupt file is kept aside
// under a new name, and a fresh store is used in its place. A store that cannot be written (a read-only file
// or folder) is read and left untouched: its values are served and this session's writes stay in memory.
// Whenever writes cannot reach the file, the store's saveProblem() says why.
OpenedPreferenceStore openSqlitePreferenceStore(const std::filesystem::path& path);

// $XDG_DATA_HOME/morravel/prefs.sqlite, or ~/.local/share/morravel/prefs.sqlite.
std::filesystem::path defaultPreferencePath();

}  // namespace mv
