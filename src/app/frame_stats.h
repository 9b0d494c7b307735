// What the window's frames cost, kept for --frame-stats: how many frames were drawn and how many skipped
// (their picture was already on screen, or the display had not refreshed yet), and how long each frame's
// update and drawing took, reported at exit as a distribution.
#pragma once

#include <iosfwd>
#include <optional>
#include <vector>

namespace mv {

class FrameStats {
public:
    // One frame of the loop, begun `atSeconds` into the run: its update (input, the world's frame, the
    // overlay and the signature), and its drawing up to the swap's return when it was drawn.
    void add(double atSeconds, double updateSeconds, std::optional<double> drawSeconds);

    int drawn() const { return static_cast<int>(draws_.size()); }
    int skipped() const { return frames() - drawn(); }
    int frames() const { return static_cast<int>(updates_.size()); }
    // The most frames drawn in any one second of the run.
    int peakDrawnInASecond() const;

    // Frame counts, frames drawn a second over `wallSeconds` and at the peak, the share of a core the
    // process used over them, and the median, p90, p99 and max of each part in milliseconds.
    void report(std::ostream& out, double wallSeconds, double processorSeconds) const;

private:
    std::vector<double> updates_;
    std::vector<double> draws_;
    std::vector<double> drawnAt_;  // in order
    std::vector<double> totals_;   // update plus draw, of every frame
};

// The value below which `share` (0..1) of `samples` lie, by the nearest rank; 0 for none.
double percentile(std::vector<double> samples, double share);

}  // namespace mv
