// The plane rotators' shared design: a plane object gathers the small cubes its trigger reports, turns by a
// quarter turn towards the target of its axis table, and hands the cubes back to the cube's body.
#pragma once

#include "core/component.h"
#include "core/handle.h"
#include "core/math.h"
#include "core/transform.h"

namespace mv {

class PlaneRotator : public Behaviour {
public:
    Handle<Transform> ParentObj;  // the cube's body; cubes return to it after a turn
    bool rotate = false;
    float speed = 100;  // degrees per second of scaled time
    // The board's row of the cube sizes. Set by the scene: a "CurrentLevel" written by another scene's
    // loader must never change how many cubes a turn gathers.
    int boardRow = 0;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void Update() override;

    // The signed sum of this plane's quarter turns, in degrees; never wrapped.
    float accumulatedAngle() const { return rotation; }

protected:
    // +90 or -90: the turn that the next full gathering starts.
    virtual float quarterTurn() const = 0;
    // Euler target of plane `b` (1-based) on a cube of edge n after an accumulated angle r.
    virtual Vec3 targetEuler(int b, int n, float r) const = 0;
    virtual Routine StopRotation() = 0;
    // Gives every cube back to the body and puts the plane to rest.
    void handBack();

    bool checkTouch = true;

private:
    int index = 0;
    float rotation = 0;
    Quat qTo = identityQuat();
    int level = 0;  // `boardRow` as it was when enabled
};

}  // namespace mv
