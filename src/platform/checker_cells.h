// Where a checker texture drawn square to the screen shows the same square in two frames, its texture
// moved between them: those pixels need no repaint in a window that keeps its picture.
#pragma once

#include <optional>
#include <vector>

#include "platform/frame_damage.h"
#include "platform/render_list.h"

namespace mv {

// Whole pixels [first, end) along one screen axis.
struct PixelSpan {
    int first = 0, end = 0;
    bool operator==(const PixelSpan&) const = default;
};

// Along one axis of `extent` pixels, where texture coordinate 0 falls at `origin` and 1 at `origin + span`,
// the spans on which a checker of `cells` squares shows the same square with the texture offset `before`
// and `after`, each `margin` pixels clear of every square's edge in both.
std::vector<PixelSpan> stillCheckerSpans(float origin, float span, int cells, float before, float after,
                                         int extent, float margin);

// Where a scrolling checker backdrop (`before` in the last frame, `now` in this one) must be repainted on a
// screen of `screen`: the bands along its squares' edges, where they moved, and the boxes `repainted` of
// everything else that changed; none where it did not merely scroll.
std::optional<std::vector<PixelBox>> repaintAroundStillSquares(const ScreenChecker& before,
                                                               const ScreenChecker& now,
                                                               const std::vector<PixelBox>& repainted,
                                                               PixelBox screen);

}  // namespace mv
