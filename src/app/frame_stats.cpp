#include "app/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

namespace mv {
namespace {

std::string row(const char* name, const std::vector<double>& seconds) {
    char line[160];
    std::snprintf(line, sizeof line, "morravel:   %-8s %9.3f %9.3f %9.3f %9.3f\n", name,
                  1e3 * percentile(seconds, 0.5), 1e3 * percentile(seconds, 0.9),
                  1e3 * percentile(seconds, 0.99), 1e3 * percentile(seconds, 1.0));
    return line;
}

}  // namespace

double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0.0;
    const double rank = std::ceil(share * static_cast<double>(samples.size()));
    const size_t at = static_cast<size_t>(std::clamp(rank, 1.0, static_cast<double>(samples.size()))) - 1;
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(at), samples.end());
    return samples[at];
}

void FrameStats::add(double atSeconds, double updateSeconds, std::optional<double> drawSeconds) {
    updates_.push_back(updateSeconds);
    if (drawSeconds) {
        draws_.push_back(*drawSeconds);
        drawnAt_.push_back(atSeconds);
    }
    totals_.push_back(updateSeconds + drawSeconds.value_or(0.0));
}

int FrameStats::peakDrawnInASecond() const {
    size_t peak = 0;
    for (size_t first = 0, end = 0; first < drawnAt_.size(); ++first) {
        while (end < drawnAt_.size() && drawnAt_[end] < drawnAt_[first] + 1.0) ++end;
        peak = std::max(peak, end - first);
    }
    return static_cast<int>(peak);
}

void FrameStats::report(std::ostream& out, double wallSeconds, double processorSeconds) const {
    char line[200];
    const double perSecond = wallSeconds > 0.0 ? drawn() / wallSeconds : 0.0;
    const double core = wallSeconds > 0.0 ? 100.0 * processorSeconds / wallSeconds : 0.0;
    std::snprintf(line, sizeof line,
                  "morravel: frame stats: %d frames in %.1f s, %d drawn (%.1f a second, at most %d in one), "
                  "%d skipped; %.1f%% of a core\n",
                  frames(), wallSeconds, drawn(), perSecond, peakDrawnInASecond(), skipped(), core);
    out << line << "morravel:   ms         median       p90       p99       max\n"
        << row("update", updates_) << row("draw", draws_) << row("frame", totals_);
}

}  // namespace mv
