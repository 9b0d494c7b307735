// The stroke drawer of the line-drawing puzzle: each press, drag and release draws one straight stroke and
// leaves a thin trigger box along it.
#pragma once

#include <vector>

#include "core/component.h"
#include "core/handle.h"
#include "core/math.h"

namespace mv {

class LineRenderer;
class Object;

class DrawLine2 : public Behaviour {
public:
    Handle<LineRenderer> line;  // the stroke being drawn; none between strokes
    Vec3 mousePos{0.0f};
    Vec3 startPos{0.0f};
    Vec3 endPos{0.0f};

    void Update() override;

    // Every stroke drawn since the scene began that still stands; the level's reset destroys them.
    const std::vector<Handle<Object>>& strokes() const { return strokes_; }

private:
    void createLine();
    void addColliderToLine();
    Vec3 pointerWorldPoint();

    std::vector<Handle<Object>> strokes_;
};

}  // namespace mv
