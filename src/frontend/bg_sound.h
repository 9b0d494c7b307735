// The game's music: one object named "BgSound" that outlives every scene load and keeps playing or
// paused across them. It reads the sound setting once; the menu's music switch plays or pauses it after.
#pragma once

#include <string_view>

#include "core/component.h"

namespace mv {

inline constexpr std::string_view kBgSoundName = "BgSound";

class BgSound : public Behaviour {
public:
    void Awake() override;
    void Start() override;

private:
    bool duplicate_ = false;
};

}  // namespace mv
