// The dot grid of the line-drawing puzzle: 35 dots, seven to a row over five rows, and the 106 segments
// that join neighbouring dots. Dots and segments count from 1.
#pragma once

#include <array>
#include <optional>

namespace mv::linegrid {

inline constexpr int kColumns = 7;
inline constexpr int kRows = 5;
inline constexpr int kDotCount = kColumns * kRows;
inline constexpr int kSegmentCount = 106;

constexpr int dotAt(int row, int column) {
    return kColumns * (row - 1) + column;
}
constexpr int rowOf(int dot) {
    return (dot - 1) / kColumns + 1;
}
constexpr int columnOf(int dot) {
    return (dot - 1) % kColumns + 1;
}

}  // namespace mv::linegrid

namespace mv {

// The two dots of segment n at index n - 1: verticals, then horizontals row by row, then the two diagonal
// directions band by band, in the order the level files number them.
extern const std::array<int, linegrid::kSegmentCount> ColliderIndex1;
extern const std::array<int, linegrid::kSegmentCount> ColliderIndex2;

namespace linegrid {

struct SegmentDots {
    int first = 0;
    int second = 0;
};

// Segments 1..kSegmentCount; none outside.
std::optional<SegmentDots> dotsOf(int segment);
// The segment joining two neighbouring dots, in either order; none for dots that are not neighbours.
std::optional<int> segmentBetween(int dotA, int dotB);

}  // namespace linegrid
}  // namespace mv
