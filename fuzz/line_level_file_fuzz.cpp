// Any bytes as the line puzzle's level file: reading stays defined, a file the check refuses gives no level
// either, and a file that passes gives every level exactly its entry count of segments, each one of the
// grid's and none twice.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>
#include <vector>

#include "linegame/hint_count.h"
#include "linegame/level_file.h"
#include "linegame/line_grid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto checked = mv::readCheckedLevelFile(text, "levels.xml");
    const auto* forms = std::get_if<std::vector<mv::HintForm>>(&checked);
    if (!forms) {
        if (std::holds_alternative<std::vector<int>>(mv::readLevelSolution(text, 1, "levels.xml")))
            std::abort();
        return 0;
    }
    for (int level = 0; level <= mv::kLineLevelCount + 1; ++level) {
        const auto solution = mv::solutionOf(*forms, level, "levels.xml");
        const auto* segments = std::get_if<std::vector<int>>(&solution);
        if (level < 1 || level > mv::kLineLevelCount) continue;
        if (!segments || static_cast<int>(segments->size()) != *mv::hintCountOf(level)) std::abort();
        std::array<bool, mv::linegrid::kSegmentCount + 1> seen{};
        for (int s : *segments) {
            if (s < 1 || s > mv::linegrid::kSegmentCount || seen[static_cast<size_t>(s)]) std::abort();
            seen[static_cast<size_t>(s)] = true;
        }
    }
    return 0;
}
