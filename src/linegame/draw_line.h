// A finger trail: the first touch leaves a line through the points it moves over, cleared 2 s after the
// touch ends. It is decoration; nothing in the puzzle reads it.
#pragma once

#include <cstddef>

#include "core/component.h"
#include "core/handle.h"

namespace mv {

class LineRenderer;

class DrawLine : public Behaviour {
public:
    void Awake() override;
    void Update() override;

private:
    Routine clearTrail();

    Handle<LineRenderer> trail;
    size_t index = 0;
};

}  // namespace mv
