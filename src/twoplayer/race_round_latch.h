// What the race's characters need from the race's board controller beyond the turn locks of its two boards
// (read through `CubeLevelManager::boardPlay`): the latch that scores a round once. The board controller
// carries it beside its `CubeLevelManager` base.
#pragma once

namespace mv {

class RaceRoundLatch {
public:
    bool isOnce = false;  // a round has been decided in this scene

protected:
    RaceRoundLatch() = default;
    RaceRoundLatch(const RaceRoundLatch&) = default;
    RaceRoundLatch& operator=(const RaceRoundLatch&) = default;
    ~RaceRoundLatch() = default;
};

}  // namespace mv
