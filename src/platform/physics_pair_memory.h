// Tells a step's overlapping pairs that are new from those that went on from the step before.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace mv {

struct PairKey {
    std::uint64_t trigger = 0;  // collider serials
    std::uint64_t other = 0;
    std::uint32_t triggerLapses = 0;  // a collider that stopped existing in between starts its pairs afresh
    std::uint32_t otherLapses = 0;
};

class PairMemory {
public:
    // `pairs` sorted by (trigger, other). Sets isNew[i] for each pair the last step did not have, then
    // remembers exactly these: a pair missing from one step is forgotten.
    void advance(std::span<const PairKey> pairs, std::vector<std::uint8_t>& isNew);

private:
    std::vector<PairKey> last_;
};

}  // namespace mv
