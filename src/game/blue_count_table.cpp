#include "game/blue_count_table.h"

#include <array>

namespace mv {
namespace {

// Columns are the scene's levels in order.
constexpr std::array<int, 7> kLevel1Corner = {3, 2, 2, 1, 0, 0, 0};
constexpr std::array<int, 7> kLevel1Center = {2, 2, 2, 2, 1, 1, 0};
constexpr std::array<int, 7> kLevel1Edge = {2, 2, 1, 1, 1, 1, 1};

// Column 0 is level 8 here, since the scene's levels start there. No count may exceed the group's
// drawableCount, or a draw would run out of members.
constexpr std::array<int, 9> kLevel2Corner = {4, 3, 2, 2, 1, 0, 0, 0, 0};
constexpr std::array<int, 9> kLevel2Center = {4, 3, 2, 1, 2, 3, 3, 2, 1};
constexpr std::array<int, 9> kLevel2Edge = {4, 4, 2, 2, 2, 2, 2, 2, 2};

constexpr std::array<int, 9> kLevel3Corner = {6, 5, 3, 2, 1, 0, 0, 0, 0};
constexpr std::array<int, 9> kLevel3Center = {1, 1, 1, 1, 1, 1, 2, 2, 2};
constexpr std::array<int, 9> kLevel3Edge = {3, 3, 2, 3, 2, 2, 1, 1, 1};
constexpr std::array<int, 9> kLevel3Inner = {2, 2, 2, 2, 2, 2, 3, 3, 3};
constexpr std::array<int, 9> kLevel3Rest = {1, 1, 1, 1, 0, 0, 0, 0, 0};

constexpr std::array<int, 9> kLevel4Corner = {5, 4, 3, 2, 0, 0, 0, 0, 0};
constexpr std::array<int, 9> kLevel4Center = {4, 3, 4, 2, 1, 0, 1, 1, 1};
constexpr std::array<int, 9> kLevel4Edge = {3, 3, 3, 3, 3, 3, 2, 2, 2};
constexpr std::array<int, 9> kLevel4Inner = {2, 3, 2, 2, 1, 1, 2, 2, 1};
constexpr std::array<int, 9> kLevel4Center2 = {1, 2, 2, 1, 0, 0, 2, 1, 2};
constexpr std::array<int, 9> kLevel4Edge2 = {2, 2, 1, 1, 1, 1, 1, 1, 1};
constexpr std::array<int, 9> kLevel4Inner2 = {2, 1, 1, 1, 1, 0, 1, 1, 1};

// The tags are scene data and need not follow the geometry ("Level1" holds seven "Corner" cubes).
constexpr std::array<CubeGroup, 4> kLevel1Groups = {{
    {"Corner", 7, 4, kLevel1Corner},
    {"Center", 5, 5, kLevel1Center},
    {"Edge", 12, 12, kLevel1Edge},
    {"Rest", 2, 0, {}},
}};

// Member counts add up to the surface of the scene's cube: 7 + 20 + 24 + 5 = 56 = 4^3 - 2^3. A
// cube that changes its tag changes two counts.
constexpr std::array<CubeGroup, 4> kLevel2Groups = {{
    {"Corner", 7, 7, kLevel2Corner},
    {"Center", 20, 20, kLevel2Center},
    {"Edge", 24, 24, kLevel2Edge},
    {"Rest", 5, 0, {}},
}};

// Unlike in the other scenes, "Rest" is drawn from here, though only from its first five members.
constexpr std::array<CubeGroup, 6> kLevel3Groups = {{
    {"Corner", 8, 8, kLevel3Corner},
    {"Center", 12, 12, kLevel3Center},
    {"Edge", 24, 24, kLevel3Edge},
    {"Inner", 40, 40, kLevel3Inner},
    {"Rest", 9, 5, kLevel3Rest},
    {"Center2", 5, 0, {}},
}};

constexpr std::array<CubeGroup, 8> kLevel4Groups = {{
    {"Corner", 7, 7, kLevel4Corner},
    {"Center", 10, 10, kLevel4Center},
    {"Edge", 24, 24, kLevel4Edge},
    {"Inner", 30, 30, kLevel4Inner},
    {"Center2", 10, 10, kLevel4Center2},
    {"Edge2", 24, 24, kLevel4Edge2},
    {"Inner2", 30, 30, kLevel4Inner2},
    {"Rest", 17, 0, {}},
}};

// The split-screen race: both boards draw the same members of these groups; the race plays row 1.
constexpr std::array<int, 6> kRaceCorner = {3, 2, 2, 1, 1, 0};
constexpr std::array<int, 6> kRaceCenter = {2, 2, 2, 2, 1, 0};
constexpr std::array<int, 6> kRaceEdge = {2, 2, 1, 1, 1, 1};

constexpr std::array<CubeGroup, 4> kRaceGroups = {{
    {"Corner", 4, 4, kRaceCorner},
    {"Center", 5, 5, kRaceCenter},
    {"Edge", 12, 12, kRaceEdge},
    {"Rest", 5, 0, {}},
}};

constexpr BlueCountTable kRace{"Multiplayer", 1, 6, kRaceGroups};

// The hot-seat match: its loader writes "Levels" 11, and every match draws by that first entry.
constexpr std::array<int, 5> kHotseatCorner = {6, 6, 3, 2, 2};
constexpr std::array<int, 5> kHotseatCenter = {3, 3, 2, 2, 2};
constexpr std::array<int, 5> kHotseatEdge = {4, 3, 3, 2, 1};

constexpr std::array<CubeGroup, 4> kHotseatGroups = {{
    {"Corner", 8, 8, kHotseatCorner},
    {"Center", 45, 45, kHotseatCenter},
    {"Edge", 36, 36, kHotseatEdge},
    {"Rest", 9, 0, {}},
}};

constexpr BlueCountTable kHotseat{"Hotseat", 11, 5, kHotseatGroups};

// The two-player series on the 4 x 4 x 4 cube, levels 7 to 12.
constexpr std::array<int, 6> kSeriesCorner = {4, 3, 2, 2, 1, 0};
constexpr std::array<int, 6> kSeriesCenter = {4, 3, 2, 1, 2, 2};
constexpr std::array<int, 6> kSeriesEdge = {4, 4, 2, 2, 2, 2};

constexpr std::array<CubeGroup, 4> kSeriesGroups = {{
    {"Corner", 7, 7, kSeriesCorner},
    {"Center", 20, 20, kSeriesCenter},
    {"Edge", 24, 24, kSeriesEdge},
    {"Rest", 5, 0, {}},
}};

constexpr BlueCountTable kSeries{"Level2", 7, 6, kSeriesGroups};

// Each firstLevel is the previous one plus its levelCount (8 + 9 = 17). levelCount must match the
// length of the scene's arrays, because blueCount checks the row against it alone.
constexpr std::array<BlueCountTable, 4> kTables = {{
    {"Level1", 1, 7, kLevel1Groups},
    {"Level2", 8, 9, kLevel2Groups},
    {"Level3", 17, 9, kLevel3Groups},
    {"Level4", 26, 9, kLevel4Groups},
}};

}  // namespace

std::span<const BlueCountTable> BlueCountTable::singlePlayer() {
    return kTables;
}

const BlueCountTable& BlueCountTable::race() {
    return kRace;
}

const BlueCountTable& BlueCountTable::hotSeat() {
    return kHotseat;
}

const BlueCountTable& BlueCountTable::series() {
    return kSeries;
}

const BlueCountTable* BlueCountTable::forScene(std::string_view scene) {
    for (const BlueCountTable& table : kTables)
        if (table.scene == scene) return &table;
    return nullptr;
}

// Level 10 in "Level2" gives row 10 - 8 = 2, so "Edge" yields 2.
std::optional<int> BlueCountTable::blueCount(std::string_view tag, int levels) const {
    const int row = levels - firstLevel;
    if (row < 0 || row >= levelCount) return std::nullopt;
    for (const CubeGroup& group : groups) {
        if (group.tag != tag) continue;
        // An empty span has no element to index, so this test must come before the lookup.
        if (group.blueCounts.empty()) return 0;
        return group.blueCounts[static_cast<std::size_t>(row)];
    }
    return std::nullopt;
}

// Level 8 gives 4 + 4 + 4 + 0 = 12. The lookup goes by tag and stops at the first match, so tags
// must be unique within a scene.
std::optional<int> BlueCountTable::totalBlueCount(int levels) const {
    int total = 0;
    for (const CubeGroup& group : groups) {
        const std::optional<int> count = blueCount(group.tag, levels);
        if (!count) return std::nullopt;
        total += *count;
    }
    return total;
}

}  // namespace mv
