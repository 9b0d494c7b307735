// The level layout file of a cube scene: for every top tile, the planes that may not turn while the
// character stands on it. Parse the file once per scene, then look up the character's tile at every drag.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace mv {

// One "pos" element as read: the texts of its "name" child and of its "object" children "val1".."val4".
struct PosEntry {
    std::optional<std::string> name;  // kept, never used
    std::array<std::optional<std::string>, 4> values;
};

// A tile's values as plane indexes of `TouchPlane` (the file's plane numbers count from 1).
struct PosValues {
    int val1 = 0;
    int val2 = 0;
    int val3 = 0;  // read like the others; nothing uses val3 and val4
    int val4 = 0;

    bool locks(int plane) const { return plane == val1 || plane == val2; }
    bool operator==(const PosValues&) const = default;
};

// Why a file gives no entry list at all; no swipe is decoded in that scene.
enum class LayoutFault { NotWellFormed, DuplicateKey, ObjectWithoutName };

struct LayoutError {
    LayoutFault fault = LayoutFault::NotWellFormed;
    int entry = 0;  // the offending "pos", counting from 1; 0 when the file is not well-formed
    std::string message;
};

// Why one tile has no values; no swipe is decoded while the character stands on it.
enum class TileFault {
    NoEntryList,   // the file itself was refused
    NoEntry,       // fewer "pos" elements than tiles, or a tile number below 1
    MissingValue,  // the entry lacks one of "val1".."val4"
    NotAnInteger,  // a value is not a decimal integer that fits an int
};

struct TileError {
    TileFault fault = TileFault::NoEntry;
    int value = 0;  // 1..4 for the faults of one value, else 0

    bool operator==(const TileError&) const = default;
};

using TileLookup = std::variant<PosValues, TileError>;

class LevelLayout {
public:
    // Every "pos" element anywhere in the document, in document order, is the entry of the next tile.
    static std::variant<LevelLayout, LayoutError> parse(std::string_view text);

    explicit LevelLayout(std::vector<PosEntry> entries) : entries_(std::move(entries)) {}

    const std::vector<PosEntry>& entries() const { return entries_; }
    // Tile t is entry t - 1; each value is the file's number minus 1.
    TileLookup positions(int tile) const;

private:
    std::vector<PosEntry> entries_;
};

using ParsedLayout = std::variant<LevelLayout, LayoutError>;

// A manager parses its layout on the first lookup of the scene and keeps the outcome, good or bad; every
// later lookup goes through here.
TileLookup positions(const ParsedLayout& levels, int tile);

// What keeps a layout from describing a cube of edge n, as one line naming the first fault: the file was
// refused, it has not exactly one entry per top tile 1..n*n, or a value is missing, not a number or
// not a plane 1..3n. Empty when the layout fits. A layout that does not fit would lock the wrong planes.
std::optional<std::string> layoutProblem(const ParsedLayout& levels, int n);

}  // namespace mv
