// Particles counted headless: bursts, rate, lifetime, the cap, pause and hiding.
#include "core/particle_emitter.h"

#include <gtest/gtest.h>

#include "core/object.h"
#include "platform/headless.h"

namespace mv {
namespace {

struct Sparks {
    std::unique_ptr<World> world = makeHeadlessWorld();
    Object& object = world->createObject("Sparks");
    ParticleEmitter* emitter = nullptr;

    // Fields are scene data: set them while the object is inactive, as a recipe does, then show it.
    explicit Sparks(void (*configure)(ParticleEmitter&)) {
        object.setActive(false);
        emitter = &object.addComponent<ParticleEmitter>();
        configure(*emitter);
        object.setActive(true);
    }
};

TEST(ParticleEmitter, BurstThenRateThenLifetime) {
    Sparks s([](ParticleEmitter& e) {
        e.burst = 12;
        e.rate = 30;
        e.lifetime = 0.5f;
    });
    EXPECT_TRUE(s.emitter->isPlaying());
    EXPECT_EQ(s.emitter->particleCount(), 12);
    runFrames(*s.world, 15);  // 0.25 s: the burst lives on, the rate adds 7 or 8
    EXPECT_NEAR(s.emitter->particleCount(), 12 + 7, 1);
    runFrames(*s.world, 30);  // 0.75 s: the burst is gone, the last half second of rate remains
    EXPECT_NEAR(s.emitter->particleCount(), 15, 1);
    s.emitter->stop();
    runFrames(*s.world, 31);
    EXPECT_EQ(s.emitter->particleCount(), 0);
}

TEST(ParticleEmitter, ParticlesFlyAtTheirSpeedFromTheObject) {
    Sparks s([](ParticleEmitter& e) {
        e.burst = 50;
        e.rate = 0;
        e.startSpeed = 2;
        e.lifetime = 5;
    });
    s.object.transform().setPosition({1, 2, 3});
    runFrames(*s.world, 30);
    for (const Particle& p : s.emitter->particles()) {
        EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);
        // Emitted at the origin before the move; half a second at 2 units a second.
        EXPECT_NEAR(glm::length(p.position), 1.0f, 0.02f);
    }
}

TEST(ParticleEmitter, TheCapDropsNewParticles) {
    Sparks s([](ParticleEmitter& e) {
        e.burst = 40;
        e.maxParticles = 25;
        e.rate = 100;
    });
    EXPECT_EQ(s.emitter->particleCount(), 25);
    runFrames(*s.world, 10);
    EXPECT_EQ(s.emitter->particleCount(), 25);
}

TEST(ParticleEmitter, PauseFreezesAndHidingClears) {
    Sparks s([](ParticleEmitter& e) {
        e.burst = 5;
        e.rate = 60;
        e.lifetime = 0.1f;
    });
    s.world->setTimeScale(0);
    runFrames(*s.world, 60);
    EXPECT_EQ(s.emitter->particleCount(), 5);
    s.world->setTimeScale(1);
    s.object.setActive(false);
    EXPECT_EQ(s.emitter->particleCount(), 0);
    EXPECT_FALSE(s.emitter->isPlaying());
    s.object.setActive(true);  // shown again, it starts afresh with its burst
    EXPECT_EQ(s.emitter->particleCount(), 5);
}

TEST(ParticleEmitter, FadingFollowsAge) {
    Sparks s([](ParticleEmitter& e) {
        e.color = {1, 0.5f, 0, 0.8f};
        e.playOnAwake = false;
    });
    EXPECT_FALSE(s.emitter->isPlaying());
    Particle p;
    p.lifetime = 2;
    p.age = 0.5f;
    EXPECT_FLOAT_EQ(s.emitter->colorOf(p).a, 0.6f);
    EXPECT_EQ(Vec3(s.emitter->colorOf(p)), Vec3(1, 0.5f, 0));
    s.emitter->fadeOut = false;
    EXPECT_FLOAT_EQ(s.emitter->colorOf(p).a, 0.8f);
}

TEST(ParticleEmitter, EmittersRepeatRunToRunAndLeaveTheGameDrawsAlone) {
    const auto directions = [](bool withSparks) {
        std::unique_ptr<World> world = makeHeadlessWorld(nullptr, 7);
        Vec3 first(0);
        if (withSparks) {
            ParticleEmitter& e = world->createObject("Sparks").addComponent<ParticleEmitter>();
            e.emit(3);
            first = e.particles().front().velocity;
        }
        return std::pair{first, world->random().range(0, 1000000)};
    };
    EXPECT_EQ(directions(true), directions(true));
    EXPECT_EQ(directions(true).second, directions(false).second);
}

}  // namespace
}  // namespace mv
