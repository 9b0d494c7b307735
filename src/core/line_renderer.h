// A line strip through world-space points, drawn as a flat band that faces the camera.
#pragma once

#include <vector>

#include "core/component.h"
#include "core/math.h"

namespace mv {

class LineRenderer : public Component {
public:
    std::vector<Vec3> points;  // world space; the object's transform does not move them
    float width = 0.1f;        // world units
    Vec4 color{1.0f};          // unlit; alpha below 1 blends
    bool loop = false;         // joins the last point back to the first
};

}  // namespace mv
