// The sensor on a top tile: whether the tile may be walked on and which small cube lies under it.
#pragma once

#include "core/component.h"
#include "core/handle.h"

namespace mv {

class Object;

class WalkScript : public Behaviour {
public:
    bool isActive = false;      // a blue cube is under the tile and no character stands on it
    Handle<Object> triggerObj;  // the small cube last seen under the tile, blue or not

    // There is no exit: a fact keeps the value of the last report.
    void OnTriggerStay(Collider& other) override;
};

}  // namespace mv
