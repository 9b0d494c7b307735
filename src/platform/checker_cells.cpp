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

}  // namespace mv
