// Faces of boxes pressed against an equal face of another opaque box, such as the faces between the small
// cubes of a board: from any eye outside the two boxes the boxes themselves cover them, so they need not be
// drawn. A box turned even slightly off its neighbour (a plane in mid-turn) shows them again.
#pragma once

#include <cstdint>
#include <vector>

#include "core/math.h"

namespace mv {

// Bit f stands for face f of the box mesh, in buildMesh's order.
using BoxFaceMask = std::uint8_t;

// What a camera sees from: a box its near plane cuts shows its inside, so it takes no part.
struct NearPlane {
    Vec3 eye{0.0f};
    Vec3 ahead{0.0f, 0.0f, -1.0f};  // unit length
    float distance = 0.0f;
};

// One mask per box in `boxes` (the models of the opaque boxes one camera draws).
std::vector<BoxFaceMask> hiddenBoxFaces(const std::vector<Mat4>& boxes, const NearPlane& near);

}  // namespace mv
