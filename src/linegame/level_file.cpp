#include "linegame/level_file.h"

#include <array>

#include "core/xml.h"
#include "linegame/decimal_text.h"
#include "linegame/hint_count.h"
#include "linegame/line_grid.h"

namespace mv {
namespace {

constexpr std::string_view kHint = "hint";
constexpr std::string_view kObject = "object";
constexpr std::string_view kName = "name";
constexpr std::string_view kDot = "dot";

// Level 0 leaves the level part out of the message, for faults that belong to the whole file; any
// other level is named in the text and also stored in the error.
LevelFileError fault(std::string_view file, int level, const std::string& what) {
    std::string message(file);
    message += ": ";
    if (level > 0) message += "level " + std::to_string(level) + ": ";
    message += what;
    return {std::move(message), level};
}

// Exactly "1" .. "52": no sign, no blank, no leading zero.
bool isOrdinalText(const std::string& text) {
    // Refusing a leading zero also rules out "0", so only the upper bound is left to test: "52"
    // passes, "53" and "07" do not. An empty text gets through this line but has no decimal value.
    if (text.size() > 2 || text.starts_with('0')) return false;
    const auto value = decimalValue(text);
    return value && *value <= kMaxHintCount;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A decimal segment number with blanks around it allowed; none for anything else or outside 1..106.
std::optional<int> segmentNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    // Length is judged after the blanks are gone. Leading zeros are allowed within three
    // characters, so " 007 " gives 7 while "0007" gives none.
    const auto value = text.size() > 3 ? std::nullopt : decimalValue(text);
    if (!value || *value < 1 || *value > linegrid::kSegmentCount) return std::nullopt;
    return value;
}

// Long texts are cut, so the message stays one readable line.
std::string quoted(std::string_view text) {
    constexpr size_t kShown = 16;
    if (text.size() <= kShown) return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, kShown)) + "...\"";
}

}  // namespace

std::variant<std::vector<HintForm>, LevelFileError> readHintForms(std::string_view text,
                                                                  std::string_view file) {
    auto parsed = XmlDocument::parse(text);
    if (const auto* error = std::get_if<XmlError>(&parsed)) return fault(file, 0, error->message);
    const auto& document = std::get<XmlDocument>(parsed);
    std::vector<HintForm> forms;
    for (const XmlElement& hint : document.elementsByTagName(kHint)) {
        // The form is stored after its children are read, so the count so far plus one is the
        // level being read, also in the error messages.
        const int level = static_cast<int>(forms.size()) + 1;
        HintForm form;
        for (const XmlElement& child : hint.children()) {
            const std::string name = child.name();
            if (name == kName) {
                // The name shares the map with the ordinals and cannot clash with them, as ordinal
                // keys are digits only. emplace keeps the first entry and reports a second through
                // its false result.
                if (!form.emplace(std::string(kName), child.text()).second)
                    return fault(file, level, "more than one \"name\"");
            } else if (name == kObject) {
                const auto dot = child.attribute(kDot);
                if (!dot) return fault(file, level, "an \"object\" without \"dot\"");
                // Passed over before the duplicate test, so two objects with dot "53" or "01" do
                // not refuse the file, while two with "1" do.
                if (!isOrdinalText(*dot)) continue;
                if (!form.emplace(*dot, child.text()).second)
                    return fault(file, level, "ordinal " + *dot + " appears more than once");
            }
        }
        forms.push_back(std::move(form));
    }
    return forms;
}

std::variant<std::vector<int>, LevelFileError> solutionOf(const std::vector<HintForm>& forms, int level,
                                                          std::string_view file) {
    const auto count = hintCountOf(level);
    if (!count) return fault(file, 0, "there is no level " + std::to_string(level));
    if (static_cast<size_t>(level) > forms.size())
        return fault(file, level, "missing: the file has " + std::to_string(forms.size()) + " levels");
    const HintForm& form = forms[static_cast<size_t>(level - 1)];
    std::vector<int> segments;
    segments.reserve(static_cast<size_t>(*count));
    // A segment named twice is one line of the figure standing for two of the level's entries: the figure
    // shown is not the level's.
    std::array<int, linegrid::kSegmentCount + 1> ordinalOf{};
    for (int k = 1; k <= *count; ++k) {
        const auto entry = form.find(std::to_string(k));
        if (entry == form.end())
            return fault(file, level,
                         "ordinal " + std::to_string(k) + " is missing (it needs 1 to " +
                             std::to_string(*count) + ")");
        const auto segment = segmentNumber(entry->second);
        if (!segment)
            return fault(file, level,
                         "ordinal " + std::to_string(k) + " holds " + quoted(entry->second) +
                             ", not a segment number from 1 to 106");
        int& first = ordinalOf[static_cast<size_t>(*segment)];
        if (first > 0)
            return fault(file, level,
                         "ordinal " + std::to_string(k) + " repeats segment " + std::to_string(*segment) +
                             " of ordinal " + std::to_string(first));
        first = k;
        segments.push_back(*segment);
    }
    return segments;
}

std::variant<std::vector<HintForm>, LevelFileError> readCheckedLevelFile(std::string_view text,
                                                                         std::string_view file) {
    auto read = readHintForms(text, file);
    // Parsing and checking return the same variant type, so an error can be passed on as it is.
    if (std::holds_alternative<LevelFileError>(read)) return read;
    const auto& forms = std::get<std::vector<HintForm>>(read);
    // A file with more levels than needed is accepted, and the extra ones are not checked for
    // completeness.
    if (forms.size() < static_cast<size_t>(kLineLevelCount))
        return fault(file, 0,
                     "it has " + std::to_string(forms.size()) + " \"hint\" levels, the game needs " +
                         std::to_string(kLineLevelCount));
    // Each level is solved just to find a fault; the segments are discarded, and the lowest faulty
    // level is the one reported.
    for (int level = 1; level <= kLineLevelCount; ++level) {
        auto solution = solutionOf(forms, level, file);
        if (auto* error = std::get_if<LevelFileError>(&solution)) return std::move(*error);
    }
    return read;
}

std::variant<std::vector<int>, LevelFileError> readLevelSolution(std::string_view text, int level,
                                                                 std::string_view file) {
    // The whole file is checked although one level is wanted, so a missing ordinal in level 30
    // also stops level 1 from being played.
    auto read = readCheckedLevelFile(text, file);
    if (auto* error = std::get_if<LevelFileError>(&read)) return std::move(*error);
    // Can still fail after the check, when the level asked for is outside 1 to 39.
    return solutionOf(std::get<std::vector<HintForm>>(read), level, file);
}

}  // namespace mv
