// One line of a play-through script, split into words.
//
// `#` outside double quotes starts a comment that runs to the end of the line; words are separated by spaces
// or tabs. Double quotes group spaces into one word and are not part of it: "Cube 0 0 0" and Top:"Cube 1 2 0"
// are one word each. A quote left open runs to the end of the line.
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
    // When that is one quoted word, the word without its quotes.
    std::string_view argumentsFrom(int i) const;

private:
    std::string text_;
    std::vector<std::string> words_;
    std::vector<size_t> starts_;  // where each word begins in text_
    std::vector<bool> quoted_;    // whether the word held a quote
};

}  // namespace mv
