#include "platform/collision_shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mv {
namespace {

// Edges this close to parallel give no separating axis the face axes miss, only rounding noise.
constexpr float kParallelEdges = 1e-3f;
// Rotations this close to a quarter-turn lattice leave only the face axes to test.
constexpr float kAlignedAxes = 1e-6f;
constexpr float kFar = std::numeric_limits<float>::infinity();

}  // namespace

Aabb bounds(const Obb& box) {
    // Spelt out per axis: every collider pays for this every step.
    const glm::mat3& a = box.axes;
    const Vec3& h = box.half;
    const Vec3 reach(std::abs(a[0].x) * h.x + std::abs(a[1].x) * h.y + std::abs(a[2].x) * h.z,
                     std::abs(a[0].y) * h.x + std::abs(a[1].y) * h.y + std::abs(a[2].y) * h.z,
                     std::abs(a[0].z) * h.x + std::abs(a[1].z) * h.y + std::abs(a[2].z) * h.z);
    return {box.center - reach, box.center + reach};
}

Aabb bounds(const Sphere& sphere) {
    const Vec3 reach(sphere.radius);
    return {sphere.center - reach, sphere.center + reach};
}

Aabb bounds(const Shape& shape) {
    return std::visit([](const auto& s) { return bounds(s); }, shape);
}

bool overlaps(const Obb& a, const Obb& b) {
    // Separating axes: the three faces of each box, then the nine edge-edge crosses. Written out in plain
    // floats, term by term as the formulas read: pairs of boxes that truly meet go through all fifteen.
    const Vec3 a0 = a.axes[0], a1 = a.axes[1], a2 = a.axes[2];
    const Vec3 b0 = b.axes[0], b1 = b.axes[1], b2 = b.axes[2];
    const float r00 = glm::dot(a0, b0), r01 = glm::dot(a0, b1), r02 = glm::dot(a0, b2);
    const float r10 = glm::dot(a1, b0), r11 = glm::dot(a1, b1), r12 = glm::dot(a1, b2);
    const float r20 = glm::dot(a2, b0), r21 = glm::dot(a2, b1), r22 = glm::dot(a2, b2);
    const float q00 = std::abs(r00), q01 = std::abs(r01), q02 = std::abs(r02);
    const float q10 = std::abs(r10), q11 = std::abs(r11), q12 = std::abs(r12);
    const float q20 = std::abs(r20), q21 = std::abs(r21), q22 = std::abs(r22);
    const Vec3 d = b.center - a.center;
    const float t0 = glm::dot(d, a0), t1 = glm::dot(d, a1), t2 = glm::dot(d, a2);
    const float ha0 = a.half.x, ha1 = a.half.y, ha2 = a.half.z;
    const float hb0 = b.half.x, hb1 = b.half.y, hb2 = b.half.z;

    const auto apart = [](float reach, float distance) { return reach - std::abs(distance) <= kContactSlop; };
    // The faces of a, then of b.
    if (apart(ha0 + (hb0 * q00 + hb1 * q01 + hb2 * q02), t0) ||
        apart(ha1 + (hb0 * q10 + hb1 * q11 + hb2 * q12), t1) ||
        apart(ha2 + (hb0 * q20 + hb1 * q21 + hb2 * q22), t2))
        return false;
    if (apart(ha0 * q00 + ha1 * q10 + ha2 * q20 + hb0, t0 * r00 + t1 * r10 + t2 * r20) ||
        apart(ha0 * q01 + ha1 * q11 + ha2 * q21 + hb1, t0 * r01 + t1 * r11 + t2 * r21) ||
        apart(ha0 * q02 + ha1 * q12 + ha2 * q22 + hb2, t0 * r02 + t1 * r12 + t2 * r22))
        return false;

    const float aligned = 1.0f - kAlignedAxes;
    if (std::max({q00, q01, q02}) > aligned && std::max({q10, q11, q12}) > aligned &&
        std::max({q20, q21, q22}) > aligned)
        return true;

    // Edge i of a crossed with edge j of b. The axis is not unit length: the slop is scaled to stay in
    // world units, and edges this close to parallel are left out.
    const auto cut = [](float r, float reachA, float reachB, float distance) {
        const float length = std::sqrt(std::max(0.0f, 1.0f - r * r));
        return length >= kParallelEdges && reachA + reachB - std::abs(distance) <= kContactSlop * length;
    };
    return !(cut(r00, ha1 * q20 + ha2 * q10, hb1 * q02 + hb2 * q01, t2 * r10 - t1 * r20) ||
             cut(r01, ha1 * q21 + ha2 * q11, hb2 * q00 + hb0 * q02, t2 * r11 - t1 * r21) ||
             cut(r02, ha1 * q22 + ha2 * q12, hb0 * q01 + hb1 * q00, t2 * r12 - t1 * r22) ||
             cut(r10, ha2 * q00 + ha0 * q20, hb1 * q12 + hb2 * q11, t0 * r20 - t2 * r00) ||
             cut(r11, ha2 * q01 + ha0 * q21, hb2 * q10 + hb0 * q12, t0 * r21 - t2 * r01) ||
             cut(r12, ha2 * q02 + ha0 * q22, hb0 * q11 + hb1 * q10, t0 * r22 - t2 * r02) ||
             cut(r20, ha0 * q10 + ha1 * q00, hb1 * q22 + hb2 * q21, t1 * r00 - t0 * r10) ||
             cut(r21, ha0 * q11 + ha1 * q01, hb2 * q20 + hb0 * q22, t1 * r01 - t0 * r11) ||
             cut(r22, ha0 * q12 + ha1 * q02, hb0 * q21 + hb1 * q20, t1 * r02 - t0 * r12));
}

