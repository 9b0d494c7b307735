// The cube game's first scene: the splash with the title, the music that outlives every scene, and the
// start counter.
#pragma once

#include "core/handle.h"
#include "core/math.h"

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

// The night the splash stands on, camera and cover alike.
inline const Vec4 kBootBackdrop{0.05f, 0.06f, 0.12f, 1.0f};

BootScene buildBootScene(World& world);

}  // namespace mv
