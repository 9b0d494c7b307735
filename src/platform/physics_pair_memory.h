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

// Merges the pairs kept from the last step with those found again or anew, all in report order and no
// pair in both. Each found pair is new unless `gone` (the last step's pairs that had to be looked at
// again) holds it with the same lapses: then it went on from the step before. A pair in neither list is
// forgotten.
void mergeForReport(std::span<const StepPair> kept, std::span<StepPair> found, std::span<const StepPair> gone,
                    std::vector<StepPair>& out);

}  // namespace mv
