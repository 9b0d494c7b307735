// Blinks a decorative object on and off once a second.
#pragma once

#include "core/component.h"
#include "core/handle.h"

namespace mv {

class Object;

class CloudScript : public Behaviour {
public:
    // Another object than this one: the blinking routine would end with the object that runs it.
    Handle<Object> cloudColl;

    void Start() override;

private:
    Routine HideObject();
};

}  // namespace mv
