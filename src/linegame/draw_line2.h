// The stroke drawer of the line-drawing puzzle: each press, drag and release draws one straight stroke and
// leaves a thin trigger box along it.
#pragma once

#include "core/component.h"

namespace mv {

class DrawLine2 : public Behaviour {
public:
    void Update() override;
};

}  // namespace mv
