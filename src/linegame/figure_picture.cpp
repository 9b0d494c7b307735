/*
 * Mirrors a list of local-space lines as child objects with line renderers, and rewrites their
 * width, colour and end points from the picture's current pose at every layout. Since layout also
 * runs in LateUpdate, a change to the pose, width or colour shows without any call.
 */
#include "linegame/figure_picture.h"

#include <string>

#include "core/line_renderer.h"
#include "core/object.h"
#include "core/world.h"

namespace mv {

void FigurePicture::layOut() {
    // Line points live in world space: they are placed again from the picture's pose.
    Transform& self = transform();
    // Compares counts only: new end points in an unchanged number of lines reuse the children.
    if (drawn_.size() != lines.size()) {
        drawn_.clear();
        for (size_t i = 0; i < lines.size(); ++i) {
            Object& o = world().createObject("FigureLine" + std::to_string(i + 1), &self);
            o.addComponent<LineRenderer>();
            drawn_.push_back(o.handle());
        }
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        Object* o = drawn_[i].get();
        LineRenderer* line = o ? o->getComponent<LineRenderer>() : nullptr;
        if (!line) continue;
        // The x scale alone sets the thickness: 0.2 under a scale of 3 gives 0.6.
        line->width = width * self.lossyScale().x;
        line->color = color;
        line->points = {self.transformPoint(lines[i][0]), self.transformPoint(lines[i][1])};
    }
}

}  // namespace mv
