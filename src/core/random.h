// Seeded random numbers; one source per world, so a seeded run repeats exactly.
#pragma once

#include <cstdint>

namespace mv {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);

    // [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // [min, max], both ends included.
    float range(float min, float max);
    float value() { return range(0.0f, 1.0f); }

private:
    std::uint64_t next();
    std::uint64_t state_[2] = {};
};

}  // namespace mv
