/*
 * Finds candidate pairs by entering each box in the grid slots its cells map to and asking only
 * those slots for partners. place and remove merely record a change; movedPairs then updates the
 * slots, or lays the whole grid out anew, before it queries the changed boxes. Boxes covering too
 * many cells sit in a separate list that is checked against everything. findPairs drives the same
 * steps from a full list of boxes and keeps the resulting pairs between calls.
 */
#include "platform/collision_broadphase.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

namespace mv {
namespace {

// Boxes spanning more cells than this are tested against everything instead (a floor under the board).
constexpr std::int64_t kMaxCellsPerBox = 256;
// Small enough to be exact in a float, and for the product of three spans of at most 2,097,151
// cells to fit in a signed 64-bit count.
constexpr std::int32_t kCellLimit = (1 << 20) - 1;
// Keeps the cell size above zero when the median box is a point, so its inverse stays finite.
constexpr float kMinCell = 1e-3f;
// Slots per box present when cells are laid out: enough that a board's cells rarely share one.
constexpr std::uint32_t kSlotsPerBox = 8;
constexpr std::uint32_t kMinSlots = 64;

std::int32_t cellCoordinate(float v) {
    // Written out rather than floor(): this runs for every corner of every box that moves.
    v = v > -kCellLimit ? v : -kCellLimit;  // also NaN
    v = v < kCellLimit ? v : kCellLimit;
    const auto i = static_cast<std::int32_t>(v);
    // The cast rounds towards zero, so negative fractions need one less: -0.5 becomes 0, then -1,
    // while -2.0 stays -2.
    return i - (v < static_cast<float>(i));
}

}  // namespace

void CellGrid::Lattice::cellsOf(const float* p, std::int32_t* c) const {
    c[0] = cellCoordinate((p[0] - origin[0]) * inverseCell);
    c[1] = cellCoordinate((p[1] - origin[1]) * inverseCell);
    c[2] = flat ? 0 : cellCoordinate((p[2] - origin[2]) * inverseCell);
}

// seen_ and query_ are left alone: query numbers keep rising, so old marks cannot match a later
// query.
void CellGrid::reset(float slack, Axes axes) {
    slack_ = slack;
    axes_ = axes;
    laidOut_ = false;
    present_ = 0;
    boxes_.clear();
    triggerSlots_.clear();
    solidSlots_.clear();
    big_.clear();
    moved_.clear();
}

void CellGrid::markMoved(std::uint32_t i) {
    // The flag keeps an index in moved_ once, however often it is placed or removed between
    // searches.
    if (boxes_[i].moved) return;
    boxes_[i].moved = true;
    moved_.push_back(i);
}

void CellGrid::place(std::uint32_t i, const Aabb& box, bool isTrigger) {
    // Indexes skipped over by the resize stay absent until they are placed.
    if (i >= boxes_.size()) boxes_.resize(static_cast<size_t>(i) + 1);
    Box& b = boxes_[i];
    if (!b.present) ++present_;
    b.box = box;
    b.trigger = isTrigger;
    b.present = true;
    markMoved(i);
}

void CellGrid::remove(std::uint32_t i) {
    if (i >= boxes_.size() || !boxes_[i].present) return;
    // The box keeps its index and its slots for now; the next search takes it out of them.
    boxes_[i].present = false;
    --present_;
    markMoved(i);
}

void CellGrid::layOut() {
    // Cells as big as the median solid, lined up with its corner: a board lattice puts one cube in each.
    const int dims = axes_ == Axes::xyz ? 3 : 2;
    sizes_.clear();
    // The first pass measures solids only; the second takes whatever is present when there are no
    // solids.
    for (int pass = 0; pass < 2 && sizes_.empty(); ++pass)
        for (std::uint32_t i = 0; i < boxes_.size(); ++i)
            if (boxes_[i].present && (pass == 1 || !boxes_[i].trigger)) {
                const Vec3 e = boxes_[i].box.max - boxes_[i].box.min;
                const float size = dims == 3 ? std::max({e.x, e.y, e.z}) : std::max(e.x, e.y);
                sizes_.emplace_back(std::isfinite(size) ? size : 0.0f, i);  // the median needs an order
            }
    Vec3 origin(0.0f);
    float cell = kMinCell;
    if (!sizes_.empty()) {
        const auto median = sizes_.begin() + static_cast<std::ptrdiff_t>(sizes_.size() / 2);
        std::nth_element(sizes_.begin(), median, sizes_.end());
        cell = std::max(median->first, kMinCell);
        origin = boxes_[median->second].box.min;
        if (!std::isfinite(origin.x + origin.y + origin.z)) origin = Vec3(0.0f);
    }
    lattice_ = {{origin.x, origin.y, origin.z}, 1.0f / cell, dims == 2};

    // As many slots per axis as the boxes span cells, rounded up to powers of two, within a budget.
    std::int64_t lo[3] = {kCellLimit, kCellLimit, kCellLimit};
    // The ranges start inside out, so if no box is small enough to count, each axis falls back to
    // a span of 1.
    std::int64_t hi[3] = {-kCellLimit, -kCellLimit, -kCellLimit};
    for (Box& b : boxes_) {
        if (!b.present) continue;
        std::int32_t a[3];
        std::int32_t z[3];
        lattice_.cellsOf(glm::value_ptr(b.box.min), a);
        lattice_.cellsOf(glm::value_ptr(b.box.max), z);
        const std::int64_t count = (std::int64_t{z[0]} - a[0] + 1) * (std::int64_t{z[1]} - a[1] + 1) *
                                   (std::int64_t{z[2]} - a[2] + 1);
        // Big boxes take no slots, so they must not stretch the table.
        if (count > kMaxCellsPerBox) continue;
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min<std::int64_t>(lo[k], a[k]);
            hi[k] = std::max<std::int64_t>(hi[k], z[k]);
        }
    }
    std::uint32_t size[3];
    for (int k = 0; k < 3; ++k) {
        const std::int64_t span = hi[k] >= lo[k] ? hi[k] - lo[k] + 1 : 1;
        // The cap keeps the product of the three sizes within 64 bits in the loop below.
        size[k] = std::bit_ceil(static_cast<std::uint32_t>(std::min<std::int64_t>(span, 1 << 16)));
    }
    // 10 boxes ask for 80 slots, rounded up to 128. Sizes 64, 32, 1 are then halved, widest first,
    // to 8, 16, 1.
    const std::uint32_t budget = std::bit_ceil(std::max(kMinSlots, kSlotsPerBox * present_));
    while (std::uint64_t{size[0]} * size[1] * size[2] > budget) {
        const int widest = size[0] >= size[1] && size[0] >= size[2] ? 0 : size[1] >= size[2] ? 1 : 2;
        size[widest] /= 2;
    }
    // A slot number packs the three masked coordinates side by side. With sizes 8, 16, 1 the
    // shifts are 0, 3, 7, so cell (9, -1, 0) becomes 1 | 15 << 3 = 121.
    shift_[0] = 0;
    shift_[1] = static_cast<std::uint32_t>(std::countr_zero(size[0]));
    shift_[2] = shift_[1] + static_cast<std::uint32_t>(std::countr_zero(size[1]));
    for (int k = 0; k < 3; ++k) mask_[k] = size[k] - 1;

