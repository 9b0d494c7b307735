// The tutorial's pointers in the world: an arrow that bobs over the tile to tap, an arrow laid along the
// tiles of a swipe with a fingertip running down it, the bulb the character holds up, and the glow its figure
// fades in over. Each pointer carries the hints' "TutorialAnim" (its motion, the default) and
// "TutorialAnimRev" (it shrinks away).
#pragma once

#include <string>

#include "core/math.h"

namespace mv {

class Object;
class Transform;
class World;
struct BoardParts;

// Hands and the bulb turn towards a camera of this orientation, which stays put while they are shown.
struct PointerView {
    Quat facing = identityQuat();
};

// Over top tile `tile` (1..9) of the board; hidden until the tutorial shows it.
Object& tapPointer(World& world, const BoardParts& board, const PointerView& view, int tile,
                   std::string name);

// Along the top tiles from `from` to `to`; hidden until the tutorial shows it.
Object& swipePointer(World& world, const BoardParts& board, const PointerView& view, int from, int to,
                     std::string name);

// The bulb over the character's head, hidden: child 0 the glass, 1 the cap, 2 the part that takes taps
// (tagged "Bulb"), 3 the pointer shown the first time.
Object& buildBulb(World& world, Transform& character, const PointerView& view);

// A soft glow on the tile the character fades in on.
Object& arrivalGlow(World& world, const BoardParts& board, int tile);

}  // namespace mv