bool overlaps(const Sphere& s, const Obb& box) {
    const Vec3 d = s.center - box.center;
    const Vec3 local(glm::dot(d, box.axes[0]), glm::dot(d, box.axes[1]), glm::dot(d, box.axes[2]));
    const Vec3 outside = local - glm::clamp(local, -box.half, box.half);
    const float gap2 = glm::dot(outside, outside);
    if (gap2 > 0.0f) return s.radius - std::sqrt(gap2) > kContactSlop;
    const Vec3 toFaces = box.half - glm::abs(local);
    return s.radius + std::min({toFaces.x, toFaces.y, toFaces.z}) > kContactSlop;
}

bool overlaps(const Sphere& a, const Sphere& b) {
    return a.radius + b.radius - glm::length(b.center - a.center) > kContactSlop;
}

bool overlaps(const Shape& a, const Shape& b) {
    struct Pair {
        bool operator()(const Obb& x, const Obb& y) const { return overlaps(x, y); }
        bool operator()(const Sphere& x, const Obb& y) const { return overlaps(x, y); }
        bool operator()(const Obb& x, const Sphere& y) const { return overlaps(y, x); }
        bool operator()(const Sphere& x, const Sphere& y) const { return overlaps(x, y); }
    };
    return std::visit(Pair{}, a, b);
}

std::optional<ShapeHit> raycast(const Ray& ray, const Obb& box) {
    const Vec3 d = ray.origin - box.center;
    float near = -kFar;
    float far = kFar;
    int nearAxis = -1;
    float nearSign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float o = glm::dot(d, box.axes[i]);
        const float v = glm::dot(ray.direction, box.axes[i]);
        const float h = box.half[i];
        if (std::abs(v) < 1e-12f) {
            if (std::abs(o) > h) return std::nullopt;  // runs beside the slab, never into it
            continue;
        }
        float t0 = (-h - o) / v;
        float t1 = (h - o) / v;
        // Entering through the face that looks back at the ray.
        float sign = v > 0 ? -1.0f : 1.0f;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > near) {
            near = t0;
            nearAxis = i;
            nearSign = sign;
        }
        far = std::min(far, t1);
        if (near > far) return std::nullopt;
    }
    if (near < 0.0f || nearAxis < 0) return std::nullopt;  // inside, or the box is behind
    return ShapeHit{near, box.axes[nearAxis] * nearSign};
}

std::optional<ShapeHit> raycast(const Ray& ray, const Sphere& sphere) {
    const Vec3 m = ray.origin - sphere.center;
    const float c = glm::dot(m, m) - sphere.radius * sphere.radius;
    if (c < 0.0f) return std::nullopt;  // starts inside
    const float b = glm::dot(m, ray.direction);
    if (b > 0.0f) return std::nullopt;  // outside and heading away
    const float disc = b * b - c;
    if (disc < 0.0f) return std::nullopt;
    const float t = std::max(0.0f, -b - std::sqrt(disc));
    const Vec3 normal = sphere.radius > 0.0f ? (ray.at(t) - sphere.center) / sphere.radius : -ray.direction;
    return ShapeHit{t, normal};
}

std::optional<ShapeHit> raycast(const Ray& ray, const Shape& shape) {
    return std::visit([&](const auto& s) { return raycast(ray, s); }, shape);
}

}  // namespace mv
