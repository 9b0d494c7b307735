/*
 * Checks that saturatingAdd returns the plain sum when it fits in an int and otherwise the nearer
 * end of the range.
 */
#include "core/saturating.h"

#include <gtest/gtest.h>

#include <limits>

namespace mv {
namespace {

TEST(Saturating, AddsWithinIntAndHoldsAtItsEnds) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int a, b, sum;
    };
    // kMax + kMin is -1 and must come out unclamped, although both operands sit at the ends.
    const Case cases[] = {
        {0, 1, 1},        {-1, 1, 0},         {kMax - 1, 1, kMax}, {kMax, 1, kMax},  {kMax, kMax, kMax},
        {kMin, -1, kMin}, {kMin, kMin, kMin}, {kMin, 1, kMin + 1}, {kMax, kMin, -1}, {3, 3, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " + " << c.b);
        EXPECT_EQ(saturatingAdd(c.a, c.b), c.sum);
    }
}

}  // namespace
}  // namespace mv
