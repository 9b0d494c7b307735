// The hot-seat match "Hotseat": the 5 x 5 x 5 cube with its goal on top tile 23, white's figure `Player` on
// tile 5 and red's `AI` on tile 1, the orbit camera, the match manager with its canvas, and a walker on each
// figure.
#pragma once

#include <array>
#include <string_view>

#include "core/handle.h"
#include "scenes/character_figure.h"
#include "scenes/cube_board.h"

namespace mv {

class CubeRotation;
class HotseatManager;
class HotseatPlayerMovement;
class World;

inline constexpr std::string_view kHotseatLayoutFile = "levels/Hotseat.xml";

struct HotseatScene {
    BoardParts board;
    Handle<Object> goal;  // top tile 23, tagged "Objective"
    Handle<CubeRotation> orbit;
    Handle<HotseatManager> manager;
    std::array<CharacterParts, 2> figures;  // white's, red's
    std::array<Handle<HotseatPlayerMovement>, 2> walkers;
};

HotseatScene buildHotseatScene(World& world);

}  // namespace mv
