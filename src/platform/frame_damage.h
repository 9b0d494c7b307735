// What changed on screen between two drawn frames, so a window that keeps its last picture redraws only
// that. A frame is described by what applies to every pixel (the screen, the cameras) and by each thing
// drawn: what it looks like and the box of pixels it can touch.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/math.h"

namespace mv {

class Camera;
struct SceneDraws;

// Whole pixels: x, y from the bottom left, width and height.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelBox&) const = default;
};

struct DrawnThing {
    std::string look;  // equal looks drawn in equal boxes give equal pixels
    PixelBox box;
    bool operator==(const DrawnThing&) const = default;
};

struct FramePicture {
    std::string everywhere;          // screen size and cameras: a change repaints every pixel
    std::vector<DrawnThing> things;  // in drawing order
    bool moving = false;             // particles: no two frames look alike
};

// The box of pixels that can differ between the two pictures on a screen of `screen`; none when none can.
// Things are matched in order: a changed, added or removed thing repaints its old and its new box. A
// picture that moves everywhere (particles) differs everywhere from any other.
std::optional<PixelBox> changedBox(const FramePicture& before, const FramePicture& after, PixelBox screen);

// The old and new boxes of every thing that changed between the pictures, but thing `but`; none where they
// cannot be matched thing by thing.
std::optional<std::vector<PixelBox>> repaintedBut(const FramePicture& before, const FramePicture& after,
                                                  int but);

// For each thing of `after` from `afterFrom` on, whether `before` drew the same one at the same place in
// its list from `beforeFrom` on; none where the screen, the cameras or the number of things changed.
std::vector<bool> sameThings(const FramePicture& before, size_t beforeFrom, const FramePicture& after,
                             size_t afterFrom);

// The cameras and everything they draw, in the order the renderer collects them. A thing's box holds every
// pixel any camera that shows it can shade; lines, 3D texts and particles count as covering the screen.
void describeScene(const std::vector<const Camera*>& cameras, const SceneDraws& draws, PixelBox screen,
                   FramePicture& picture);

// The pixels of a rectangle in pixels (x, y, width, height), with a pixel to spare on each side.
PixelBox boxAround(Vec4 rect);

}  // namespace mv
