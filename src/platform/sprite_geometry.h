// Flat, camera-facing geometry built on the CPU each frame: line bands, particle sprites, text quads and
// screen overlay quads. Triangles, three vertices each.
#pragma once

#include <vector>

#include "core/math.h"

namespace mv {

struct SpriteVertex {
    Vec3 position{0.0f};
    Vec2 uv{0.0f};
    Vec4 color{1.0f};
};

// Where the viewer stands, for turning flat things towards it.
struct Viewer {
    Vec3 eye{0.0f};
    Vec3 forward{0.0f, 0.0f, -1.0f};
    Vec3 right{1.0f, 0.0f, 0.0f};
    Vec3 up{0.0f, 1.0f, 0.0f};
    bool orthographic = false;
};

// A band `width` wide through the points, turned about each segment to face the viewer; corners are
// mitred so the band keeps its width through bends.
void appendLineBand(std::vector<SpriteVertex>& out, const std::vector<Vec3>& points, bool loop, float width,
                    Vec4 color, const Viewer& viewer);

// A square `size` across centred on `center`, parallel to the view plane.
void appendBillboard(std::vector<SpriteVertex>& out, Vec3 center, float size, Vec4 color,
                     const Viewer& viewer);

// A rectangle from `origin` spanning `along` and `across` (corners origin, +along, +along+across, +across),
// showing the texture part `uvRect` (u, v, width, height).
void appendQuad(std::vector<SpriteVertex>& out, Vec3 origin, Vec3 along, Vec3 across, Vec4 color,
                Vec4 uvRect = Vec4(0.0f, 0.0f, 1.0f, 1.0f));

// The unit quad mesh placed by `model`, corners and texture coordinates as the mesh has them, the texture
// moved by `uvOffset`.
void appendMeshQuad(std::vector<SpriteVertex>& out, const Mat4& model, Vec4 color, Vec2 uvOffset);

}  // namespace mv
