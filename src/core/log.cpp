/*
 * Stores each line before handing it to the sink; at 2000 lines the oldest 1000 go first, so
 * searches see only recent history.
 */
#include "core/log.h"

namespace mv {
namespace {
constexpr size_t kKeptLines = 2000;
}

void Log::print(std::string_view line) {
    if (lines_.size() >= kKeptLines) lines_.erase(lines_.begin(), lines_.begin() + kKeptLines / 2);
    lines_.emplace_back(line);
    if (sink_) sink_(line);
}

bool Log::contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace mv
