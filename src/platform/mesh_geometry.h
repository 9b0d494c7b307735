// Vertices of the built-in meshes, ready to upload: triangles wind counter-clockwise seen from outside.
#pragma once

#include <cstdint>
#include <vector>

#include "core/math.h"
#include "core/mesh_renderer.h"

namespace mv {

struct MeshVertex {
    Vec3 position{0.0f};
    Vec3 normal{0.0f};
    Vec2 uv{0.0f};
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
};

MeshData buildMesh(MeshKind kind);

// The box is six faces of four corners each, in this order: +x, -x, +y, -y, +z, -z (the vertex shader
// finds a corner's face by its index).
struct BoxFace {
    Vec3 normal, u, v;  // u x v = normal, so the face winds outward
};
inline constexpr int kBoxFaceCount = 6;
const BoxFace& boxFace(int face);

// The quad is the only open mesh: it is drawn from both sides, the closed ones from outside only.
inline bool isClosedMesh(MeshKind kind) {
    return kind != MeshKind::quad;
}

}  // namespace mv
