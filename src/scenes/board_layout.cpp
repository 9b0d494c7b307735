/*
 * Fixed tables that place a cube's faces and turning planes. Planes are numbered in three groups
 * of n: the group selects the axis and the remainder the layer.
 */
#include "scenes/board_layout.h"

namespace mv {

FaceFrame faceFrame(Face face) {
    switch (face) {
        case Face::Top:
            return {{0, 1, 0}, {0, 0, -1}, {1, 0, 0}};
        case Face::Bottom:
            return {{0, -1, 0}, {0, 0, -1}, {1, 0, 0}};
        case Face::Left:
            return {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}};
        case Face::Front:
            return {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}};
        case Face::Back:
            return {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}};
        case Face::Right:
            return {{0, 0, -1}, {0, -1, 0}, {1, 0, 0}};
    }
    return {};
}

// Plane 3 on a cube of 3 is group 1, k 0, giving axis 0, index 2; plane 4 on a cube of 4 is also
// group 1, k 0, but gives index 0. Plane 2n always gives axis 1 and the highest index.
PlaneSlice planeSlice(int n, int plane) {
    const int group = plane / n;
    const int k = plane % n;
    // Level1's cube numbers its vertical groups the other way round, and so do its slices.
    const bool small = n == 3;
    switch (group) {
        case 0:
            return {2, small ? k : n - 1 - k};
        case 1:
            return {0, small ? n - 1 - k : k};
        default:
            return {1, n - 1 - k};
    }
}

Vec3 planeStartEuler(int n, int plane) {
    if (plane < n) return {0, 0, 0};
    if (plane < 2 * n) return {0, 270, 0};
    return {90, 0, 0};
}

}  // namespace mv
