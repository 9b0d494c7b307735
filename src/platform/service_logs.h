// Services are built before their world; once it exists, their log lines go to the world's log.
#pragma once

#include "core/world.h"

namespace mv {

// Also hands over the lines they wrote while starting (such as the no-audio-device fallback).
inline void connectServiceLogs(World& world) {
    world.audio().log().attach(world.log());
    world.device().log().attach(world.log());
}

}  // namespace mv
