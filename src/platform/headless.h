// Worlds without a window: tests, the headless driver and benchmarks.
#pragma once

#include <cstdint>
#include <memory>

#include "core/assets.h"
#include "core/preference_store.h"
#include "core/world.h"

namespace mv {

inline constexpr double kHeadlessFrame = 1.0 / 60.0;

// A world with the real physics, the given store (an in-memory one when none is given) and the given data
// files (none when none are given: every read fails, naming the file).
std::unique_ptr<World> makeHeadlessWorld(std::unique_ptr<PreferenceStore> prefs = nullptr,
                                         std::uint64_t seed = 1, std::unique_ptr<Assets> assets = nullptr);

// Runs `frames` fixed 1/60 s frames.
void runFrames(World& world, int frames);

}  // namespace mv
