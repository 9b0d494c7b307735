// A teleporter tile: the character standing on it vanishes after a second and comes back half a second later
// on a tile drawn at random, with the markers around its new tile lit.
#pragma once

#include "core/component.h"
#include "core/handle.h"

namespace mv {

class Collider;
class Object;
class PlayerMovement;

class TeleportScript : public Behaviour {
public:
    void Start() override;
    void OnTriggerStay(Collider& other) override;

    // ---- read by tests ----
    bool teleporting() const { return isCollided; }
    int startTile() const { return oldIndex; }

private:
    Routine EnablePlayer(Handle<Object> character);
    void landAt(Object& character, Object& tile, int r);

    int oldIndex = 0;  // the board's start tile, never a target
    Handle<PlayerMovement> pm;
    bool isCollided = false;  // a teleport is under way
};

}  // namespace mv
