// The line-drawing puzzle's boot: writes its first-run defaults once and opens its menu.
#pragma once

#include "core/component.h"

namespace mv {

class PreloadScript : public Behaviour {
public:
    void Start() override;
};

}  // namespace mv
