// A decorative cube that turns one of its vertical planes at random at a steady pace, with no input. The
// turning itself is the board's `CubeAnim` on each plane object; this only picks the plane and starts it.
#pragma once

#include <vector>

#include "core/component.h"
#include "core/handle.h"
#include "core/object.h"

namespace mv {

class SelfTurningCube : public Behaviour {
public:
    std::vector<Handle<Object>>
        TouchPlane;       // index p is the plane named p + 1, each with a disabled `CubeAnim`
    float mytime = 5.0f;  // seconds between two turns

    void Start() override;

protected:
    explicit SelfTurningCube(int sizeRow) : sizeRow_(sizeRow) {}

private:
    Routine SetParent();
    // A plane that is still active has not handed its cubes back yet.
    bool planeTurning() const;

    int sizeRow_;     // the "CurrentLevel" this cube writes
    int level = 0;    // read back from "CurrentLevel"
    int planes_ = 0;  // vertical planes 2N of that size
    // Planes never to pick; nothing sets them, so plane 0 is never picked.
    int val1 = 0, val2 = 0, val3 = 0, val4 = 0;
};

// The main menu's 5 x 5 x 5 cube.
class MenuCubeRotation : public SelfTurningCube {
public:
    MenuCubeRotation() : SelfTurningCube(3) {}
};

// The profile screen's 3 x 3 x 3 cube.
class Profile_cube : public SelfTurningCube {
public:
    Profile_cube() : SelfTurningCube(1) {}
    void OnNextClick();
};

}  // namespace mv
