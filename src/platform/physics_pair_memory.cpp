#include "platform/physics_pair_memory.h"

namespace mv {
namespace {

bool before(const PairKey& a, const PairKey& b) {
    return a.trigger != b.trigger ? a.trigger < b.trigger : a.other < b.other;
}

}  // namespace

void PairMemory::advance(std::span<const PairKey> pairs, std::vector<std::uint8_t>& isNew) {
    isNew.assign(pairs.size(), 1);
    size_t k = 0;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const PairKey& p = pairs[i];
        while (k < last_.size() && before(last_[k], p)) ++k;
        if (k < last_.size() && !before(p, last_[k]))
            isNew[i] = last_[k].triggerLapses != p.triggerLapses || last_[k].otherLapses != p.otherLapses;
    }
    last_.assign(pairs.begin(), pairs.end());
}

}  // namespace mv
