#include "platform/sprite_geometry.h"

#include <algorithm>

namespace mv {
namespace {

constexpr float kMaxMiter = 4.0f;  // sharper bends than this are cut short instead of spiking

Vec3 towardsViewer(const Viewer& viewer, Vec3 at) {
    // An orthographic view looks along one direction everywhere, so the eye's position does not
    // matter.
    if (viewer.orthographic) return -viewer.forward;
    const Vec3 v = viewer.eye - at;
    const float len = glm::length(v);
    return len > 0.0f ? v / len : -viewer.forward;
}

// The band's sideways direction for a strip running along `dir`, or any sideways one when the strip runs
// straight at the viewer.
Vec3 sideOf(Vec3 dir, Vec3 toViewer, const Viewer& viewer) {
    const Vec3 s = glm::cross(dir, toViewer);
    const float len = glm::length(s);
    return len > 1e-6f ? s / len : viewer.up;
}

}  // namespace

void appendLineBand(std::vector<SpriteVertex>& out, const std::vector<Vec3>& input, bool loop, float width,
                    Vec4 color, const Viewer& viewer) {
    std::vector<Vec3> pts;
    // Points within 1e-6 of the last kept one are dropped, since normalising a zero-length segment
    // would give NaN.
    for (Vec3 p : input)
        if (pts.empty() || glm::length(p - pts.back()) > 1e-6f) pts.push_back(p);
    // A loop that repeats its first point at the end would otherwise get a zero-length closing
    // segment.
    if (loop && pts.size() > 2 && glm::length(pts.front() - pts.back()) <= 1e-6f) pts.pop_back();
    const size_t n = pts.size();
    if (n < 2) return;
    const bool closed = loop && n > 2;
    const float half = width * 0.5f;

    std::vector<Vec3> offsets(n);
    for (size_t i = 0; i < n; ++i) {
        const bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        const Vec3 toViewer = towardsViewer(viewer, pts[i]);
        const Vec3 in = hasPrev ? glm::normalize(pts[i] - pts[(i + n - 1) % n]) : Vec3(0.0f);
        const Vec3 outDir = hasNext ? glm::normalize(pts[(i + 1) % n] - pts[i]) : Vec3(0.0f);
        if (!hasPrev || !hasNext) {
            offsets[i] = sideOf(hasPrev ? in : outDir, toViewer, viewer) * half;
            continue;
        }
        const Vec3 segmentSide = sideOf(outDir, toViewer, viewer);
        // The two directions cancel where the line doubles straight back; the outgoing segment's
        // side is used then.
        const Vec3 tangent = in + outDir;
        const Vec3 side =
            glm::length(tangent) > 1e-6f ? sideOf(glm::normalize(tangent), toViewer, viewer) : segmentSide;
        // For a right-angle bend seen face on, the dot is about 0.707 and a half width of 0.5
        // grows to 0.707. The floor of 0.25 limits the offset to four half widths.
        const float cosHalf = std::max(glm::dot(side, segmentSide), 1.0f / kMaxMiter);
        offsets[i] = side * (half / cosHalf);
    }

    const size_t segments = closed ? n : n - 1;
    for (size_t s = 0; s < segments; ++s) {
        const size_t a = s, b = (s + 1) % n;
        const SpriteVertex a0{pts[a] + offsets[a], {0, 0}, color}, a1{pts[a] - offsets[a], {0, 1}, color};
        const SpriteVertex b0{pts[b] + offsets[b], {1, 0}, color}, b1{pts[b] - offsets[b], {1, 1}, color};
        out.insert(out.end(), {a0, a1, b1, a0, b1, b0});
    }
}

void appendBillboard(std::vector<SpriteVertex>& out, Vec3 center, float size, Vec4 color,
                     const Viewer& viewer) {
    const Vec3 r = viewer.right * size, u = viewer.up * size;
    appendQuad(out, center - 0.5f * (r + u), r, u, color);
}

void appendQuad(std::vector<SpriteVertex>& out, Vec3 origin, Vec3 along, Vec3 across, Vec4 color,
                Vec4 uvRect) {
    // A uvRect of (0.25, 0.5, 0.25, 0.5) runs from (0.25, 0.5) to (0.5, 1).
    const Vec2 uv0(uvRect.x, uvRect.y), uv1(uvRect.x + uvRect.z, uvRect.y + uvRect.w);
    const SpriteVertex v00{origin, uv0, color}, v10{origin + along, {uv1.x, uv0.y}, color};
    const SpriteVertex v11{origin + along + across, uv1, color}, v01{origin + across, {uv0.x, uv1.y}, color};
    out.insert(out.end(), {v00, v10, v11, v00, v11, v01});
}

void appendMeshQuad(std::vector<SpriteVertex>& out, const Mat4& model, Vec4 color, Vec2 uvOffset) {
    constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SpriteVertex v[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 c = kCorners[i];
        v[i] = {Vec3(model * Vec4(c.x - 0.5f, c.y - 0.5f, 0.0f, 1.0f)), c + uvOffset, color};
    }
    out.insert(out.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

}  // namespace mv
