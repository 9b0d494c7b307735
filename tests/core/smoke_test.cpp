/*
 * Checks that a headless world without objects runs frames and counts them.
 */
#include <gtest/gtest.h>

#include "platform/headless.h"

namespace mv {
TEST(World, RunsEmptyFrames) {
    auto world = makeHeadlessWorld();
    runFrames(*world, 3);
    EXPECT_EQ(world->frameCount(), 3);
}
}  // namespace mv
