/*
 * Stores each line and passes it on to the attached log, if there is one; attaching replays the
 * lines still stored.
 */
#include "core/service_log.h"

namespace mv {
namespace {
constexpr size_t kKeptLines = 500;
}

void ServiceLog::attach(Log& log) {
    if (log_ == &log) return;
    log_ = &log;
    for (const std::string& line : lines_) log_->print(line);
}

void ServiceLog::print(std::string_view line) {
    // At 500 lines the oldest 250 go in one erase, so most prints shift nothing.
    if (lines_.size() >= kKeptLines) lines_.erase(lines_.begin(), lines_.begin() + kKeptLines / 2);
    lines_.emplace_back(line);
    if (log_) log_->print(line);
}

bool ServiceLog::contains(std::string_view fragment) const {
    for (const std::string& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace mv
