// The race's two orbit cameras in one component. A drag on the left half of the screen that starts on the
// "Wall" collider circles the main camera around its target; one on the right half that starts on "Wall1"
// circles the second camera, which is rolled over and turns the other way, as the player across the table
// sees it. Each drag belongs to the finger that started it and ends when that finger lifts, on either half.
#pragma once

#include "board/level_result.h"
#include "board/orbit_view.h"
#include "core/camera.h"
#include "core/component.h"
#include "core/handle.h"
#include "core/transform.h"

namespace mv {

class CubeRotationMP : public Behaviour {
public:
    Handle<Transform> target;   // the point the main camera circles
    Handle<Transform> starget;  // the point the second camera circles
    Handle<Camera> mainCam;
    Handle<Camera> secCam;
    int lm = 100;  // length of the drag-start rays, in world units

    CubeRotationMP();

    void Start() override;
    void Update() override;
    // The lifts of fingers that are down now go unseen while switched off.
    void OnDisable() override;

    // One player's camera alone stops circling (its drag ends) or circles again: the loser of a round can
    // no longer turn its view, the winner still can.
    void setCameraEnabled(RacePlayer player, bool on);
    bool cameraEnabled(RacePlayer player) const;

    // ---- read by tests ----
    const OrbitView& mainView() const { return main_; }
    const OrbitView& secondView() const { return second_; }
    bool isMoving1() const { return second_.isMoving; }  // the second camera's drag
    bool isMoving2() const { return main_.isMoving; }    // the main camera's drag

private:
    OrbitView main_;
    OrbitView second_;
    bool mainOn_ = true;    // player 1's
    bool secondOn_ = true;  // player 2's
};

}  // namespace mv
