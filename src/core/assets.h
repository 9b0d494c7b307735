// The game's data files (level layouts, art), read by their path inside the data directory. Where that
// directory is, is the platform's business; the game names files only relative to it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace mv {

// A data file's text, or why it could not be had.
struct AssetText {
    std::string text;
    std::string error;  // one line naming the file; empty when the text was read
    bool ok() const { return error.empty(); }
};

class Assets {
public:
    virtual ~Assets() = default;
    // `path` is relative to the data directory, with '/' between folders ("levels/Level1.xml").
    virtual AssetText readText(std::string_view path) const = 0;
};

// Knows no data directory, so every read fails naming the file: a world made without data gets this.
std::unique_ptr<Assets> makeNoAssets();

}  // namespace mv
