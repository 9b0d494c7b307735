// The engine log: short lines for the developer, kept for tests to read.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

class Log {
public:
    using Sink = std::function<void(std::string_view)>;

    void print(std::string_view line);
    void setSink(Sink sink) { sink_ = std::move(sink); }
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;

private:
    Sink sink_;
    std::vector<std::string> lines_;
};

}  // namespace mv
