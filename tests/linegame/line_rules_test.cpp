/*
 * Pins down the puzzle rules that need no world: reading the clock, measuring a stroke, getting a
 * segment number from an object name, and deciding the win and the next hint. Most are tables of
 * inputs with expected results, weighted towards the limits. The win and hint tests share the
 * marks helper, which turns lists of segments into the flags the rules read, while the solution
 * list itself supplies the hint order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "linegame/line_clock.h"
#include "linegame/line_win_test.h"
#include "linegame/segment_name.h"
#include "linegame/stroke_geometry.h"

namespace mv {
namespace {

TEST(LineClock, ShowsMinutesAndSecondsWithTwoDigitsAndTimesOutUnderOneSecond) {
    struct Case {
        float left;
        const char* minutes;
        const char* seconds;
        bool timedOut;
    };
    // Fractions are cut towards zero: 299.98 becomes 299 s, shown as 04:59, and -5.2 becomes -5,
    // where rounding down would give -6. Minutes wrap at the hour: 3725 s is 62 min 5 s and shows
    // as 02:05. Time is out below one whole second, so 1.0 still runs and 0.99 does not.
    const Case cases[] = {
        {300.0f, "05", "00", false}, {299.98f, "04", "59", false}, {61.5f, "01", "01", false},
        {60.0f, "01", "00", false},  {59.99f, "00", "59", false},  {1.0f, "00", "01", false},
        {0.99f, "00", "00", true},   {0.0f, "00", "00", true},     {-0.5f, "00", "00", true},
        {-5.2f, "00", "-05", true},  {3725.0f, "02", "05", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        const ClockReading r = readClock(c.left);
        EXPECT_EQ(twoDigits(r.minutes), c.minutes);
        EXPECT_EQ(twoDigits(r.seconds), c.seconds);
        EXPECT_EQ(r.timedOut(), c.timedOut);
    }
    // Two digits is a minimum width: longer numbers are not cut.
    EXPECT_EQ(twoDigits(123), "123");
    // NaN compares false with every number, so a plain "less than one" test would let the clock
    // run on; it must count as timed out.
    EXPECT_TRUE(readClock(std::numeric_limits<float>::quiet_NaN()).timedOut());
    EXPECT_TRUE(readClock(-std::numeric_limits<float>::infinity()).timedOut());
}

TEST(StrokeGeometry, AngleSizeAndMidpoint) {
    struct Case {
        Vec3 start, end;
        float angle, length;
    };
    const float diagonal = std::sqrt(2.0f);
    // Swapping start and end keeps the angle, because it describes the line and not the direction
    // of drawing. Vertical strokes give 90 both ways, and falling ones a negative angle. The
    // stroke to (2, 1) has slope 1/2, hence 26.565 degrees and length sqrt(5).
    const Case cases[] = {
        {{0, 0, 0}, {2, 0, 0}, 0.0f, 2.0f},
        {{2, 0, 0}, {0, 0, 0}, 0.0f, 2.0f},
        {{0, 0, 0}, {0, 3, 0}, 90.0f, 3.0f},
        {{0, 3, 0}, {0, 0, 0}, 90.0f, 3.0f},
        {{0, 0, 0}, {1, 1, 0}, 45.0f, diagonal},
        {{1, 1, 0}, {0, 0, 0}, 45.0f, diagonal},
        {{0, 0, 0}, {1, -1, 0}, -45.0f, diagonal},
        {{1, 0, 0}, {0, 1, 0}, -45.0f, diagonal},
        {{0, 0, 0}, {2, 1, 0}, 26.565052f, std::sqrt(5.0f)},
        {{1, 1, 0}, {1, 1, 0}, 0.0f, 0.0f},  // a tap: no length, and a finite angle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.start.x << "," << c.start.y << " -> " << c.end.x << "," << c.end.y);
        const float angle = strokeAngle(c.start, c.end);
        ASSERT_TRUE(std::isfinite(angle));
        EXPECT_NEAR(angle, c.angle, 1e-4f);
        EXPECT_NEAR(strokeBoxSize(c.start, c.end).x, c.length, 1e-5f);
        // The box is 0.1 thick whatever the length, even for a tap.
        EXPECT_FLOAT_EQ(strokeBoxSize(c.start, c.end).y, 0.1f);
        const Vec3 mid = strokeMidpoint(c.start, c.end);
        EXPECT_FLOAT_EQ(mid.x, (c.start.x + c.end.x) / 2);
        EXPECT_FLOAT_EQ(mid.y, (c.start.y + c.end.y) / 2);
    }
}

TEST(SegmentName, TheNumberAfterFiveCharacters) {
    // The first five characters may be anything, as "ab cd7" shows. What follows must be a plain
    // number from 1 to 106: no sign, leading zero or trailing letter. "Seg7" has only four
    // characters, so nothing is left to read.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"Segmt7", 7},  {"ab cd7", 7},   {"xxxxx42", 42}, {"Segmt106", 106}, {"Segmt107", {}},
        {"Segmt0", {}}, {"Segmt07", {}}, {"Segmt", {}},   {"Seg7", {}},      {"Segmt1000", {}},
        {"Segmtx", {}}, {"Segmt1a", {}}, {"Segmt-1", {}}, {"", {}},
    };
    for (auto [name, segment] : cases) EXPECT_EQ(segmentOfName(name), segment) << name;
    // Names made for one, two and three digits must read back to the same number.
    for (int n : {1, 9, 10, 99, 100, 106}) EXPECT_EQ(segmentOfName(segmentObjectName(n)), n);
}

// Segments count from 1 and the flags from 0. Callers must pass real segment numbers: 0 would
// become a huge index after the cast.
SegmentMarks marks(const std::vector<int>& solution, const std::vector<int>& drawn) {
    SegmentMarks m;
    for (int s : solution) m.inSolution[static_cast<size_t>(s - 1)] = true;
    for (int s : drawn) m.drawn[static_cast<size_t>(s - 1)] = true;
    return m;
}

TEST(LineWinTest, ExactlyTheSolutionWins) {
    const std::vector<int> solution{29, 30, 1, 2};
    struct Case {
        const char* what;
        std::vector<int> drawn;
        bool won;
    };
    // Drawing order does not matter, but one extra segment spoils the win just as a missing one
    // does.
    const Case cases[] = {
        {"all four", {1, 2, 29, 30}, true},
        {"one missing", {1, 2, 29}, false},
        {"one more", {1, 2, 29, 30, 106}, false},
        {"nothing", {}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(isLevelWon(solution, marks(solution, c.drawn)), c.won) << c.what;
    // With no solution, nothing is missing and nothing is extra, so a bare comparison would call
    // it won.
    EXPECT_FALSE(isLevelWon({}, marks({}, {}))) << "no level loaded";
}

TEST(LineWinTest, HintIsTheUndrawnEntryWithTheLowestOrdinal) {
    const std::vector<int> solution{40, 3, 77, 12};
    // 40 comes before 3 because the hint follows the list's order and not the size of the numbers.
    EXPECT_EQ(nextHintSegment(solution, marks(solution, {})), 40);
    EXPECT_EQ(nextHintSegment(solution, marks(solution, {40})), 3);
    // Segment 5 is drawn but not part of the solution, and it does not affect the hint. With 40, 3
    // and 12 done, 77 is the one left.
    EXPECT_EQ(nextHintSegment(solution, marks(solution, {40, 3, 12, 5})), 77);
    EXPECT_EQ(nextHintSegment(solution, marks(solution, solution)), std::nullopt);
    EXPECT_EQ(nextHintSegment({}, marks({}, {})), std::nullopt);
}

}  // namespace
}  // namespace mv
