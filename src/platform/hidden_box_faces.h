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
    bool orthographic = false;  // every ray runs along `ahead`
};

// One mask per box in `boxes` (the models of the opaque boxes one camera draws).
std::vector<BoxFaceMask> hiddenBoxFaces(const std::vector<Mat4>& boxes, const NearPlane& near);

// Whether each quad of `quads` (models of the quad mesh) lies over a face of one of `boxes`, parallel to it
// and centred on it just outside, seen through the box, such as the glass on the far side of a board: the
// box covers every pixel of it.
std::vector<bool> quadsBehindBoxes(const std::vector<Mat4>& boxes, const std::vector<Mat4>& quads,
                                   const NearPlane& near);

}  // namespace mv