    triggerSlots_.assign(static_cast<size_t>(size[0]) * size[1] * size[2], {});
    solidSlots_.assign(triggerSlots_.size(), {});
    big_.clear();
    for (std::uint32_t i = 0; i < boxes_.size(); ++i) {
        // The slot lists were just emptied, so old placements no longer hold; absent boxes must
        // not be looked for there later.
        boxes_[i].where = Where::nowhere;
        if (boxes_[i].present) enter(i);
    }
    presentAtLayout_ = present_;
    laidOut_ = true;
}

template <class F>
void CellGrid::forEachSlot(const Box& b, F&& f) const {
    // A box wider than the slots on an axis visits each of them once.
    std::uint32_t count[3];
    for (int k = 0; k < 3; ++k)
        count[k] = std::min(static_cast<std::uint32_t>(b.hi[k] - b.lo[k]) + 1, mask_[k] + 1);
    for (std::uint32_t z = 0; z < count[2]; ++z) {
        // Negative cells wrap correctly because the slot counts are powers of two: -1 masked with
        // 7 is 7.
        const std::uint32_t sz = ((static_cast<std::uint32_t>(b.lo[2]) + z) & mask_[2]) << shift_[2];
        for (std::uint32_t y = 0; y < count[1]; ++y) {
            const std::uint32_t sy = sz | ((static_cast<std::uint32_t>(b.lo[1]) + y) & mask_[1]) << shift_[1];
            for (std::uint32_t x = 0; x < count[0]; ++x)
                f(sy | ((static_cast<std::uint32_t>(b.lo[0]) + x) & mask_[0]));
        }
    }
}

