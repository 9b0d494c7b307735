// What the cube levels, the race and the guided level share in the world: their sky, tile glass and gem
// colours, the gem's cut stone, the level gem and the level music.
#pragma once

#include <string>

#include "core/math.h"
#include "game/play_kind.h"

namespace mv {

class AudioSource;
class Object;
class Transform;
class World;

extern const Vec4 kLevelSky;
// Tiles let the cube beneath show through, so a blue cube reads as a blue tile.
extern const Vec4 kTileGlass;
extern const Vec4 kGemColor;

// The gem's stone under `gem`, its centre `height` over the gem's origin.
Object& makeGemStone(World& world, Transform& gem, float height);

// The gem a level manager places 2 units over a top tile, with its pickup; a single player's also shows the
// player's gem count over it (a race's two players each have their own, on the HUD).
Object& makeLevelGem(World& world, PlayKind kind = PlayKind::single);

// A burst of sparks where a figure stands as its level starts, hidden until a manager shows it.
Object& makeSpawnEffect(World& world, std::string name, Transform& parent, Vec3 at, Vec4 colour);

// "GameMusic", looping, muted while the player has switched sound off.
AudioSource& makeLevelMusic(World& world);

}  // namespace mv
