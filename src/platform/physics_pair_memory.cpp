#include "platform/physics_pair_memory.h"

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
    for (const StepPair& p : pairs) ++groupStart[p.trigger + 1];
    for (size_t i = 0; i < indices; ++i) groupStart[i + 1] += groupStart[i];
    scratch.resize(pairs.size());
    for (const StepPair& p : pairs) scratch[groupStart[p.trigger]++] = p;
    // Filling moved each start to its group's end.
    std::uint32_t begin = 0;
    for (size_t g = 0; g < indices; ++g) {
        const std::uint32_t end = groupStart[g];
        for (std::uint32_t k = begin + 1; k < end; ++k)
            for (std::uint32_t m = k; m > begin && scratch[m - 1].other > scratch[m].other; --m)
                std::swap(scratch[m - 1], scratch[m]);
        begin = end;
    }
    pairs.swap(scratch);
}

void markNew(std::span<StepPair> found, std::span<const StepPair> gone) {
    size_t k = 0;
    for (StepPair& p : found) {
        while (k < gone.size() && before(gone[k], p)) ++k;
        const bool wentOn = k < gone.size() && !before(p, gone[k]) &&
                            gone[k].triggerLapses == p.triggerLapses && gone[k].otherLapses == p.otherLapses;
        p.isNew = !wentOn;
    }
}

void mergeForReport(std::span<const StepPair> a, std::span<const StepPair> b, std::vector<StepPair>& out) {
    out.resize(a.size() + b.size());
    size_t i = 0;
    size_t j = 0;
    size_t k = 0;
    while (i < a.size() && j < b.size()) out[k++] = before(b[j], a[i]) ? b[j++] : a[i++];
    while (i < a.size()) out[k++] = a[i++];
    while (j < b.size()) out[k++] = b[j++];
}

}  // namespace mv
