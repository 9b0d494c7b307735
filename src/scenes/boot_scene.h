// The cube game's first scene: the splash with the title, the music that outlives every scene, and the
// start counter.
#pragma once

#include "core/handle.h"

namespace mv {

class BgSound;
class GameManager;
class SplashScript;
class StartScript;
class World;

struct BootScene {
    Handle<SplashScript> splash;
    Handle<StartScript> title;
    Handle<BgSound> music;
    Handle<GameManager> starts;
};

BootScene buildBootScene(World& world);

}  // namespace mv
