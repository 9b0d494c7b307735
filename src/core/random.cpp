/*
 * Expands one 64-bit seed into two state words and steps them to draw integers and floats. Each
 * draw advances that state once, so results depend on the seed and the order of calls; an empty
 * integer range draws nothing.
 */
#include "core/random.h"

namespace mv {
namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
}  // namespace

void Random::reseed(std::uint64_t seed) {
    state_[0] = splitmix(seed);
    state_[1] = splitmix(seed);
}

std::uint64_t Random::next() {  // xorshift128+
    std::uint64_t s1 = state_[0];
    const std::uint64_t s0 = state_[1];
    state_[0] = s0;
    s1 ^= s1 << 23;
    state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return state_[1] + s0;
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(next() % span));
}

float Random::range(float min, float max) {
    // The top 24 bits fit a float exactly, and dividing by 2^24 - 1 lets u reach both 0 and 1.
    const float u = static_cast<float>(next() >> 40) / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * u;
}

}  // namespace mv
