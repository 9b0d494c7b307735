#include "platform/checker_cells.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mv {
namespace {

// Checked pixel by pixel against the squares' edges in both frames: every pixel kept shows the same square
// and lies `margin` clear of each edge; a pixel well clear of them all is kept.
TEST(CheckerCells, StillSpansHoldExactlyThePixelsClearOfEveryMovingEdge) {
    struct Case {
        const char* what;
        float origin, span;
        int cells;
        float before, after;
    };
    const Case cases[] = {
        {"still", -1200.0f, 2968.0f, 24, 0.3f, 0.3f},
        {"a pixel a frame", -1200.0f, 2968.0f, 24, 0.30f, 0.30f + 1.0f / 2968.0f},
        {"half a pixel back", -1200.0f, 2968.0f, 24, 1.2f, 1.2f - 0.5f / 2968.0f},
        {"mirrored", 1900.0f, -2968.0f, 24, 0.11f, 0.11f + 3.0f / 2968.0f},
        {"a jump of a third of a square", -1200.0f, 2968.0f, 24, 0.0f, 0.33f / 24.0f},
        {"few large squares", -100.0f, 900.0f, 2, 0.0f, 0.01f},
    };
    constexpr int kExtent = 720;
    constexpr float kMargin = 2.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto square = [&](double x, float offset) {
            return std::floor(c.cells * ((x - c.origin) / c.span + offset));
        };
        // How far x lies from the nearest edge of a square with the texture at `offset`.
        const auto clearance = [&](double x, float offset) {
            const double q = c.cells * ((x - c.origin) / c.span + offset);
            return std::abs(q - std::round(q)) * std::abs(c.span) / c.cells;
        };
        std::vector<bool> kept(kExtent, false);
        for (const PixelSpan& s :
             stillCheckerSpans(c.origin, c.span, c.cells, c.before, c.after, kExtent, kMargin)) {
            ASSERT_LE(0, s.first);
            ASSERT_LE(s.end, kExtent);
            for (int p = s.first; p < s.end; ++p) kept[p] = true;
        }
        int clear = 0;
        for (int p = 0; p < kExtent; ++p) {
            bool sound = true, wellClear = true;
            for (double x : {p + 0.0, p + 0.5, p + 1.0}) {
                sound = sound && square(x, c.before) == square(x, c.after) &&
                        clearance(x, c.before) >= kMargin && clearance(x, c.after) >= kMargin;
                wellClear = wellClear && square(x, c.before) == square(x, c.after) &&
                            clearance(x, c.before) > kMargin + 1 && clearance(x, c.after) > kMargin + 1;
            }
            EXPECT_TRUE(!kept[p] || sound) << "pixel " << p << " is kept too near an edge";
            EXPECT_TRUE(!wellClear || kept[p]) << "pixel " << p << " is repainted for nothing";
            clear += wellClear;
        }
        EXPECT_GT(clear, 0);
    }
}

}  // namespace
}  // namespace mv
