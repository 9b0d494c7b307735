#include "platform/physics_ray_blocks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mv {
namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();
// Stands in for a direction that does not move along an axis: the ray then meets the slab everywhere or
// only unimaginably far away, so nothing is ruled out that it could hit.
constexpr float kStill = 1e-30f;

}  // namespace

void RayBlocks::resize(size_t count) {
    const size_t blocks = (count + 3) / 4;
    blocks_.resize(blocks, Block{{{0.0f}}, {{0.0f}}, {0, 0, 0, 0}});
}

void RayBlocks::setBounds(std::uint32_t i, const Aabb& bounds) {
    Block& b = blocks_[i / 4];
    const std::uint32_t lane = i % 4;
    const Vec3 far = glm::max(glm::abs(bounds.min), glm::abs(bounds.max));
    const float margin = kRayMargin * (1.0f + std::max({far.x, far.y, far.z}));
    const bool nan = glm::any(glm::isnan(bounds.min)) || glm::any(glm::isnan(bounds.max));
    for (int k = 0; k < 3; ++k) {
        b.lo[k][lane] = nan ? -kFar : bounds.min[k] - margin;
        b.hi[k][lane] = nan ? kFar : bounds.max[k] + margin;
    }
}

void RayBlocks::meet(const Ray& ray, float margin, float maxDistance, std::uint32_t layerMask,
                     std::vector<RayEntry>& out) const {
    float inverse[3];
    float fromLow[3];  // the origin as the low sides see it, grown by the margin, and as the high sides do
    float fromHigh[3];
    for (int k = 0; k < 3; ++k) {
        const float d = ray.direction[k];
        inverse[k] = 1.0f / (d == 0.0f ? kStill : d);
        fromLow[k] = ray.origin[k] + margin;
        fromHigh[k] = ray.origin[k] - margin;
    }
    for (size_t n = 0; n < blocks_.size(); ++n) {
        const Block& b = blocks_[n];
        float near[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        float far[4] = {kFar, kFar, kFar, kFar};
        // Four lanes at once, with no branch: the compiler may do them side by side.
        for (int k = 0; k < 3; ++k)
            for (int lane = 0; lane < 4; ++lane) {
                const float t0 = (b.lo[k][lane] - fromLow[k]) * inverse[k];
                const float t1 = (b.hi[k][lane] - fromHigh[k]) * inverse[k];
                near[lane] = std::max(near[lane], std::min(t0, t1));
                far[lane] = std::min(far[lane], std::max(t0, t1));
            }
        for (std::uint32_t lane = 0; lane < 4; ++lane)
            if ((b.layers[lane] & layerMask) && near[lane] <= far[lane] && near[lane] <= maxDistance)
                out.emplace_back(near[lane], static_cast<std::uint32_t>(n * 4 + lane));
    }
}

}  // namespace mv
