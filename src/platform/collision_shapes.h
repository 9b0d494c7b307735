// World-space collision shapes and the exact tests between them.
#pragma once

#include <optional>
#include <variant>

#include "core/math.h"

namespace mv {

// Shapes that only touch are apart: a pair must interpenetrate by more than this many world units,
// so small cubes sitting face to face on the board lattice never pair.
inline constexpr float kContactSlop = 1e-4f;

struct Aabb {
    Vec3 min{0.0f};
    Vec3 max{0.0f};
};

// An oriented box: its unit axes in world space (the matrix columns) and its half extents along them.
struct Obb {
    Vec3 center{0.0f};
    glm::mat3 axes{1.0f};
    Vec3 half{0.5f};
};

struct Sphere {
    Vec3 center{0.0f};
    float radius = 0.5f;
};

using Shape = std::variant<Obb, Sphere>;

struct ShapeHit {
    float distance = 0.0f;
    Vec3 normal{0.0f};
};

Aabb bounds(const Obb& box);
Aabb bounds(const Sphere& sphere);
Aabb bounds(const Shape& shape);

// True when the shapes interpenetrate by more than kContactSlop.
bool overlaps(const Obb& a, const Obb& b);
bool overlaps(const Sphere& s, const Obb& box);
bool overlaps(const Sphere& a, const Sphere& b);
bool overlaps(const Shape& a, const Shape& b);

// Where a ray with a unit direction first enters the shape. A ray that starts inside does not hit it.
std::optional<ShapeHit> raycast(const Ray& ray, const Obb& box);
std::optional<ShapeHit> raycast(const Ray& ray, const Sphere& sphere);
std::optional<ShapeHit> raycast(const Ray& ray, const Shape& shape);

// Bounds grow by this share of their distance from the origin before a ray meets them, and a ray adds the
// same share of its own: more than rounding can move a hit, however the exact test is written.
inline constexpr float kRayMargin = 1e-5f;

}  // namespace mv
