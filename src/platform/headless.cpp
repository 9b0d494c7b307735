/*
 * Assembles a world from services that need no window, and steps it by a fixed frame time so that
 * runs do not depend on the clock.
 */
#include "platform/headless.h"

#include "platform/audio_recorder.h"
#include "platform/clip_synth.h"
#include "platform/memory_preference_store.h"
#include "platform/physics_world.h"
#include "platform/recording_device.h"
#include "platform/service_logs.h"
#include "platform/ui_system.h"

namespace mv {

std::unique_ptr<World> makeHeadlessWorld(std::unique_ptr<PreferenceStore> prefs, std::uint64_t seed,
                                         std::unique_ptr<Assets> assets) {
    Services services;
    services.prefs = prefs ? std::move(prefs) : std::make_unique<MemoryPreferenceStore>();
    services.physics = makePhysicsEngine();
    services.audio = std::make_unique<AudioRecorder>(synthesizeClips());
    services.device = std::make_unique<RecordingDevice>();
    services.ui = makeUserInterface();
    services.assets = std::move(assets);
    // The services move into the world, so `services` must not be used after this line.
    auto world = std::make_unique<World>(std::move(services), seed);
    connectServiceLogs(*world);
    return world;
}

// A count of zero or less runs nothing; 60 frames hand the world one second.
void runFrames(World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.runFrame(kHeadlessFrame);
}

}  // namespace mv
