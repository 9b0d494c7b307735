// What the player is told at exit about progress that never reached the disk.
#pragma once

#include <iosfwd>
#include <string>

#include "core/preference_store.h"

namespace mv {

// Tries a last commit; when writes are still unsaved, says once which and where, and returns true.
bool reportUnsavedProgress(PreferenceStore& prefs, std::ostream& err);

// That line, without the game's prefix: how many values, the first few keys, the file and why.
std::string unsavedProgressLine(const UnsavedWrites& unsaved);

}  // namespace mv
