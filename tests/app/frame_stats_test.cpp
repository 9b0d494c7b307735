#include "app/frame_stats.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace mv {
namespace {

TEST(FrameStats, PercentilesTakeTheNearestRank) {
    std::vector<double> hundred;
    for (int i = 100; i >= 1; --i) hundred.push_back(i);  // unsorted on purpose
    struct Case {
        std::vector<double> samples;
        double share, value;
    };
    const Case cases[] = {
        {{}, 0.5, 0.0},       {{7.0}, 0.99, 7.0},    {{3.0, 1.0, 2.0}, 0.5, 2.0}, {{1.0, 2.0}, 0.5, 1.0},
        {hundred, 0.9, 90.0}, {hundred, 0.99, 99.0}, {hundred, 1.0, 100.0},       {hundred, 0.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.samples.size() << " samples, share " << c.share);
        EXPECT_DOUBLE_EQ(percentile(c.samples, c.share), c.value);
    }
}

// Skipped frames count in the update and the whole frame, never in the drawing's figures.
TEST(FrameStats, ReportsCountsRatesAndEachPartsDistribution) {
    FrameStats stats;
    for (int i = 0; i < 9; ++i) stats.add(0.1 * i, 0.001, std::nullopt);
    stats.add(0.9, 0.002, 0.010);
    EXPECT_EQ(stats.frames(), 10);
    EXPECT_EQ(stats.drawn(), 1);
    EXPECT_EQ(stats.skipped(), 9);
    std::ostringstream out;
    stats.report(out, 2.0, 0.5);
    const std::string text = out.str();
    for (const char* said :
         {"10 frames in 2.0 s, 1 drawn (0.5 a second, at most 1 in one), 9 skipped; 25.0% of a core",
          "update       1.000     1.000     2.000     2.000",
          "draw        10.000    10.000    10.000    10.000",
          "frame        1.000     1.000    12.000    12.000"})
        EXPECT_NE(text.find(said), std::string::npos) << said << " in\n" << text;
}

// A second is any span of one second, not a second of the clock; a frame a second later starts the next.
TEST(FrameStats, ThePeakCountsTheBusiestSecondWhereverItStarts) {
    struct Case {
        std::vector<double> drawnAt;
        int peak;
    };
    const Case cases[] = {
        {{}, 0},
        {{0.0, 1.0, 2.0}, 1},
        {{0.0, 0.6, 1.2, 1.3, 1.5, 2.9}, 4},
        {{0.5, 0.9, 1.1, 1.4}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.drawnAt));
        FrameStats stats;
        for (double at : c.drawnAt) {
            stats.add(at, 0.001, 0.002);
            stats.add(at, 0.001, std::nullopt);
        }
        EXPECT_EQ(stats.peakDrawnInASecond(), c.peak);
    }
}

}  // namespace
}  // namespace mv
