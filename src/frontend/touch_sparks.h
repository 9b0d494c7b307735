// The touch-down effect: a copy of the template where a finger first touches the screen.
#pragma once

#include "core/component.h"
#include "core/handle.h"
#include "core/object.h"
#include "core/world.h"

namespace mv {

class Trail_particle : public Behaviour {
public:
    Prefab trail;  // the copy made at each new touch; it ends its own life

    void FixedUpdate() override;

    Handle<Object> lastClone() const { return clone; }

private:
    Handle<Object> clone;
};

}  // namespace mv
