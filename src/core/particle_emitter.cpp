/*
 * Spawns particles in random directions, ages and moves them in Update, and drops the expired
 * ones. play emits the burst, then Update adds particles at the set rate until stop. Existing
 * particles keep moving after a stop, while disabling also clears them.
 */
#include "core/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "core/object.h"
#include "core/world.h"

namespace mv {

void ParticleEmitter::Awake() {
    // Seeding from the serial repeats the same directions when objects are created in the same
    // order.
    random_.reseed(object().serial());
}

void ParticleEmitter::OnEnable() {
    if (playOnAwake) play();
}

void ParticleEmitter::OnDisable() {
    // play returns early while playing_ is set, so without this a re-enabled emitter would skip
    // its burst.
    stop();
    clear();
}

void ParticleEmitter::play() {
    if (playing_) return;
    playing_ = true;
    pending_ = 0.0f;
    emit(burst);
}

void ParticleEmitter::stop() {
    playing_ = false;
}

void ParticleEmitter::clear() {
    particles_.clear();
}

void ParticleEmitter::emit(int count) {
    const Vec3 origin = transform().position();
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        // Uniform on the sphere: height uniform in [-1, 1], angle uniform around it.
        const float z = random_.range(-1.0f, 1.0f);
        const float angle = random_.range(0.0f, 2.0f * kPi);
        const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
        Particle p;
        p.position = origin;
        p.velocity = Vec3(ring * std::cos(angle), ring * std::sin(angle), z) * startSpeed;
        p.lifetime = lifetime;
        p.size = startSize;
        particles_.push_back(p);
    }
}

Vec4 ParticleEmitter::colorOf(const Particle& p) const {
    if (!fadeOut || p.lifetime <= 0.0f) return color;
    return {Vec3(color), color.a * std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f)};
}

void ParticleEmitter::Update() {
    const float dt = world().deltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    // At rate 10 and dt 0.25, 2.5 are owed: two are emitted and 0.5 carries over. Particles
    // dropped at maxParticles are not owed again.
    pending_ += rate * dt;
    const int due = static_cast<int>(pending_);
    pending_ -= static_cast<float>(due);
    emit(due);
}

}  // namespace mv
