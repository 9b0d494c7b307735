// Scrolls the texture of the object's own material with the game's scaled time.
#pragma once

#include "core/component.h"

namespace mv {

class texturerotation : public Behaviour {
public:
    float scrollSpeedX = 0.1f;  // texture offset per second
    float scrollSpeedY = 0.1f;
    bool main = true;  // scroll the main texture
    bool bump = true;  // scroll the bump map

    void Update() override;
};

}  // namespace mv
