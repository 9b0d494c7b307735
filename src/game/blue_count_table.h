// The surface groups of each single-player cube scene and how many blue cubes a level draws from each.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace mv {

// The surface cubes that carry one tag when a level starts, numbered in the order the tag search gives.
struct CubeGroup {
    std::string_view tag;
    int memberCount = 0;    // members the scene must hold; the manager touches members 0..memberCount-1
    int drawableCount = 0;  // a draw picks among members 0..drawableCount-1; 0 when never drawn from
    std::span<const int> blueCounts;  // per level of the scene; empty when never drawn from
};

struct BlueCountTable {
    static std::span<const BlueCountTable> singlePlayer();          // "Level1" .. "Level4" in series order
    static const BlueCountTable* forScene(std::string_view scene);  // null for any other scene
    // The split-screen race's: both boards hold these groups, member k of one at the place of member k of
    // the other, so one draw serves both.
    static const BlueCountTable& race();
    // The hot-seat match's 5 x 5 x 5 cube: 98 surface cubes in four groups; a match draws by its first level.
    static const BlueCountTable& hotSeat();
    // The two-player series' levels 7 to 12 on the 4 x 4 x 4 cube: the groups of "Level2", its own counts.
    static const BlueCountTable& series();

    std::string_view scene;
    int firstLevel = 0;  // the "Levels" value of the scene's first level
    int levelCount = 0;
    std::span<const CubeGroup> groups;  // in the order the manager searches them

    // The blue cubes drawn from the group with this tag on level "Levels" (0 for a group never drawn
    // from); none for a tag the scene does not search or a level outside the scene.
    std::optional<int> blueCount(std::string_view tag, int levels) const;
    // Blue cubes of the level over all groups; none outside the scene.
    std::optional<int> totalBlueCount(int levels) const;
};

}  // namespace mv
