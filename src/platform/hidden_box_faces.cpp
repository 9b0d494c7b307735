#include "platform/hidden_box_faces.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/mesh_geometry.h"

namespace mv {
namespace {

// Face centres that round alike to this grid are compared; equal faces of a board land on it exactly.
constexpr float kCellsPerUnit = 64.0f;
constexpr float kFarthest = 1e6f;  // beyond this the grid's whole numbers would overflow

struct Face {
    std::int64_t x, y, z;  // the centre on the grid
    int box;
    int face;
    auto key() const { return std::tie(x, y, z); }
};

struct FaceShape {
    Vec3 center, along, across;
};

FaceShape shapeOf(const Mat4& model, int face) {
    const BoxFace& f = boxFace(face);
    return {Vec3(model * Vec4(f.normal * 0.5f, 1.0f)), Vec3(model * Vec4(f.u, 0.0f)),
            Vec3(model * Vec4(f.v, 0.0f))};
}

bool sameEdge(Vec3 a, Vec3 b, float tolerance) {
    return glm::length(a - b) <= tolerance || glm::length(a + b) <= tolerance;
}

// The two faces are one rectangle, and the boxes lie on either side of it.
bool pressedTogether(const Mat4& a, int fa, const Mat4& b, int fb) {
    const FaceShape p = shapeOf(a, fa), q = shapeOf(b, fb);
    const float tolerance = 1e-4f * (glm::length(p.along) + glm::length(p.across));
    if (glm::length(p.center - q.center) > tolerance) return false;
    const bool sameSides =
        (sameEdge(p.along, q.along, tolerance) && sameEdge(p.across, q.across, tolerance)) ||
        (sameEdge(p.along, q.across, tolerance) && sameEdge(p.across, q.along, tolerance));
    if (!sameSides) return false;
    const Vec3 normal = glm::cross(p.along, p.across);
    return glm::dot(Vec3(a[3]) - p.center, normal) * glm::dot(Vec3(b[3]) - p.center, normal) < 0.0f;
}

bool pastNearPlane(const Mat4& box, const NearPlane& near) {
    const float centre = glm::dot(Vec3(box[3]) - near.eye, near.ahead);
    const float reach =
        0.5f * (std::abs(glm::dot(Vec3(box[0]), near.ahead)) + std::abs(glm::dot(Vec3(box[1]), near.ahead)) +
                std::abs(glm::dot(Vec3(box[2]), near.ahead)));
    return centre - reach > near.distance;
}

}  // namespace

std::vector<BoxFaceMask> hiddenBoxFaces(const std::vector<Mat4>& boxes, const NearPlane& near) {
    std::vector<BoxFaceMask> hidden(boxes.size(), 0);
    std::vector<Face> faces;
    for (size_t b = 0; b < boxes.size(); ++b) {
        if (!pastNearPlane(boxes[b], near)) continue;
        for (int f = 0; f < kBoxFaceCount; ++f) {
            const Vec3 c = shapeOf(boxes[b], f).center * kCellsPerUnit;
            if (!(glm::all(glm::lessThan(glm::abs(c), Vec3(kFarthest))))) continue;
            faces.push_back(
                {std::llround(c.x), std::llround(c.y), std::llround(c.z), static_cast<int>(b), f});
        }
    }
    std::sort(faces.begin(), faces.end(), [](const Face& l, const Face& r) { return l.key() < r.key(); });
    for (size_t first = 0; first < faces.size();) {
        size_t end = first + 1;
        while (end < faces.size() && faces[end].key() == faces[first].key()) ++end;
        for (size_t i = first; i < end; ++i)
            for (size_t j = i + 1; j < end; ++j) {
                const Face& p = faces[i];
                const Face& q = faces[j];
                if (p.box == q.box || !pressedTogether(boxes[p.box], p.face, boxes[q.box], q.face)) continue;
                hidden[p.box] |= static_cast<BoxFaceMask>(1u << p.face);
                hidden[q.box] |= static_cast<BoxFaceMask>(1u << q.face);
            }
        first = end;
    }
    return hidden;
}

}  // namespace mv
