// Builds the tutorial's hints: the titles in the header, the step texts in the panel under the cube, the
// pointers over the tiles, the orbit hint and the buzzing phone, each with "TutorialAnim" (it comes in, the
// default) and "TutorialAnimRev" (it goes), all hidden until their step shows them. The header and the
// footer are the manager's two backgrounds, with the three looks of Genius, Blitz and Chromatic. The hint
// layer lets every press through to the cube and the camera.
#pragma once

#include "core/handle.h"
#include "scenes/tutorial_pointers.h"
#include "scenes/tutorial_scene.h"

namespace mv {

class TutorialManager;

// What the camera's orbit step shows; the manager's own hints are filled in place.
struct OrbitHint {
    Handle<Object> Swipe, SwipeTxt, SwipeTxt2;
};

OrbitHint buildTutorialHints(World& world, TutorialManager& manager, const BoardParts& board,
                             const PointerView& view, TutorialLook look);

}  // namespace mv
