// The built-in meshes: outward winding (back faces are culled), unit normals and documented sizes.
#include "platform/mesh_geometry.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

// Each mesh is checked in two passes: the vertices for normals and size, then the triangles for
// winding. SCOPED_TRACE adds the mesh kind to any failure, since all four cases share the same
// assertions.
TEST(MeshGeometry, TrianglesFaceOutwardAndMeshesHaveTheirDocumentedSize) {
    struct Case {
        MeshKind kind;
        Vec3 halfSize;
    };
    const Case cases[] = {
        {MeshKind::box, {0.5f, 0.5f, 0.5f}},
        {MeshKind::quad, {0.5f, 0.5f, 0.0f}},
        {MeshKind::sphere, {0.5f, 0.5f, 0.5f}},
        {MeshKind::capsule, {0.5f, 1.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const MeshData mesh = buildMesh(c.kind);
        ASSERT_FALSE(mesh.indices.empty());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        // The bounds start inside out, so the first vertex replaces both ends.
        Vec3 lo(1e9f), hi(-1e9f);
        for (const MeshVertex& v : mesh.vertices) {
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(hi[axis], c.halfSize[axis], 1e-4f);
            EXPECT_NEAR(lo[axis], -c.halfSize[axis], 1e-4f);
        }
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            // The at() calls throw on an index past the last vertex, so a bad index fails the test
            // and is never read.
            const MeshVertex& a = mesh.vertices.at(mesh.indices[i]);
            const MeshVertex& b = mesh.vertices.at(mesh.indices[i + 1]);
            const MeshVertex& d = mesh.vertices.at(mesh.indices[i + 2]);
            // With a=(0,0,0), b=(1,0,0) and d=(0,1,0) the product is (0,0,1): it points at the
            // side from which the corners run counter-clockwise, and its length is twice the area.
            const Vec3 face = glm::cross(b.position - a.position, d.position - a.position);
            ASSERT_GT(glm::length(face), 1e-7f) << "triangle " << i / 3 << " has no area";
            // Summing the three normals judges a triangle on a curved surface by all its corners,
            // not by one.
            EXPECT_GT(glm::dot(face, a.normal + b.normal + d.normal), 0.0f) << "triangle " << i / 3;
        }
    }
}

TEST(MeshGeometry, ClosedMeshesHaveNoHoles) {
    // In a closed surface every edge is shared by exactly two triangles, once in each direction.
    for (MeshKind kind : {MeshKind::sphere, MeshKind::capsule}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const MeshData mesh = buildMesh(kind);
        // Vertices are matched by position, rounded to 1/10000, and not by index. Two vertices at
        // one place, split for different normals or texture coordinates, therefore count as one
        // point.
        const auto key = [&](std::uint32_t i) {
            const Vec3 p = glm::round(mesh.vertices[i].position * 1e4f);
            return std::tuple{p.x, p.y, p.z};
        };
        std::map<std::pair<std::tuple<float, float, float>, std::tuple<float, float, float>>, int> edges;
        for (size_t t = 0; t < mesh.indices.size(); t += 3)
            for (int e = 0; e < 3; ++e)
                ++edges[{key(mesh.indices[t + e]), key(mesh.indices[t + (e + 1) % 3])}];
        for (const auto& [edge, count] : edges) {
            EXPECT_EQ(count, 1);
            const auto back = edges.find({edge.second, edge.first});
            EXPECT_TRUE(back != edges.end() && back->second == 1);
        }
    }
}

// The vertex shader leaves out a box's hidden faces by corner index: four corners a face, in BoxFace order.
TEST(MeshGeometry, BoxCornersComeFourAFaceInBoxFaceOrder) {
    const MeshData box = buildMesh(MeshKind::box);
    ASSERT_EQ(box.vertices.size(), 4u * kBoxFaceCount);
    for (int f = 0; f < kBoxFaceCount; ++f)
        for (int corner = 0; corner < 4; ++corner) {
            const MeshVertex& v = box.vertices[static_cast<size_t>(f * 4 + corner)];
            EXPECT_EQ(v.normal, boxFace(f).normal) << f;
            EXPECT_FLOAT_EQ(glm::dot(v.position, boxFace(f).normal), 0.5f) << f;
        }
}

TEST(MeshGeometry, EveryBoxFaceShowsTheWholeTextureUpright) {
    const MeshData box = buildMesh(MeshKind::box);
    // The 24 vertices are four for each of six faces. The assertion stops the test before the
    // indexing below could run past the end.
    ASSERT_EQ(box.vertices.size(), 24u);
    for (size_t f = 0; f < 6; ++f) {
        const MeshVertex* v = &box.vertices[f * 4];
        // v grows upwards on the side faces, so pictures on them are not upside down.
        if (std::abs(v[0].normal.y) < 0.5f) {
            EXPECT_GT(v[3].position.y, v[0].position.y) << f;
        }
        // The first and third vertices of a face are opposite corners, so together they pin the
        // full 0 to 1 range.
        EXPECT_EQ(v[0].uv, Vec2(0, 0));
        EXPECT_EQ(v[2].uv, Vec2(1, 1));
    }
}

}  // namespace
}  // namespace mv
