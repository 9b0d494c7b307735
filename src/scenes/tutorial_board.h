// What both tutorials build on their 3 x 3 x 3 board: its top tiles, the glass that keeps the face's look
// while the script switches tiles off, and the gem their script lays on a tile.
#pragma once

#include <memory>

namespace mv {

class Material;
class Object;
class Transform;
class TutorialGemCollision;
class World;
struct BoardParts;

Transform& topTile(const BoardParts& board, int tile);

// A pane over every top tile but the goal, in the tile's place.
void topFaceGlass(World& world, const BoardParts& board, int goalTile,
                  const std::shared_ptr<Material>& glass);

struct TutorialGem {
    Object& gem;
    TutorialGemCollision& pickup;
};

// Its pickup sits on a child, so that its removal takes the whole gem, and its reach meets the character's
// feet below the tile's face, so presses on the tile still meet the tile, and it is no cube to the sensors.
TutorialGem makeTutorialGem(World& world, const BoardParts& board, int tile);

}  // namespace mv
