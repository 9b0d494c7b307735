// The user's folders after the XDG rules: $VARIABLE when it is an absolute path, else ~/FALLBACK.
#pragma once

#include <filesystem>

namespace mv {

std::filesystem::path userDirectory(const char* variable, const char* fallbackUnderHome);

}  // namespace mv
