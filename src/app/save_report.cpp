#include "app/save_report.h"

#include <algorithm>
#include <ostream>

namespace mv {
namespace {

constexpr std::size_t kKeysNamed = 8;

}  // namespace

std::string unsavedProgressLine(const UnsavedWrites& unsaved) {
    const std::size_t count = unsaved.keys.size();
    std::string line = "Progress not saved: " + std::to_string(count) + " changed value" +
                       (count == 1 ? "" : "s") + " did not reach " + unsaved.location;
    if (!unsaved.reason.empty()) line += " (" + unsaved.reason + ")";
    line += ": ";
    const std::size_t named = std::min(count, kKeysNamed);
    for (std::size_t i = 0; i < named; ++i) line += (i ? ", " : "") + unsaved.keys[i];
    if (named < count) line += " and " + std::to_string(count - named) + " more";
    return line;
}

bool reportUnsavedProgress(PreferenceStore& prefs, std::ostream& err) {
    prefs.commit();
    const UnsavedWrites unsaved = prefs.unsavedWrites();
    if (unsaved.keys.empty()) return false;
    err << "morravel: " << unsavedProgressLine(unsaved) << '\n';
    return true;
}

}  // namespace mv
