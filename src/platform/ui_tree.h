// The graphics of every canvas in draw order, with where they are drawn and what the groups above them say.
// Built fresh whenever it is needed: canvases are small, and a stale copy could outlive its objects.
#pragma once

#include <optional>
#include <vector>

#include "core/handle.h"
#include "core/ui_graphic.h"
#include "core/ui_layout.h"

namespace mv {

class World;
class Object;

struct UiElement {
    Handle<Graphic> graphic;
    PixelRect rect;                 // drawn, in screen pixels
    std::optional<PixelRect> clip;  // the RectMasks above, intersected
    float alpha = 1.0f;             // the CanvasGroups above, multiplied
    bool takesPresses = false;      // a raycast target under groups that block raycasts
    float fontScale = 1.0f;         // drawn pixels per font pixel
};

// All the graphics, or only those that take presses: what hit tests read, for a fraction of the handles.
enum class UiElements { all, pressTargets };

// Root canvases that are active and enabled, lowest sort order first (creation order among equals); under
// each, depth first in sibling order. Inactive objects and disabled graphics are left out.
std::vector<UiElement> collectUi(const World& world, UiElements which = UiElements::all);

// The object of the topmost element that takes a press at the point.
Object* hitTest(const std::vector<UiElement>& elements, Vec2 screenPoint);

}  // namespace mv
