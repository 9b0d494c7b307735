// Arranging and tapping a cube board's top face in a headless world: which tiles have a blue cube under
// them, and taps where a camera sees a tile.
#pragma once

#include <initializer_list>

#include "core/camera.h"
#include "core/object.h"
#include "core/world.h"
#include "game/layers.h"
#include "platform/headless.h"
#include "scenes/cube_board.h"

namespace mv::test {

inline Object& topTile(const BoardParts& board, int t) {
    return *board.face(Face::Top).at(static_cast<size_t>(t - 1));
}

// The small cube whose centre lies right under a top tile, by geometry.
inline Object* cubeUnder(const BoardParts& board, const Object& tile) {
    const Vec3 below = tile.transform().position() - Vec3(0, 0.5f, 0);
    for (const auto& c : board.cubes)
        if (c && distance(c->transform().position(), below) < 0.25f) return c.get();
    return nullptr;
}

// Exactly the given top tiles have a blue cube under them; the tile sensors see it only frames later.
inline void paintTop(const BoardParts& board, std::initializer_list<int> blue) {
    for (int t = 1; t <= board.n * board.n; ++t) {
        Object* cube = cubeUnder(board, topTile(board, t));
        if (!cube) continue;
        bool isBlue = false;
        for (int b : blue) isBlue = isBlue || b == t;
        cube->setLayer(isBlue ? layers::WalkableCubeLayer : layers::DefaultLayer);
    }
}

inline Vec2 screenOf(const Camera& camera, const Object& o) {
    const Vec3 s = camera.worldToScreenPoint(o.transform().position());
    return {s.x, s.y};
}

// A press and its release a frame later.
inline void tapAt(World& world, Vec2 at) {
    world.input().pressPointer(at);
    runFrames(world, 1);
    world.input().releasePointer();
    runFrames(world, 1);
}

}  // namespace mv::test
