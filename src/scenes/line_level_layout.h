// Where the line puzzle's level scene puts things in the world: the dot grid in the middle of the screen,
// the level picture in the top band, and the view the camera keeps whole (720 x 1280 portrait reference).
#pragma once

#include "core/math.h"

namespace mv::linelayout {

inline constexpr float kSpacing = 1.5f;  // world units between neighbouring dots
inline constexpr float kGridCentreY = -0.3f;
// The camera keeps this much of the world in view: the grid with a margin across, the top band, the grid
// and the shell's bottom bar down.
inline const Vec2 kView{10.8f, 18.7f};
inline const Vec3 kPictureCentre{0.0f, 7.4f, 0.0f};
inline constexpr float kPictureScale = 0.34f;

// Row 1 on top, column 1 on the left.
Vec3 dotPosition(int dot);
// The point a segment's trigger sits on: the middle of a straight one, and for a diagonal a point nearer
// its first dot, away from the crossing diagonal and from the straight segments alongside.
Vec3 segmentMarkPosition(int segment);

}  // namespace mv::linelayout
