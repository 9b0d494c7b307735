// The engine log: short lines, kept for tests to read. A line is either what a player or maintainer must
// know (a damaged file, a fallback, a part not in the build) or a developer's trace of play; the program
// shows the traces only when asked to.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

enum class LogLevel { debug, notice };

struct LogLine {
    LogLevel level = LogLevel::notice;
    std::string text;

    bool operator==(const LogLine&) const = default;
};

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    // What a player or maintainer must know.
    void print(std::string_view line) { write(LogLevel::notice, line); }
    // A developer's trace: a normal run does not show it.
    void debug(std::string_view line) { write(LogLevel::debug, line); }
    void write(LogLevel level, std::string_view line);
    // Every line goes to the sink, whatever its level: the sink chooses what to show.
    void setSink(Sink sink) { sink_ = std::move(sink); }
    // The lines of both levels, oldest first.
    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;

private:
    Sink sink_;
    std::vector<LogLine> lines_;
};

}  // namespace mv
