// The 3D cursor: an object kept on the pointer's ray at a fixed distance from the main camera.
#pragma once

#include "core/component.h"
#include "core/handle.h"

namespace mv {

class Object;

class mouseTrail : public Behaviour {
public:
    Handle<Object> cursorObject;
    float distance = 1.5f;

    void Update() override { ObjectFollowCursor(); }

private:
    void ObjectFollowCursor();
};

}  // namespace mv
