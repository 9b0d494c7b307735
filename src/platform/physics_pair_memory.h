// The pairs of a step in report order, and which of them are new since the step before.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace mv {

// A pair that overlaps in a step, by roster index; indices run in serial order.
struct StepPair {
    std::uint32_t trigger = 0;
    std::uint32_t other = 0;
    std::uint32_t triggerLapses = 0;  // a collider that stopped existing in between starts its pairs afresh
    std::uint32_t otherLapses = 0;
    std::uint32_t isNew = 1;
};

// Puts pairs in report order, by (trigger, other), in time linear in `indices` (the roster size) and the
// pair count: pairs of one trigger are few.
void sortForReport(std::vector<StepPair>& pairs, size_t indices, std::vector<std::uint32_t>& groupStart,
                   std::vector<StepPair>& scratch);

// Clears isNew on each pair of `found` that `gone` holds with the same lapses: it went on from the step
// before. Both are in report order; a pair in neither is forgotten.
void markNew(std::span<StepPair> found, std::span<const StepPair> gone);

// Merges two lists in report order that share no pair.
void mergeForReport(std::span<const StepPair> a, std::span<const StepPair> b, std::vector<StepPair>& out);

}  // namespace mv
