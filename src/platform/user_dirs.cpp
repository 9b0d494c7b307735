#include "platform/user_dirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace mv {

std::filesystem::path userDirectory(const char* variable, const char* fallbackUnderHome) {
    const char* set = std::getenv(variable);
    if (set && std::filesystem::path(set).is_absolute()) return set;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : ".";
    }
    return std::filesystem::path(home) / fallbackUnderHome;
}

}  // namespace mv
