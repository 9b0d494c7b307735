// The finger trail: a line through the points the first finger moves over, in world space at a fixed depth
// before the camera, cleared half a second after the finger lifts.
#pragma once

#include "core/component.h"
#include "core/handle.h"

namespace mv {

class LineRenderer;

// Depth before the main camera at which the touch effects appear.
inline constexpr float kTouchEffectDepth = 15.0f;

class Trail_particle_move : public Behaviour {
public:
    void Start() override;
    void Update() override;
    void HideTrail();

private:
    Routine DisableTouch();

    Handle<LineRenderer> lineRenderer;
    int i = 0;
};

}  // namespace mv
