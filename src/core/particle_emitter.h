// A small particle effect: sparks that fly out of the object's position and fade over their lifetime.
//
// Particles live in world space and move with the world's scaled frame time, so they freeze while the game
// is paused and headless runs can count them.
#pragma once

#include <vector>

#include "core/component.h"
#include "core/math.h"
#include "core/random.h"

namespace mv {

struct Particle {
    Vec3 position{0.0f};
    Vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.1f;
};

class ParticleEmitter : public Component {
public:
    float startSize = 0.1f;   // world units across
    float startSpeed = 1.0f;  // world units per second, in a random direction
    Vec4 color{1.0f};
    float rate = 10.0f;       // particles per second while playing
    int burst = 0;            // particles thrown at once when play starts
    float lifetime = 1.0f;    // seconds of scaled time
    int maxParticles = 500;   // the oldest wait for room: new ones are dropped when full
    bool playOnAwake = true;  // plays whenever the emitter becomes enabled
    bool fadeOut = true;      // alpha falls to 0 over each particle's life

    void play();
    void stop();  // no new particles; the ones alive run out
    void clear();
    void emit(int count);

    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // The colour a particle is drawn with now.
    Vec4 colorOf(const Particle& p) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;  // a hidden effect ends; showing it again starts afresh
    void Update() override;

private:
    std::vector<Particle> particles_;
    Random random_;         // its own source: effects never shift the game's seeded draws
    float pending_ = 0.0f;  // fraction of a particle owed by the rate
    bool playing_ = false;
};

}  // namespace mv
