/*
 * Orders a step's overlapping pairs by trigger and then by other, and merges them with the pairs
 * carried over while marking which are new. Both functions rely on that one order, and the merge
 * needs its three inputs already sorted.
 */
#include "platform/physics_pair_memory.h"

#include <algorithm>
#include <utility>

namespace mv {
namespace {

bool before(const StepPair& a, const StepPair& b) {
    return a.trigger != b.trigger ? a.trigger < b.trigger : a.other < b.other;
}

}  // namespace

void sortForReport(std::vector<StepPair>& pairs, size_t indices, std::vector<std::uint32_t>& groupStart,
                   std::vector<StepPair>& scratch) {
    groupStart.assign(indices + 1, 0);
    // Counts go one slot up so that the running sum yields each group's start. Triggers 0, 2, 2
    // with three indices count to 0, 1, 0, 2 and sum to 0, 1, 1, 3. Each trigger must be below
    // `indices`.
    for (const StepPair& p : pairs) ++groupStart[p.trigger + 1];
    for (size_t i = 0; i < indices; ++i) groupStart[i + 1] += groupStart[i];
    scratch.resize(pairs.size());
    for (const StepPair& p : pairs) scratch[groupStart[p.trigger]++] = p;
    // Filling moved each start to its group's end. A slice volume meets dozens: those groups are sorted
    // outright, the rest (a tile and its cube) by insertion.
    const auto byOther = [](const StepPair& a, const StepPair& b) { return a.other < b.other; };
    std::uint32_t begin = 0;
    for (size_t g = 0; g < indices; ++g) {
        const std::uint32_t end = groupStart[g];
        if (end - begin > 8) {
            std::sort(scratch.begin() + begin, scratch.begin() + end, byOther);
        } else {
            for (std::uint32_t k = begin + 1; k < end; ++k)
                for (std::uint32_t m = k; m > begin && scratch[m - 1].other > scratch[m].other; --m)
                    std::swap(scratch[m - 1], scratch[m]);
        }
        begin = end;
    }
    // The old buffer stays in `scratch`, so its storage can serve the next call.
    pairs.swap(scratch);
}

void mergeForReport(std::span<const StepPair> kept, std::span<StepPair> found, std::span<const StepPair> gone,
                    std::vector<StepPair>& out) {
    // Sized for both lists in full, which the loops fill exactly; `out` must not be the storage
    // behind `kept`.
    out.resize(kept.size() + found.size());
    size_t i = 0;
    size_t g = 0;
    size_t k = 0;
    for (StepPair& p : found) {
        while (g < gone.size() && before(gone[g], p)) ++g;
        // After the skip, gone[g] is either this pair or a later one, so "not before" means equal.
        // Differing lapses make the pair new.
        const bool wentOn = g < gone.size() && !before(p, gone[g]) &&
                            gone[g].triggerLapses == p.triggerLapses && gone[g].otherLapses == p.otherLapses;
        p.isNew = !wentOn;
        while (i < kept.size() && before(kept[i], p)) out[k++] = kept[i++];
        out[k++] = p;
    }
    while (i < kept.size()) out[k++] = kept[i++];
}

}  // namespace mv
