/*
 * Opens the SDL audio engine inside a world and checks both outcomes: a working mixer, or a
 * recorder standing in when no device opens. A dynamic_cast to AudioRecorder tells which one the
 * world received. Only one mixer can be open in a process, so the world owning it has to be
 * destroyed before another test opens its own.
 */
#include <gtest/gtest.h>

#include "core/audio.h"
#include "core/world.h"
#include "platform/audio_recorder.h"
#include "platform/clip_synth.h"
#include "platform/memory_preference_store.h"
#include "platform/physics_world.h"
#include "platform/recording_device.h"
#include "platform/sdl_audio_engine.h"
#include "platform/service_logs.h"

namespace mv {
namespace {

// The engine is opened before the world exists, yet the tests look for its opening messages in the
// world's log, so connectServiceLogs must run before a test reads that log.
std::unique_ptr<World> worldWithAudio(std::unique_ptr<AudioEngine> audio) {
    Services services;
    services.prefs = std::make_unique<MemoryPreferenceStore>();
    services.physics = makePhysicsEngine();
    services.audio = std::move(audio);
    services.device = std::make_unique<RecordingDevice>();
    auto world = std::make_unique<World>(std::move(services));
    connectServiceLogs(*world);
    return world;
}

// The driver name matches nothing SDL offers, which forces the failure on machines that do have
// sound.
TEST(SdlAudio, WithoutADeviceFallsBackToTheRecorderWithOneLogLine) {
    auto world = worldWithAudio(openSdlAudio(synthesizeClips(), {"morravel-no-such-driver"}));
    auto* recorder = dynamic_cast<AudioRecorder*>(&world->audio());
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(world->log().lines().size(), 1u);
    EXPECT_TRUE(world->log().contains("audio: no audio device"));

    // The game goes on as in a headless run.
    auto& s = world->createObject("Button").addComponent<AudioSource>();
    s.playOneShot(world->audio().clip("click"));
    EXPECT_EQ(recorder->timesPlayed("click"), 1);
}

// SDL's dummy driver mixes into nothing at the pace of a real device, so the mixer path runs in CI.
class SdlAudioOnDummyDriver : public ::testing::Test {
protected:
    // Receiving a recorder here means the dummy driver did not open; skipping in SetUp also keeps
    // the test body from running.
    void SetUp() override {
        world = worldWithAudio(openSdlAudio(synthesizeClips(), {"dummy"}));
        if (dynamic_cast<AudioRecorder*>(&world->audio()))
            GTEST_SKIP() << "this SDL has no dummy audio driver";
    }
    // Googletest builds a new fixture for each test, so this world and its mixer are gone before
    // the next SetUp.
    std::unique_ptr<World> world;
};

TEST_F(SdlAudioOnDummyDriver, SourcesPlayPauseResumeAndStop) {
    EXPECT_TRUE(world->log().contains("audio: mixer on \"dummy\""));
    auto& s = world->createObject("Music").addComponent<AudioSource>();
    s.clip = world->audio().clip("music");
    // Looping keeps the clip from ending by itself, so isPlaying changes only through the calls
    // below.
    s.loop = true;
    s.play();
    EXPECT_TRUE(s.isPlaying());
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    s.unPause();
    EXPECT_TRUE(s.isPlaying());
    // Muting and a new volume, followed by a frame, must leave the source playing.
    s.mute = true;
    s.volume = 0.3f;
    world->runFrame(1.0 / 60.0);
    EXPECT_TRUE(s.isPlaying());
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    // A disabled source ignores play.
    s.setEnabled(false);
    s.play();
    EXPECT_FALSE(s.isPlaying());
}

// Forty sources each start a clip and a one-shot, so 80 sounds are requested almost at once.
TEST_F(SdlAudioOnDummyDriver, ManyOverlappingSoundsFindChannels) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 40; ++i) {
        auto& s = world->createObject("Source" + std::to_string(i)).addComponent<AudioSource>();
        s.clip = world->audio().clip(i % 2 ? "applause" : "chime");
        s.play();
        s.playOneShot(world->audio().clip("click"));
        sources.push_back(&s);
    }
    for (AudioSource* s : sources) EXPECT_TRUE(s->isPlaying()) << s->object().name();
    EXPECT_FALSE(world->log().contains("busy"));
    // A second mixer in one process is refused, not shared.
    auto second = openSdlAudio(synthesizeClips(), {"dummy"});
    EXPECT_NE(dynamic_cast<AudioRecorder*>(second.get()), nullptr);
    // This engine was never given to a world, so its own log is read.
    EXPECT_TRUE(second->log().contains("already open"));
}

}  // namespace
}  // namespace mv
