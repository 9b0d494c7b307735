// The sensors of a flat board's tiles and obstacles, told on every physics step of each collider that stays
// in their trigger.
#pragma once

#include "core/component.h"

namespace mv {

class Collider;

// On a free tile: while an obstacle stands on it, it cannot be tapped.
class CheckObstacle : public Behaviour {
public:
    void FixedUpdate() override;
    void OnTriggerStay(Collider& other) override;

private:
    // Any obstacle in the trigger covers the tile, whichever collider is told last; a step that sees none
    // frees it again, since no callback tells when the obstacle went.
    bool sawObstacle_ = false;
};

// On a teleporter tile: an obstacle stands on it. Nothing reads it.
class CheckTeleport : public Behaviour {
public:
    bool isActive = false;
    void OnTriggerStay(Collider& other) override;
};

// On an obstacle: an arm makes it holdable, a neutral sensor object inert.
class ObstacleTap : public Behaviour {
public:
    void OnTriggerStay(Collider& other) override;
};

}  // namespace mv
