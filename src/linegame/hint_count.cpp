/*
 * Looks up a level's entry count, and uses the same range test to replace an unplayable stored
 * level, such as 0 or 40, by 1.
 */
#include "linegame/hint_count.h"

namespace mv {

std::optional<int> hintCountOf(int level) {
    if (level < 1 || level > kLineLevelCount) return std::nullopt;
    return HintCount[static_cast<size_t>(level - 1)];
}

int playableLevel(int storedLevel) {
    return hintCountOf(storedLevel) ? storedLevel : 1;
}

}  // namespace mv
