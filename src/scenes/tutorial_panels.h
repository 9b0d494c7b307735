// Builds the tutorial's two panels over the hints: the tile-conversion popup with its one Yes button and
// the end panel with Start and Restart, all bound to the tutorial manager. Buttons are named after their
// handlers, so scripts can click them by name.
#pragma once

#include "core/handle.h"
#include "scenes/tutorial_scene.h"

namespace mv {

class Object;
class TutorialManager;
class World;

struct TutorialPanels {
    Handle<Object> ObsPopup;  // child 0 the card, its child 0 the question
    Handle<Object> GameOver;  // "FadeIn" and "FadeOut"
};

// Fills the manager's `ObsPopup` and `GameOver`.
TutorialPanels buildTutorialPanels(World& world, TutorialManager& manager, TutorialLook look);

}  // namespace mv
