#include "core/service_log.h"

namespace mv {
namespace {
constexpr size_t kKeptLines = 500;
}

void ServiceLog::attach(Log& log) {
    if (log_ == &log) return;
    log_ = &log;
    for (const LogLine& line : lines_) log_->write(line.level, line.text);
}

void ServiceLog::write(LogLevel level, std::string_view line) {
    if (lines_.size() >= kKeptLines) lines_.erase(lines_.begin(), lines_.begin() + kKeptLines / 2);
    lines_.push_back({level, std::string(line)});
    if (log_) log_->write(level, line);
}

bool ServiceLog::contains(std::string_view fragment) const {
    for (const LogLine& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace mv
