// A small drawing of a level's figure: its lines between points given in the picture's own space, so the
// drawing follows wherever the picture is placed, scaled or moved.
#pragma once

#include <array>
#include <vector>

#include "core/component.h"
#include "core/math.h"

namespace mv {

class FigurePicture : public Behaviour {
public:
    std::vector<std::array<Vec3, 2>> lines;  // local space
    float width = 0.2f;                      // in the picture's own units
    Vec4 color{0.1f, 0.2f, 0.45f, 1.0f};

    void OnEnable() override { layOut(); }
    void LateUpdate() override { layOut(); }

private:
    void layOut();

    std::vector<Handle<Object>> drawn_;
};

}  // namespace mv
