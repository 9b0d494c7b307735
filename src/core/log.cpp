#include "core/log.h"

namespace mv {
namespace {
constexpr size_t kKeptLines = 2000;
}

void Log::write(LogLevel level, std::string_view line) {
    if (lines_.size() >= kKeptLines) lines_.erase(lines_.begin(), lines_.begin() + kKeptLines / 2);
    lines_.push_back({level, std::string(line)});
    if (sink_) sink_(level, line);
}

bool Log::contains(std::string_view fragment) const {
    for (const LogLine& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace mv
