// The orbit camera of a cube level: drags that start on a "Wall" collider circle the camera around the
// cube; drags that start on a face tile stay swipes for the level manager.
#pragma once

#include "board/orbit_view.h"
#include "core/audio_clip.h"
#include "core/audio_source.h"
#include "core/component.h"
#include "core/handle.h"
#include "core/math.h"
#include "core/transform.h"
#include "frontend/menu_inputs.h"

namespace mv {

class CubeRotation : public Behaviour {
public:
    // The camera's view: its target, angles, speeds, limits, finger and wall.
    OrbitView view;
    // The view's target and drag flag under the names the scenes know.
    Handle<Transform>& target = view.target;
    bool& isMoving = view.isMoving;
    Handle<MenuInputs> mi;
    Handle<AudioSource> arc;
    AudioClip buttonSound;

    void Start() override;
    void Update() override;

    // Back to the view the level started with.
    void ResetCube();

    float yaw() const { return view.x; }
    float pitch() const { return view.y; }

protected:
    // A variant without the in-level menu gate overrides this; the steps stay the same.
    virtual bool gateClosed() const;
    // A touch that begins over the user interface starts no drag, besides the gate's pointer test.
    virtual bool startOverUiRefused() const { return true; }
    // A press on the wall has just started a drag.
    virtual void dragStarted() {}
    // `ResetCube` plays its click.
    virtual bool resetClicks() const { return true; }

private:
    Quat orgRotation = identityQuat();
    Vec3 orgPosition{0.0f};
    float orgX = 0;
    float orgY = 0;
};

}  // namespace mv
