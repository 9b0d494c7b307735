// The game clock of one world.
#pragma once

#include <cstdint>

namespace mv {

struct Time {
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaxFrameTime = 1.0f / 3.0f;  // a stalled frame does not jump the game ahead

    float timeScale = 1.0f;        // the game's only pause; survives scene loads
    float deltaTime = 0.0f;        // scaled frame time (the fixed step inside FixedUpdate)
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;             // scaled seconds since start
    double unscaledTime = 0.0;     // real seconds since start
    double timeSinceSceneLoad = 0.0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace mv
