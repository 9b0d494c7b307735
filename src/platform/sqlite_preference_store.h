// The durable preference store: one SQLite file, every frame's writes committed before the next frame.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/preference_store.h"

namespace mv {

struct OpenedPreferenceStore {
    std::unique_ptr<PreferenceStore> store;  // never null: a fresh store when the file could not be used
    std::string message;                     // empty when all went well; otherwise what happened, for the player
};

// Opens (creating the directory and file when missing) the store at `path`. A corrupt or unreadable file is
// kept aside under a new name, and a fresh store is used in its place.
OpenedPreferenceStore openSqlitePreferenceStore(const std::filesystem::path& path);

// $XDG_DATA_HOME/morravel/prefs.sqlite, or ~/.local/share/morravel/prefs.sqlite.
std::filesystem::path defaultPreferencePath();

}  // namespace mv
