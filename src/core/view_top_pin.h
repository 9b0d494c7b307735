// Holds an object a fixed world distance below the top edge of an orthographic camera's view, so it stays
// in the same band of the screen as the camera's size follows the screen.
#pragma once

#include "core/component.h"
#include "core/handle.h"

namespace mv {

class Camera;

class ViewTopPin : public Behaviour {
public:
    Handle<Camera> camera;
    float belowTop = 1.0f;  // world units from the view's top edge to the object

    void OnEnable() override { pin(); }
    void LateUpdate() override { pin(); }

private:
    void pin();
};

}  // namespace mv