CellGrid::Where CellGrid::cellsOf(const Aabb& box, std::int32_t* lo, std::int32_t* hi) const {
    // A box enters the cells of its core: the box shrunk by half the slack (a thin one to its middle).
    // Two boxes that pass boundsOverlap share a point of their cores, and so a cell, while touching
    // lattice neighbours need not share one.
    const float* min = glm::value_ptr(box.min);
    const float* max = glm::value_ptr(box.max);
    const float half = slack_ * 0.5f;
    float coreLo[3];
    float coreHi[3];
    for (int k = 0; k < 3; ++k) {
        // With cells of 1 and slack 0.1, a cube from 0 to 1 has the core 0.05 to 0.95 and enters
        // cell 0 alone; unshrunk, its far face would also put it in cell 1.
        const float d = std::min(half, std::max(max[k] - min[k], 0.0f) * 0.5f);
        coreLo[k] = min[k] + d;
        coreHi[k] = max[k] - d;
    }
    lattice_.cellsOf(coreLo, lo);
    lattice_.cellsOf(coreHi, hi);
    const std::int64_t count = (std::int64_t{hi[0]} - lo[0] + 1) * (std::int64_t{hi[1]} - lo[1] + 1) *
                               (std::int64_t{hi[2]} - lo[2] + 1);
    return count > kMaxCellsPerBox ? Where::big : Where::cells;
}

void CellGrid::enter(std::uint32_t i) {
    Box& b = boxes_[i];
    b.where = cellsOf(b.box, b.lo, b.hi);
    if (b.where == Where::big) {
        // Kept sorted by index, which the binary search in leave relies on.
        big_.insert(std::upper_bound(big_.begin(), big_.end(), i), i);
        return;
    }
    // Remembers the list used, because place may change trigger before leave has to find the
    // entry.
    b.inTriggers = b.trigger;
    auto& slots = b.inTriggers ? triggerSlots_ : solidSlots_;
    forEachSlot(b, [&](std::uint32_t s) { slots[s].push_back(i); });
}

void CellGrid::leave(std::uint32_t i) {
    Box& b = boxes_[i];
    if (b.where == Where::big) {
        big_.erase(std::lower_bound(big_.begin(), big_.end(), i));
    } else if (b.where == Where::cells) {
        // Relies on lo and hi still being the cells entered. The last entry fills the gap, as
        // order within a slot does not matter.
        forEachSlot(b, [&](std::uint32_t s) {
            std::vector<std::uint32_t>& slot = (b.inTriggers ? triggerSlots_ : solidSlots_)[s];
            *std::find(slot.begin(), slot.end(), i) = slot.back();
            slot.pop_back();
        });
    }
    b.where = Where::nowhere;
}

