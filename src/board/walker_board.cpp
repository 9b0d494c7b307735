#include "board/walker_board.h"

#include "board/tile_number.h"
#include "board/walk_script.h"
#include "core/object.h"

namespace mv {

std::optional<int> tileNumberOf(const Object& tile) {
    return tileNumber(tile.name());
}

bool sensorSeesWalkable(const Object& tile) {
    const WalkScript* sensor = tile.getComponent<WalkScript>();
    return sensor && sensor->isActive;
}

}  // namespace mv
