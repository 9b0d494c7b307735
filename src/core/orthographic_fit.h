// Keeps a world rectangle around an orthographic camera's centre in view on any screen shape: the camera's
// half height follows the screen, so the rectangle is whole in portrait and landscape alike.
#pragma once

#include "core/component.h"
#include "core/math.h"

namespace mv {

class OrthographicFit : public Behaviour {
public:
    Vec2 view{10.0f, 10.0f};  // world width and height that must stay in sight

    void OnEnable() override { fit(); }
    void LateUpdate() override { fit(); }

    // The half height that shows `view` whole at `aspect` (width over height).
    static float sizeFor(Vec2 view, float aspect);

private:
    void fit();
};

}  // namespace mv
