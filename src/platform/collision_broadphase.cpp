#include "platform/collision_broadphase.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

namespace mv {
namespace {

// Boxes spanning more cells than this are tested against everything instead (a floor under the board).
constexpr std::int64_t kMaxCellsPerBox = 256;
constexpr std::int32_t kCellLimit = (1 << 20) - 1;  // cell coordinates fit 21 bits each
constexpr float kMinCell = 1e-3f;

std::int32_t cellCoordinate(float v) {
    // Written out rather than floor(): this runs for every box corner every step.
    v = v > -kCellLimit ? v : -kCellLimit;  // also NaN
    v = v < kCellLimit ? v : kCellLimit;
    const auto i = static_cast<std::int32_t>(v);
    return i - (v < static_cast<float>(i));
}

std::uint64_t key(std::int32_t x, std::int32_t y, std::int32_t z) {
    auto part = [](std::int32_t v) { return static_cast<std::uint64_t>(v + kCellLimit); };
    return part(x) | part(y) << 21 | part(z) << 42;
}

struct Lattice {
    float origin[3];
    float inverseCell;
    bool flat;  // every flat box sits in the z = 0 layer of cells

    void cellsOf(const float* p, std::int32_t* c) const {
        c[0] = cellCoordinate((p[0] - origin[0]) * inverseCell);
        c[1] = cellCoordinate((p[1] - origin[1]) * inverseCell);
        c[2] = flat ? 0 : cellCoordinate((p[2] - origin[2]) * inverseCell);
    }
    std::uint64_t keyOf(Vec3 p) const {
        std::int32_t c[3];
        cellsOf(glm::value_ptr(p), c);
        return key(c[0], c[1], c[2]);
    }
};

}  // namespace

bool boundsOverlap(const Aabb& a, const Aabb& b, float slack, Axes axes) {
    const int n = axes == Axes::xyz ? 3 : 2;
    for (int i = 0; i < n; ++i)
        if (!(a.max[i] - b.min[i] > slack && b.max[i] - a.min[i] > slack)) return false;
    return true;
}

void CellGrid::findPairs(std::span<const Aabb> boxes, std::span<const std::uint8_t> isTrigger, float slack,
                         Axes axes, std::vector<IndexPair>& out) {
    const bool same =
        slack == lastSlack_ && axes == lastAxes_ && boxes.size() == lastBoxes_.size() &&
        std::equal(isTrigger.begin(), isTrigger.end(), lastTriggers_.begin(), lastTriggers_.end()) &&
        std::equal(boxes.begin(), boxes.end(), lastBoxes_.begin(),
                   [](const Aabb& a, const Aabb& b) { return a.min == b.min && a.max == b.max; });
    if (!same) {
        lastPairs_.clear();
        search(boxes, isTrigger, slack, axes, lastPairs_);
        lastBoxes_.assign(boxes.begin(), boxes.end());
        lastTriggers_.assign(isTrigger.begin(), isTrigger.end());
        lastSlack_ = slack;
        lastAxes_ = axes;
    }
    out.insert(out.end(), lastPairs_.begin(), lastPairs_.end());
}

void CellGrid::search(std::span<const Aabb> boxes, std::span<const std::uint8_t> isTrigger, float slack,
                      Axes axes, std::vector<IndexPair>& out) {
    const auto n = static_cast<std::uint32_t>(boxes.size());
    if (n < 2) return;
    const int dims = axes == Axes::xyz ? 3 : 2;

    // Cells as big as the median solid, lined up with its corner: a board lattice puts one cube in each.
    sizes_.clear();
    for (int pass = 0; pass < 2 && sizes_.empty(); ++pass)
        for (std::uint32_t i = 0; i < n; ++i)
            if (pass == 1 || !isTrigger[i]) {
                const Vec3 e = boxes[i].max - boxes[i].min;
                const float size = dims == 3 ? std::max({e.x, e.y, e.z}) : std::max(e.x, e.y);
                sizes_.emplace_back(std::isfinite(size) ? size : 0.0f, i);  // the median needs an order
            }
    const auto median = sizes_.begin() + static_cast<std::ptrdiff_t>(sizes_.size() / 2);
    std::nth_element(sizes_.begin(), median, sizes_.end());
    const float cell = std::max(median->first, kMinCell);
    Vec3 origin = boxes[median->second].min;
    if (!std::isfinite(origin.x + origin.y + origin.z)) origin = Vec3(0.0f);
    const Lattice lattice{{origin.x, origin.y, origin.z}, 1.0f / cell, dims == 2};

    // Each box enters the cells of its core: the box shrunk by half the slack (a thin one to its
    // middle). Two boxes that pass boundsOverlap share a point of their cores, while touching lattice
    // neighbours need not share a cell.
    coreMin_.resize(n);
    entries_.clear();
    big_.clear();
    const float half = slack * 0.5f;
    for (std::uint32_t i = 0; i < n; ++i) {
        const float* lo = glm::value_ptr(boxes[i].min);
        const float* hi = glm::value_ptr(boxes[i].max);
        float coreLo[3];
        float coreHi[3];
        for (int k = 0; k < 3; ++k) {
            const float d = std::min(half, std::max(hi[k] - lo[k], 0.0f) * 0.5f);
            coreLo[k] = lo[k] + d;
            coreHi[k] = hi[k] - d;
        }
        coreMin_[i] = Vec3(coreLo[0], coreLo[1], coreLo[2]);
        std::int32_t a[3];
        std::int32_t b[3];
        lattice.cellsOf(coreLo, a);
        lattice.cellsOf(coreHi, b);
        const std::int64_t count = (std::int64_t{b[0]} - a[0] + 1) * (std::int64_t{b[1]} - a[1] + 1) *
                                   (std::int64_t{b[2]} - a[2] + 1);
        if (count > kMaxCellsPerBox) {
            big_.push_back(i);
            continue;
        }
        for (std::int32_t x = a[0]; x <= b[0]; ++x)
            for (std::int32_t y = a[1]; y <= b[1]; ++y)
                for (std::int32_t z = a[2]; z <= b[2]; ++z)
                    entries_.push_back({key(x, y, z), i, isTrigger[i]});
    }

    // Counting sort of the entries into hashed buckets; a bucket may hold several cells.
    const std::uint32_t buckets =
        std::bit_ceil(std::max<std::uint32_t>(16, static_cast<std::uint32_t>(entries_.size())));
    const int shift = 64 - std::countr_zero(buckets);
    auto bucketOf = [&](std::uint64_t cellKey) {
        return static_cast<std::uint32_t>((cellKey * 0x9E3779B97F4A7C15ull) >> shift);
    };
    bucketStart_.assign(buckets + 1, 0);
    for (const Entry& e : entries_) ++bucketStart_[bucketOf(e.cell)];
    std::uint32_t total = 0;
    for (std::uint32_t b = 0; b <= buckets; ++b) {
        const std::uint32_t size = bucketStart_[b];
        bucketStart_[b] = total;
        total += size;
    }
    sorted_.resize(entries_.size());
    for (const Entry& e : entries_) sorted_[bucketStart_[bucketOf(e.cell)]++] = e;
    // Filling moved each start to where the next bucket begins.

    // A pair shares every cell its cores' overlap touches; it is reported only from the one cell that
    // holds the low corner of that overlap.
    std::uint32_t first = 0;
    for (std::uint32_t b = 0; b < buckets; ++b) {
        const std::uint32_t last = bucketStart_[b];
        for (std::uint32_t p = first; last - first > 1 && p < last; ++p) {
            const Entry& t = sorted_[p];
            if (!t.trigger) continue;
            for (std::uint32_t q = first; q < last; ++q) {
                const Entry& o = sorted_[q];
                // Two triggers are taken once, from the earlier entry.
                if (q == p || o.cell != t.cell || (o.trigger && q < p)) continue;
                if (!boundsOverlap(boxes[t.index], boxes[o.index], slack, axes)) continue;
                if (lattice.keyOf(glm::max(coreMin_[t.index], coreMin_[o.index])) == t.cell)
                    out.emplace_back(t.index, o.index);
            }
        }
        first = last;
    }

    // big_ is in index order, so a pair of big boxes is taken from the earlier one.
    for (size_t r = 0; r < big_.size(); ++r) {
        const std::uint32_t a = big_[r];
        for (std::uint32_t j = 0; j < n; ++j) {
            if (j == a || !(isTrigger[a] || isTrigger[j])) continue;
            if (std::binary_search(big_.begin(), big_.begin() + static_cast<std::ptrdiff_t>(r), j)) continue;
            if (boundsOverlap(boxes[a], boxes[j], slack, axes)) out.emplace_back(a, j);
        }
    }
}

}  // namespace mv
