// A uniform grid over world bounds, for the pairs a trigger step has to test exactly.
//
// Boxes stay in their cells from one search to the next; only boxes placed or removed since the last
// search are moved and asked about, so a board where one slice turns pays for that slice alone.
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
inline bool boundsOverlap(const Aabb& a, const Aabb& b, float slack, Axes axes = Axes::xyz) {
    const bool x = a.max.x - b.min.x > slack && b.max.x - a.min.x > slack;
    const bool y = a.max.y - b.min.y > slack && b.max.y - a.min.y > slack;
    if (axes == Axes::xy) return x && y;
    return x && y && a.max.z - b.min.z > slack && b.max.z - a.min.z > slack;
}

class CellGrid {
public:
    // Forgets every box. Cells are laid out afresh at the next search, for the boxes present then.
    void reset(float slack, Axes axes);
    // Box i enters, or moves, or turns trigger or solid.
    void place(std::uint32_t i, const Aabb& box, bool isTrigger);
    void remove(std::uint32_t i);
    // Placed or removed since the last search.
    bool isMoved(std::uint32_t i) const { return i < boxes_.size() && boxes_[i].moved; }

    // Appends every pair with at least one moved box whose bounds pass boundsOverlap and which has a
    // trigger among it (solids are never tested against each other). Each pair comes once, in no
    // particular order. Pairs of two unmoved boxes are the same as before and are not repeated.
    void movedPairs(std::vector<IndexPair>& out);

    // The whole answer for these boxes (`isTrigger` runs parallel to `boxes`), kept from the last call:
    // boxes that did not change cost only the comparison.
    void findPairs(std::span<const Aabb> boxes, std::span<const std::uint8_t> isTrigger, float slack,
                   Axes axes, std::vector<IndexPair>& out);

private:
    enum class Where : std::uint8_t { nowhere, cells, big };
    struct Box {
        Aabb box;
        std::int32_t lo[3] = {0, 0, 0};  // the cells it is entered in, when in cells
        std::int32_t hi[3] = {0, 0, 0};
        Where where = Where::nowhere;
        bool inTriggers = false;  // which slot lists it was entered in
        bool present = false;
        bool trigger = false;
        bool moved = false;
    };
    struct Lattice {
        float origin[3] = {0.0f, 0.0f, 0.0f};
        float inverseCell = 1.0f;
        bool flat = false;  // every flat box sits in the z = 0 layer of cells
        void cellsOf(const float* p, std::int32_t* c) const;
    };

    void markMoved(std::uint32_t i);
    void layOut();
    // The cells of a box's core (for `where` cells) or that it is too big for them.
    Where cellsOf(const Aabb& box, std::int32_t* lo, std::int32_t* hi) const;
    void enter(std::uint32_t i);
    void leave(std::uint32_t i);
    void query(std::uint32_t i, std::vector<IndexPair>& out);
    template <class F>
    void forEachSlot(const Box& b, F&& f) const;

    float slack_ = -1.0f;
    Axes axes_ = Axes::xyz;
    bool laidOut_ = false;
    Lattice lattice_;
    // Cells wrap onto a fixed number of slots: far cells may share one, which costs tests, not answers.
    std::uint32_t mask_[3] = {0, 0, 0};
    std::uint32_t shift_[3] = {0, 0, 0};
    std::uint32_t present_ = 0;
    std::uint32_t presentAtLayout_ = 0;

    std::vector<Box> boxes_;
    // Triggers and solids keep apart in each slot: a solid only ever asks for the triggers.
    std::vector<std::vector<std::uint32_t>> triggerSlots_;
    std::vector<std::vector<std::uint32_t>> solidSlots_;
    std::vector<std::uint32_t> big_;  // too big for cells: met by asking every box
    std::vector<std::uint32_t> moved_;
    std::vector<std::uint32_t> seen_;  // the query that last met each box
    std::uint32_t query_ = 0;
    std::vector<std::pair<float, std::uint32_t>> sizes_;
    // findPairs' answer.
    std::vector<IndexPair> pairs_;
};

}  // namespace mv
