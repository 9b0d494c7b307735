/*
 * Reads a layout file into one entry per "pos" element, keeps the values as text, and turns them
 * into plane indexes only when a tile is looked up. Parsing refuses the whole file for broken XML,
 * a repeated key or a nameless object, while a missing or non-numeric value fails only the tile
 * that has it. layoutProblem runs the same lookup over every tile of a cube and words the first
 * fault it meets.
 */
#include "game/level_layout.h"

#include <charconv>
#include <limits>

#include "core/xml.h"

namespace mv {
namespace {

// The position in this array is the slot in PosEntry::values; fault reports use that position plus
// 1.
constexpr std::array<std::string_view, 4> kValueKeys = {"val1", "val2", "val3", "val4"};

LayoutError entryError(LayoutFault fault, int entry, std::string_view what) {
    return {fault, entry, "pos " + std::to_string(entry) + ": " + std::string(what)};
}

// Stores text under a key of the entry; a second text for the same key spoils the whole file.
bool store(std::optional<std::string>& slot, std::string text) {
    // An empty text still fills the slot, so a second one counts as a duplicate even then.
    if (slot) return false;
    slot = std::move(text);
    return true;
}

// Elements and object names it does not know are skipped, and absent values stay empty for
// positions to report later.
std::variant<PosEntry, LayoutError> readEntry(const XmlElement& pos, int entry) {
    PosEntry result;
    for (const XmlElement& child : pos.children()) {
        const std::string tag = child.name();
        if (tag == "name") {
            if (!store(result.name, child.text()))
                return entryError(LayoutFault::DuplicateKey, entry, "\"name\" twice");
        } else if (tag == "object") {
            const std::optional<std::string> key = child.attribute("name");
            // Refused before the name is compared, so even an object that would have been ignored
            // needs a name.
            if (!key) return entryError(LayoutFault::ObjectWithoutName, entry, "\"object\" without \"name\"");
            for (std::size_t k = 0; k < kValueKeys.size(); ++k) {
                if (*key != kValueKeys[k]) continue;
                if (!store(result.values[k], child.text()))
                    return entryError(LayoutFault::DuplicateKey, entry, "\"" + *key + "\" twice");
            }
        }
    }
    return result;
}

// A value as the file has it, cut short so one bad value cannot flood the line that names it.
std::string quoted(std::string_view text) {
    // Counted in bytes; a text of exactly 24 is shown whole, without dots.
    constexpr std::size_t kShown = 24;
    std::string shown(text.substr(0, kShown));
    if (text.size() > kShown) shown += "...";
    return "\"" + shown + "\"";
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A decimal integer, optionally signed, with the whitespace a hand-written file puts around it.
std::optional<long long> parseInteger(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    // std::from_chars takes a minus sign but no plus, so one plus is dropped here. "+-5" keeps its
    // plus and is therefore refused.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Comparing stop with end refuses trailing characters, as in "12a" or "3.5"; a number too
    // large for long long arrives as an error.
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::variant<LevelLayout, LayoutError> LevelLayout::parse(std::string_view text) {
    auto parsed = XmlDocument::parse(text);
    if (auto* error = std::get_if<XmlError>(&parsed))
        return LayoutError{LayoutFault::NotWellFormed, 0, error->message};
    std::vector<PosEntry> entries;
    for (const XmlElement& pos : std::get<XmlDocument>(parsed).elementsByTagName("pos")) {
        // The entry is not yet appended, so size plus 1 is its number counting from 1.
        auto entry = readEntry(pos, static_cast<int>(entries.size()) + 1);
        if (auto* error = std::get_if<LayoutError>(&entry)) return std::move(*error);
        entries.push_back(std::get<PosEntry>(std::move(entry)));
    }
    return LevelLayout(std::move(entries));
}

TileLookup LevelLayout::positions(int tile) const {
    // The test for tiles below 1 comes first, so a negative number never reaches the unsigned
    // cast.
    if (tile < 1 || static_cast<std::size_t>(tile) > entries_.size()) return TileError{TileFault::NoEntry, 0};
    const PosEntry& entry = entries_[static_cast<std::size_t>(tile - 1)];
    std::array<int, 4> planes{};
    for (std::size_t k = 0; k < planes.size(); ++k) {
        const int number = static_cast<int>(k) + 1;
        if (!entry.values[k]) return TileError{TileFault::MissingValue, number};
        const std::optional<long long> value = parseInteger(*entry.values[k]);
        // The plane index, one below the file's number, must still fit an int.
        if (!value || *value - 1 < std::numeric_limits<int>::min() ||
            *value > std::numeric_limits<int>::max())
            return TileError{TileFault::NotAnInteger, number};
        // File number 5 becomes index 4. A file number of 0 passes as -1, because the cube's size
        // is not known here; layoutProblem checks the range.
        planes[k] = static_cast<int>(*value - 1);
    }
    return PosValues{planes[0], planes[1], planes[2], planes[3]};
}

TileLookup positions(const ParsedLayout& levels, int tile) {
    if (const auto* layout = std::get_if<LevelLayout>(&levels)) return layout->positions(tile);
    return TileError{TileFault::NoEntryList, 0};
}

std::optional<std::string> layoutProblem(const ParsedLayout& levels, int n) {
    const auto* layout = std::get_if<LevelLayout>(&levels);
    if (!layout) return std::get<LayoutError>(levels).message;
    // Widened before multiplying, so the product is not formed in int.
    const long long tiles = static_cast<long long>(n) * n;
    const std::size_t found = layout->entries().size();
    if (static_cast<long long>(found) != tiles)
        return std::to_string(tiles) + " tiles need as many \"pos\" entries, found " + std::to_string(found);
    const int planes = 3 * n;
    for (int t = 1; t <= n * n; ++t) {
        const std::string where = "pos " + std::to_string(t) + ": ";
        const TileLookup lookup = layout->positions(t);
        if (const auto* error = std::get_if<TileError>(&lookup)) {
            const std::string key = "\"val" + std::to_string(error->value) + "\"";
            if (error->fault == TileFault::MissingValue) return where + "no " + key;
            // Both accesses hold: the entry count was matched above, and with a missing value
            // already returned, the fault left is text that is present but not an integer.
            const std::string& text = *layout->entries()[static_cast<std::size_t>(t - 1)]
                                           .values[static_cast<std::size_t>(error->value - 1)];
            return where + key + " is not a plane number: " + quoted(text);
        }
        const PosValues& v = std::get<PosValues>(lookup);
        // Kept in key order, so that k + 1 names the right "val" in the message.
        const std::array<int, 4> indexes = {v.val1, v.val2, v.val3, v.val4};
        // For n = 3 the valid indexes are 0..8. Messages add the 1 back to match the file, so
        // index 9 is reported as plane 10, outside 1..9.
        for (std::size_t k = 0; k < indexes.size(); ++k)
            if (indexes[k] < 0 || indexes[k] >= planes)
                return where + "\"val" + std::to_string(k + 1) + "\" is plane " +
                       std::to_string(static_cast<long long>(indexes[k]) + 1) + ", outside 1.." +
                       std::to_string(planes);
    }
    return std::nullopt;
}

}  // namespace mv
