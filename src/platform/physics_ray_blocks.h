// The grown bounds and layers of every collider, laid out four to a block so that a ray meets four at a
// time: a ray cast tries the bounds of every collider before any exact shape.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/math.h"
#include "platform/collision_shapes.h"

namespace mv {

// Where a ray first meets bounds (0 when it starts inside), by collider index.
using RayEntry = std::pair<float, std::uint32_t>;

class RayBlocks {
public:
    void resize(size_t count);
    // Bounds as a ray should meet them: grown so that rounding cannot hide a hit, infinite when NaN.
    void setBounds(std::uint32_t i, const Aabb& bounds);
    // The collider's layer bit, or 0 while it does not exist.
    void setLayers(std::uint32_t i, std::uint32_t layers) { blocks_[i / 4].layers[i % 4] = layers; }

    // Appends the colliders on `layerMask` whose bounds the ray (with a unit direction) meets within
    // maxDistance, grown by `margin` more. Only ever leaves out colliders the ray cannot hit.
    void meet(const Ray& ray, float margin, float maxDistance, std::uint32_t layerMask,
              std::vector<RayEntry>& out) const;

private:
    struct Block {
        float lo[3][4];
        float hi[3][4];
        std::uint32_t layers[4];
    };
    std::vector<Block> blocks_;
};

}  // namespace mv
