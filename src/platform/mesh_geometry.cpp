#include "platform/mesh_geometry.h"

#include <cmath>

namespace mv {
namespace {

constexpr BoxFace kBoxFaces[kBoxFaceCount] = {
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
};

void addFace(MeshData& mesh, const BoxFace& f, float offset) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (Vec2 c : kCorners)
        mesh.vertices.push_back({f.normal * offset + (c.x - 0.5f) * f.u + (c.y - 0.5f) * f.v, f.normal, c});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
}

// Rows of a round mesh from top to bottom: the polar angle and how far the row is lifted. A capsule repeats
// the equator, once lifted and once lowered, and the band between the two is its straight side.
struct Row {
    float theta;
    float lift;
};

MeshData roundMesh(const std::vector<Row>& rows, int segments, float radius) {
    MeshData mesh;
    const float top = rows.front().lift + radius, bottom = rows.back().lift - radius;
    for (const Row& row : rows)
        for (int j = 0; j <= segments; ++j) {
            const float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
            const Vec3 n(std::sin(row.theta) * std::cos(phi), std::cos(row.theta),
                         std::sin(row.theta) * std::sin(phi));
            const Vec3 p = n * radius + Vec3(0, row.lift, 0);
            mesh.vertices.push_back(
                {p,
                 n,
                 {static_cast<float>(j) / static_cast<float>(segments), (p.y - bottom) / (top - bottom)}});
        }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t i = 0; i + 1 < rows.size(); ++i)
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j) {
            const std::uint32_t a = i * stride + j, b = a + 1, c = a + stride, d = c + 1;
            // At the poles one of the two triangles has no area; it is left out.
            if (i > 0) mesh.indices.insert(mesh.indices.end(), {a, b, c});
            if (i + 2 < rows.size()) mesh.indices.insert(mesh.indices.end(), {b, d, c});
        }
    return mesh;
}

constexpr int kSegments = 24;
constexpr int kRings = 16;  // even, so a capsule splits at the equator

std::vector<Row> sphereRows(float upperLift, float lowerLift) {
    std::vector<Row> rows;
    for (int i = 0; i <= kRings; ++i) {
        const float theta = kPi * static_cast<float>(i) / static_cast<float>(kRings);
        if (i == kRings / 2 && upperLift != lowerLift) rows.push_back({theta, upperLift});
        rows.push_back({theta, i < kRings / 2 ? upperLift : lowerLift});
    }
    return rows;
}

}  // namespace

const BoxFace& boxFace(int face) {
    return kBoxFaces[face];
}

MeshData buildMesh(MeshKind kind) {
    MeshData mesh;
    switch (kind) {
        case MeshKind::box:
            for (const BoxFace& f : kBoxFaces) addFace(mesh, f, 0.5f);
            return mesh;
        case MeshKind::quad:
            addFace(mesh, kBoxFaces[4], 0.0f);
            return mesh;
        case MeshKind::sphere:
            return roundMesh(sphereRows(0.0f, 0.0f), kSegments, 0.5f);
        case MeshKind::capsule:
            return roundMesh(sphereRows(0.5f, -0.5f), kSegments, 0.5f);
    }
    return mesh;
}

}  // namespace mv
