// The flat boards' moving props: a spinning teleporter that sends the character to a fixed spot, a box that
// sinks when pressed, and a placeholder that moves nothing.
#pragma once

#include "core/component.h"
#include "core/handle.h"

namespace mv {

class Collider;
class Object;

// Turns slowly about its own z axis; the character that enters it goes to the object tagged "FloorCude".
class Teleport : public Behaviour {
public:
    Handle<Object> destinationPoint;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

// A cube that enters it is pressed: it sinks, and the box pressed before it sinks to the floor.
class PlayerCollision : public Behaviour {
public:
    Handle<Object> CubeObj;  // the box pressed last
    bool startAnim = false;  // the press animation runs
    bool checkColl = false;  // a press is being handled

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine EndPress();
};

class RandomMovingScript : public Behaviour {
public:
    Routine MoveCube();  // nothing starts it
};

}  // namespace mv