void CellGrid::query(std::uint32_t i, std::vector<IndexPair>& out) {
    const Box& a = boxes_[i];
    auto meet = [&](std::uint32_t j) {
        const Box& b = boxes_[j];
        if (!(a.trigger || b.trigger)) return;
        // If 3 and 5 both moved, 3 reports the pair and 5 skips it. An unmoved partner runs no
        // query, so it is always reported from this side.
        if (b.moved && j < i) return;  // the earlier of two moved boxes takes their pair
        if (boundsOverlap(a.box, b.box, slack_, axes_)) out.emplace_back(i, j);
    };
    if (a.where == Where::big) {
        // A big box has no slots to search, so it meets every present box, other big ones
        // included.
        for (std::uint32_t j = 0; j < boxes_.size(); ++j)
            if (j != i && boxes_[j].present) meet(j);
        return;
    }
    // Each query has its own number, so seen_ needs no clearing between queries. 0 marks boxes
    // never met; when the counter wraps to it, old marks are wiped and counting restarts at 1.
    if (++query_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0u);
        query_ = 1;
    }
    const auto visit = [&](const std::vector<std::uint32_t>& slot) {
        for (std::uint32_t j : slot) {
            // Boxes that share several slots are met once, which keeps the pair from being
            // repeated.
            if (j == i || seen_[j] == query_) continue;
            seen_[j] = query_;
            meet(j);
        }
    };
    forEachSlot(a, [&](std::uint32_t s) {
        visit(triggerSlots_[s]);
        if (a.trigger) visit(solidSlots_[s]);
    });
    for (std::uint32_t j : big_) meet(j);
}

void CellGrid::movedPairs(std::vector<IndexPair>& out) {
    // Too many boxes would crowd the slots: a grid laid out for 100 is laid out again above 264.
    if (!laidOut_ || present_ > 2 * presentAtLayout_ + kMinSlots) {
        layOut();
    } else {
        for (std::uint32_t i : moved_) {
            Box& b = boxes_[i];
            // A box that moves within its cells, as a turning cube mostly does, stays where it is.
            if (b.present && b.where == Where::cells && b.inTriggers == b.trigger) {
                std::int32_t lo[3];
                std::int32_t hi[3];
                // Compared through local arrays, so b.lo and b.hi still name the old cells if
                // leave has to run.
                if (cellsOf(b.box, lo, hi) == Where::cells && std::equal(lo, lo + 3, b.lo) &&
                    std::equal(hi, hi + 3, b.hi))
                    continue;
            }
            leave(i);
            if (b.present) enter(i);
        }
    }
    seen_.resize(boxes_.size(), 0u);
    // Starts only after every moved box is in its new slots; otherwise an early query would miss
    // partners not yet moved in.
    for (std::uint32_t i : moved_)
        if (boxes_[i].present) query(i, out);
    // Cleared after all queries, since query reads the flags of both boxes to decide which one
    // reports the pair.
    for (std::uint32_t i : moved_) boxes_[i].moved = false;
    moved_.clear();
}

void CellGrid::findPairs(std::span<const Aabb> boxes, std::span<const std::uint8_t> isTrigger, float slack,
                         Axes axes, std::vector<IndexPair>& out) {
    const auto n = static_cast<std::uint32_t>(boxes.size());
    // A box is known by its position in the list, so a change in count, slack or axes discards
    // everything and starts over.
    if (slack != slack_ || axes != axes_ || n != boxes_.size()) {
        reset(slack, axes);
        pairs_.clear();
        for (std::uint32_t i = 0; i < n; ++i) place(i, boxes[i], isTrigger[i]);
    } else {
        for (std::uint32_t i = 0; i < n; ++i) {
            const Box& b = boxes_[i];
            if (b.box.min != boxes[i].min || b.box.max != boxes[i].max || b.trigger != (isTrigger[i] != 0))
                place(i, boxes[i], isTrigger[i]);
        }
    }
    if (!moved_.empty()) {
        // Must precede movedPairs, which clears the flags read here. Pairs with a moved box are
        // dropped and found again if they still hold; the rest are kept.
        std::erase_if(pairs_, [&](const IndexPair& p) { return isMoved(p.first) || isMoved(p.second); });
        movedPairs(pairs_);
    }
    // Appends to what out already holds, so a caller wanting only this answer passes it empty.
    out.insert(out.end(), pairs_.begin(), pairs_.end());
}

}  // namespace mv
