#include "platform/hidden_box_faces.h"

#include <algorithm>
#include <cmath>
#include <optional>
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

std::optional<Face> onGrid(Vec3 center, int box, int face) {
    const Vec3 c = center * kCellsPerUnit;
    if (!glm::all(glm::lessThan(glm::abs(c), Vec3(kFarthest)))) return std::nullopt;
    return Face{std::llround(c.x), std::llround(c.y), std::llround(c.z), box, face};
}

bool byCell(const Face& l, const Face& r) {
    return l.key() < r.key();
}

// The faces of the boxes wholly past the near plane, sorted by where their centres fall on the grid.
std::vector<Face> faceTable(const std::vector<Mat4>& boxes, const NearPlane& near) {
    std::vector<Face> faces;
    for (size_t b = 0; b < boxes.size(); ++b) {
        if (!pastNearPlane(boxes[b], near)) continue;
        for (int f = 0; f < kBoxFaceCount; ++f)
            if (const auto face = onGrid(shapeOf(boxes[b], f).center, static_cast<int>(b), f))
                faces.push_back(*face);
    }
    std::sort(faces.begin(), faces.end(), byCell);
    return faces;
}

// The quad is parallel to the face, centred over it just outside the box, and seen from inside the face's
// plane: the line from the eye to each of its corners (and so to all of it) crosses that plane within the
// face, through the box, which is nearer.
bool coveredBy(const Mat4& quad, const Mat4& box, int face, const NearPlane& near) {
    const FaceShape f = shapeOf(box, face);
    const Vec3 along(quad[0]), across(quad[1]), center(quad[3]);
    const float size = glm::length(f.along) + glm::length(f.across);
    const float tolerance = 1e-4f * size;
    // Only a rectangle (no shear) has its extent measured along its own sides.
    if (std::abs(glm::dot(f.along, f.across)) > tolerance * size) return false;
    Vec3 outward = glm::normalize(glm::cross(f.along, f.across));
    if (glm::dot(outward, f.center - Vec3(box[3])) < 0.0f) outward = -outward;
    const Vec3 quadNormal = glm::cross(along, across);
    if (!(glm::length(glm::cross(quadNormal, outward)) <= 1e-4f * glm::length(quadNormal))) return false;
    const Vec3 lift = center - f.center;
    const float height = glm::dot(lift, outward);
    if (glm::length(lift - height * outward) > tolerance || height < -tolerance || height > 0.1f * size)
        return false;
    const float eyeHeight =
        near.orthographic ? -glm::dot(near.ahead, outward) : glm::dot(near.eye - f.center, outward);
    if (!(eyeHeight < 0.0f)) return false;
    for (const Vec2 corner : {Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f), Vec2(-0.5f, 0.5f)}) {
        const Vec3 p = center + corner.x * along + corner.y * across;
        const Vec3 ray = near.orthographic ? near.ahead : p - near.eye;
        const Vec3 crossing = p - ray * (glm::dot(p - f.center, outward) / glm::dot(ray, outward));
        const Vec3 inFace = crossing - f.center;
        if (std::abs(glm::dot(inFace, f.along)) > 0.5f * glm::dot(f.along, f.along) ||
            std::abs(glm::dot(inFace, f.across)) > 0.5f * glm::dot(f.across, f.across))
            return false;
    }
    return true;
}

}  // namespace

std::vector<bool> quadsBehindBoxes(const std::vector<Mat4>& boxes, const std::vector<Mat4>& quads,
                                   const NearPlane& near) {
    std::vector<bool> covered(quads.size(), false);
    if (boxes.empty() || quads.empty()) return covered;
    const std::vector<Face> faces = faceTable(boxes, near);
    for (size_t q = 0; q < quads.size(); ++q) {
        const std::optional<Face> at = onGrid(Vec3(quads[q][3]), -1, -1);
        if (!at) continue;
        const auto [from, to] = std::equal_range(faces.begin(), faces.end(), *at, byCell);
        for (auto f = from; f != to && !covered[q]; ++f)
            covered[q] = coveredBy(quads[q], boxes[f->box], f->face, near);
    }
    return covered;
}

std::vector<BoxFaceMask> hiddenBoxFaces(const std::vector<Mat4>& boxes, const NearPlane& near) {
    std::vector<BoxFaceMask> hidden(boxes.size(), 0);
    const std::vector<Face> faces = faceTable(boxes, near);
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
