// Adding to counters that come back from storage, where any int may have been written.
#pragma once

#include <limits>

namespace mv {

// a + b, held at the ends of int instead of overflowing: a counter at the top stays at the top.
constexpr int saturatingAdd(int a, int b) noexcept {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace mv
