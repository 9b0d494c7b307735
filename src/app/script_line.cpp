#include "app/script_line.h"

namespace mv {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// A `#` inside double quotes is part of a name, not the start of a comment.
std::string_view withoutComment(std::string_view text) {
    bool inQuotes = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') inQuotes = !inQuotes;
        if (text[i] == '#' && !inQuotes) return text.substr(0, i);
    }
    return text;
}

}  // namespace

ScriptLine::ScriptLine(std::string_view text) : text_(withoutComment(text)) {
    // Trailing blanks (and the \r of files written on Windows) are not part of the last word.
    while (!text_.empty() && isSpace(text_.back())) text_.pop_back();
    size_t i = 0;
    while (i < text_.size()) {
        while (i < text_.size() && isSpace(text_[i])) ++i;
        if (i == text_.size()) break;
        starts_.push_back(i);
        std::string word;
        bool inQuotes = false;
        bool quoted = false;
        for (; i < text_.size() && (inQuotes || !isSpace(text_[i])); ++i) {
            if (text_[i] == '"') {
                inQuotes = !inQuotes;
                quoted = true;
            } else {
                word += text_[i];
            }
        }
        words_.push_back(std::move(word));
        quoted_.push_back(quoted);
    }
}

std::string_view ScriptLine::argumentsFrom(int i) const {
    const size_t word = static_cast<size_t>(i) + 1;
    if (word >= starts_.size()) return {};
    if (word + 1 == starts_.size() && quoted_[word]) return words_[word];
    return std::string_view(text_).substr(starts_[word]);
}

}  // namespace mv
