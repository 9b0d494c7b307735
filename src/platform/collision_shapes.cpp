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
    // Separating axes: the three faces of each box, then the nine edge-edge crosses.
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::abs(r[i][j]);
        }
    const Vec3 d = b.center - a.center;
    const float t[3] = {glm::dot(d, a.axes[0]), glm::dot(d, a.axes[1]), glm::dot(d, a.axes[2])};

    for (int i = 0; i < 3; ++i) {
        const float rb = b.half[0] * absR[i][0] + b.half[1] * absR[i][1] + b.half[2] * absR[i][2];
        if (a.half[i] + rb - std::abs(t[i]) <= kContactSlop) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = a.half[0] * absR[0][j] + a.half[1] * absR[1][j] + a.half[2] * absR[2][j];
        const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (ra + b.half[j] - std::abs(tj) <= kContactSlop) return false;
    }

    bool aligned = true;
    for (int i = 0; i < 3 && aligned; ++i)
        aligned = std::max({absR[i][0], absR[i][1], absR[i][2]}) > 1.0f - kAlignedAxes;
    if (aligned) return true;

    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const float length = std::sqrt(std::max(0.0f, 1.0f - r[i][j] * r[i][j]));
            if (length < kParallelEdges) continue;
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = a.half[i1] * absR[i2][j] + a.half[i2] * absR[i1][j];
            const float rb = b.half[j1] * absR[i][j2] + b.half[j2] * absR[i][j1];
            const float tl = std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            // The axis is not unit length: scale the slop so it stays in world units.
            if (ra + rb - tl <= kContactSlop * length) return false;
        }
    }
    return true;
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
