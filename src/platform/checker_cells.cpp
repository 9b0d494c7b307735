#include "platform/checker_cells.h"

#include <algorithm>
#include <cmath>

namespace mv {

std::vector<PixelSpan> stillCheckerSpans(float origin, float span, int cells, float before, float after,
                                         int extent, float margin) {
    std::vector<PixelSpan> spans;
    if (cells <= 0 || extent <= 0 || !(std::abs(span) > 0.0f)) return spans;
    const auto squares = [&](double x, float offset) {
        return static_cast<double>(cells) * ((x - origin) / span + offset);
    };
    // Every square's edge on screen in either frame, and the screen's own ends.
    std::vector<double> edges{0.0, static_cast<double>(extent)};
    for (float offset : {before, after}) {
        const double a = squares(0.0, offset), b = squares(extent, offset);
        for (double n = std::floor(std::min(a, b)); n <= std::ceil(std::max(a, b)); n += 1.0) {
            const double x = origin + span * (n / cells - offset);
            if (x > 0.0 && x < extent) edges.push_back(x);
        }
    }
    std::sort(edges.begin(), edges.end());
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const double mid = (edges[i] + edges[i + 1]) / 2;
        if (std::floor(squares(mid, before)) != std::floor(squares(mid, after))) continue;
        // The screen's ends are no square's edge: nothing is left there.
        const int first = i == 0 ? 0 : static_cast<int>(std::ceil(edges[i] + margin));
        const int end = i + 2 == edges.size() ? extent : static_cast<int>(std::floor(edges[i + 1] - margin));
        if (end > first) spans.push_back({first, end});
    }
    return spans;
}

// Inside its squares, two pixels clear of their edges in both frames, the texture's rounding never reaches
// and the colour stays.
std::optional<std::vector<PixelBox>> repaintAroundStillSquares(const ScreenChecker& before,
                                                               const ScreenChecker& now,
                                                               const std::vector<PixelBox>& repainted,
                                                               PixelBox screen) {
    constexpr float kSame = 1e-3f;
    if (before.draw != now.draw || before.cells != now.cells || before.color != now.color ||
        glm::any(glm::greaterThan(glm::abs(before.origin - now.origin), Vec2(kSame))) ||
        glm::any(glm::greaterThan(glm::abs(before.span - now.span), Vec2(kSame))))
        return std::nullopt;
    constexpr float kMargin = 2.0f;
    std::vector<PixelBox> boxes = repainted;
    const auto bandsBetween = [&](const std::vector<PixelSpan>& spans, int extent, bool columns) {
        int from = 0;
        for (size_t i = 0; i <= spans.size(); ++i) {
            const int to = i < spans.size() ? spans[i].first : extent;
            if (to > from)
                boxes.push_back(columns ? PixelBox{from, 0, to - from, screen.height}
                                        : PixelBox{0, from, screen.width, to - from});
            if (i < spans.size()) from = spans[i].end;
        }
    };
    bandsBetween(stillCheckerSpans(now.origin.x, now.span.x, now.cells, before.offset.x, now.offset.x,
                                   screen.width, kMargin),
                 screen.width, true);
    bandsBetween(stillCheckerSpans(now.origin.y, now.span.y, now.cells, before.offset.y, now.offset.y,
                                   screen.height, kMargin),
                 screen.height, false);
    return boxes;
}

}  // namespace mv
