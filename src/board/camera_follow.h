// A camera that keeps its starting offset from an object, without turning.
#pragma once

#include "core/component.h"
#include "core/handle.h"
#include "core/math.h"
#include "core/object.h"

namespace mv {

class CameraFollow : public Behaviour {
public:
    Handle<Object> player;
    Vec3 offset{0.0f};

    void Start() override;
    void LateUpdate() override;
};

}  // namespace mv
