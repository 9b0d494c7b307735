// One line of a play-through script, split into words.
//
// `#` starts a comment that runs to the end of the line; words are separated by spaces or tabs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mv {

class ScriptLine {
public:
    explicit ScriptLine(std::string_view text);

    bool blank() const { return words_.empty(); }
    const std::string& command() const { return words_.front(); }
    // The words after the command.
    int argumentCount() const { return static_cast<int>(words_.size()) - 1; }
    const std::string& argument(int i) const { return words_.at(static_cast<size_t>(i) + 1); }
    // Everything from argument i to the end of the line, inner spaces kept: names and texts with spaces.
    std::string_view argumentsFrom(int i) const;

private:
    std::string text_;
    std::vector<std::string> words_;
    std::vector<size_t> starts_;  // where each word begins in text_
};

}  // namespace mv
