// Where a service writes its log lines. Services are built before their world, so lines written before the
// world's log is attached are kept and handed over on attach (the no-device fallback says so at start-up).
#pragma once

#include <string_view>
#include <vector>

#include "core/log.h"

namespace mv {

class ServiceLog {
public:
    // `log` must outlive every later print; the world attaches its own log, which it outlives.
    void attach(Log& log);
    void print(std::string_view line) { write(LogLevel::notice, line); }
    void debug(std::string_view line) { write(LogLevel::debug, line); }
    void write(LogLevel level, std::string_view line);
    // Lines written so far, attached or not (tests read these without a world).
    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;

private:
    Log* log_ = nullptr;
    std::vector<LogLine> lines_;
};

}  // namespace mv
