// A uniform grid over world bounds, for the pairs a trigger step has to test exactly.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/collision_shapes.h"

namespace mv {

using IndexPair = std::pair<std::uint32_t, std::uint32_t>;

// How many axes of the bounds count: flat boxes ignore z.
enum class Axes { xyz, xy };

// True when, on every axis that counts, neither box could be pushed off the other by `slack` or less.
// Shapes that interpenetrate by more than `slack` always pass this on their bounds.
bool boundsOverlap(const Aabb& a, const Aabb& b, float slack, Axes axes = Axes::xyz);

class CellGrid {
public:
    // Appends every pair whose bounds pass boundsOverlap and which has at least one trigger among it;
    // solids are never tested against each other. Each pair comes once, in no particular order.
    // `isTrigger` runs parallel to `boxes`. The same boxes as last time give the same pairs at once:
    // a board at rest between moves costs only the comparison.
    void findPairs(std::span<const Aabb> boxes, std::span<const std::uint8_t> isTrigger, float slack,
                   Axes axes, std::vector<IndexPair>& out);

private:
    void search(std::span<const Aabb> boxes, std::span<const std::uint8_t> isTrigger, float slack, Axes axes,
                std::vector<IndexPair>& out);

    struct Entry {
        std::uint64_t cell;
        std::uint32_t index;
        std::uint32_t trigger;
    };
    // Kept between steps so a step allocates nothing once the scene has settled.
    std::vector<Vec3> coreMin_;
    std::vector<std::pair<float, std::uint32_t>> sizes_;
    std::vector<Entry> entries_;
    std::vector<Entry> sorted_;
    std::vector<std::uint32_t> bucketStart_;
    std::vector<std::uint32_t> big_;
    // The last question and its answer.
    std::vector<Aabb> lastBoxes_;
    std::vector<std::uint8_t> lastTriggers_;
    float lastSlack_ = -1.0f;
    Axes lastAxes_ = Axes::xyz;
    std::vector<IndexPair> lastPairs_;
};

}  // namespace mv
