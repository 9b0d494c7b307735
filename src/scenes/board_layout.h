// Where the tiles and planes of a cube board of edge n lie. The swipe rule fixes, for every face, which plane
// a row or column turns and which way; in our right-handed world the one arrangement that honours it puts
// plane 2N, the layer the rule refuses outside colour mode, next to the top face, numbers the side faces'
// rows upwards, and runs the second vertical group against the first. A drag then turns the slice under
// the finger, and the cubes under the finger follow it.
#pragma once

#include "board/swipe_plane_map.h"
#include "core/math.h"

namespace mv {

// Unit directions of one face: outward normal, towards higher columns, towards higher rows.
struct FaceFrame {
    Vec3 normal;
    Vec3 alongRow;
    Vec3 alongColumn;
};

FaceFrame faceFrame(Face face);

// The slice a plane covers: the lattice axis it turns about (0 x, 1 y, 2 z) and its index along that axis.
struct PlaneSlice {
    int axis = 0;
    int index = 0;
};

PlaneSlice planeSlice(int n, int plane);

// The Euler orientation every plane starts from; the rotators' axis table for an angle of 0.
Vec3 planeStartEuler(int n, int plane);

}  // namespace mv
