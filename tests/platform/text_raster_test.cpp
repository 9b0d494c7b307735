#include <gtest/gtest.h>

#include "platform/text_raster.h"

namespace mv {
namespace {

// One face serves every size: a text must come out as it would from a rasterizer that only ever drew that
// size, whatever sizes were drawn between (32, the size a rasterizer opens its face at, included).
TEST(TextRaster, EverySizeDrawsAsIfItWereTheOnlyOne) {
    TextRasterizer shared;
    if (!shared.error().empty()) GTEST_SKIP() << shared.error();
    const int sizes[] = {36, 96, 12, 32, 36, 512, 96};
    for (int size : sizes) {
        SCOPED_TRACE(size);
        TextRasterizer alone;
        const TextImage expected = alone.render("Tap to start\nMorravel", size, TextAlignment::center, 1.0f);
        ASSERT_FALSE(expected.image.empty());
        const TextImage got = shared.render("Tap to start\nMorravel", size, TextAlignment::center, 1.0f);
        EXPECT_EQ(got.lineHeight, expected.lineHeight);
        EXPECT_EQ(got.image.width, expected.image.width);
        EXPECT_EQ(got.image.height, expected.image.height);
        EXPECT_TRUE(got.image.rgba == expected.image.rgba);
    }
}

}  // namespace
}  // namespace mv
