#include "platform/headless.h"

#include "platform/memory_preference_store.h"
#include "platform/physics_world.h"

namespace mv {

std::unique_ptr<World> makeHeadlessWorld(std::unique_ptr<PreferenceStore> prefs, std::uint64_t seed) {
    Services services;
    services.prefs = prefs ? std::move(prefs) : std::make_unique<MemoryPreferenceStore>();
    services.physics = makePhysicsEngine();
    return std::make_unique<World>(std::move(services), seed);
}

void runFrames(World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.runFrame(kHeadlessFrame);
}

}  // namespace mv
