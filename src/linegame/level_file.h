// The line puzzle's level file: every "hint" element, anywhere in the document, is the next level; its
// direct "object" children are the solution entries (attribute "dot" the ordinal as exact text "1", "2", ...,
// inner text the segment number) and a "name" child names the level.
//
// A file that would leave any level unplayable is refused as a whole, with a message naming the file, the
// level and the fault: no level is played from a file that is only partly right.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mv {

// The game's one level file, inside the data directory.
inline constexpr std::string_view kLineLevelFile = "lines/levels.xml";

// One level as read: ordinal text (or "name") to inner text.
using HintForm = std::map<std::string, std::string, std::less<>>;

struct LevelFileError {
    std::string message;  // one line: "FILE: level K: what is wrong"
    int level = 0;        // the offending level, 0 for the file as a whole
};

// Every "hint" element in document order. Objects whose "dot" is not one of "1" .. "52" are passed over;
// a repeated ordinal or "name", or an object without "dot", refuses the file.
std::variant<std::vector<HintForm>, LevelFileError> readHintForms(std::string_view text,
                                                                  std::string_view file);

// The segments of `level` in ordinal order, one per entry `HintCount` gives it, no segment twice.
std::variant<std::vector<int>, LevelFileError> solutionOf(const std::vector<HintForm>& forms, int level,
                                                          std::string_view file);

// Reads the file and checks that all 39 levels are there and complete; then gives the solution of `level`.
std::variant<std::vector<int>, LevelFileError> readLevelSolution(std::string_view text, int level,
                                                                 std::string_view file);

// Reads the file and checks that all 39 levels are there and complete, or gives its first fault.
std::variant<std::vector<HintForm>, LevelFileError> readCheckedLevelFile(std::string_view text,
                                                                         std::string_view file);

}  // namespace mv
