/*
 * Fills a scene with small independent effects, each on its own object: sounds, trails, touch
 * sparks, a 3D cursor and a backdrop. Sounds come from the world's clip library, and the drone is
 * computed and added to it at first use. The backdrop comes last because it depends on a tagged
 * camera and the function returns early without one.
 */
#include "scenes/scene_effects.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/audio_source.h"
#include "core/clip_names.h"
#include "core/line_renderer.h"
#include "core/material.h"
#include "core/mesh_renderer.h"
#include "core/object.h"
#include "core/particle_emitter.h"
#include "core/world.h"
#include "frontend/check_audio.h"
#include "frontend/finger_trail.h"
#include "frontend/mouse_trail.h"
#include "frontend/sound_manager.h"
#include "frontend/texture_rotation.h"
#include "frontend/touch_sparks.h"
#include "game/tags.h"

namespace mv {
namespace {

// Both the library key and the clip's name; the lookup and the insertion must agree on it.
constexpr const char* kHum = "hum";
constexpr float kSparkLife = 0.6f;
constexpr float kBackdropDistance = 60.0f;
constexpr float kBackdropSize = 160.0f;

// Returns a copy of the clip, or an empty clip when the library has none by that name, so a
// missing sound does not stop the scene from being built.
AudioClip namedClip(World& world, std::string_view name) {
    const AudioClip* clip = world.audio().clips().find(name);
    return clip ? *clip : AudioClip();
}

// A soft low drone that loops without a click: a whole number of periods of two close tones.
AudioClip hum(World& world) {
    // A clip already in the library is reused, so the samples are computed once for it.
    if (const AudioClip* made = world.audio().clips().find(kHum)) return *made;
    constexpr int kRate = 22050;
    constexpr int kSeconds = 2;
    std::vector<float> samples(static_cast<size_t>(kRate * kSeconds));
    for (size_t s = 0; s < samples.size(); ++s) {
        const double t = static_cast<double>(s) / kRate;
        // Over 2 seconds, 110 Hz makes 220 whole periods and 165 Hz makes 330, so the end meets
        // the start. The sum stays within 0.2, well inside the range of -1 to 1. A new pitch or
        // length must keep both counts whole.
        samples[s] = static_cast<float>(0.12 * std::sin(2 * std::numbers::pi * 110.0 * t) +
                                        0.08 * std::sin(2 * std::numbers::pi * 165.0 * t));
    }
    world.audio().addClip(AudioClip(kHum, std::move(samples), kRate));
    // Read back from the library, since the sample buffer has been moved away.
    return *world.audio().clips().find(kHum);
}

// Makes one puff of sparks: a burst of 14 and a rate of 0, so nothing follows the first burst. The
// object's delayed removal uses the same time as the sparks' life; the two must change together.
Object& touchSpark(World& world) {
    Object& spark = world.createObject("TouchSpark");
    ParticleEmitter& sparks = spark.addComponent<ParticleEmitter>();
    sparks.burst = 14;
    sparks.rate = 0.0f;
    sparks.lifetime = kSparkLife;
    sparks.startSpeed = 2.5f;
    sparks.startSize = 0.18f;
    sparks.color = {1.0f, 0.85f, 0.45f, 1.0f};
    // Copies are made at every touch; each one goes once its sparks have faded.
    world.destroy(spark, kSparkLife);
    return spark;
}

}  // namespace

void buildSceneEffects(World& world) {
    Object& sound = world.createObject("SoundManager");
    AudioSource& source = sound.addComponent<AudioSource>();
    source.playOnAwake = false;
    source.volume = 0.35f;
    SoundManager& sequence = sound.addComponent<SoundManager>();
    // Order matters to code that picks by index: the chime stands at 0 and 2, the swipe at 1 and
    // the drone at 3.
    sequence.Sounds = {namedClip(world, clip_names::kChime), namedClip(world, clip_names::kSwipe),
                       namedClip(world, clip_names::kChime), hum(world)};

    // Nothing in the game writes "Sound": this speaker stays off unless the store holds it.
    Object& speaker = world.createObject("Speaker");
    AudioSource& speakerSource = speaker.addComponent<AudioSource>();
    speakerSource.clip = namedClip(world, clip_names::kChime);
    speakerSource.setEnabled(false);
    speaker.addComponent<CheckAudio>();

    Object& trail = world.createObject("FingerTrail");
    LineRenderer& line = trail.addComponent<LineRenderer>();
    line.width = 0.12f;
    line.color = {1.0f, 1.0f, 1.0f, 0.7f};
    trail.addComponent<Trail_particle_move>();

    // The function itself is stored, not its result, so no spark exists until it is called.
    world.createObject("TouchSparks").addComponent<Trail_particle>().trail = touchSpark;

    Object& cursor = world.createObject("Cursor3D");
    cursor.transform().setLocalScale(Vec3(0.025f));
    auto& dot = cursor.addComponent<MeshRenderer>();
    dot.mesh = MeshKind::sphere;
    dot.material = makeMaterial({0.97f, 0.7f, 0.26f, 1.0f}, Shader::unlit);
    // The follower is an object apart from the dot it moves and knows it by handle.
    world.createObject("CursorFollower").addComponent<mouseTrail>().cursorObject = cursor.handle();

    // The scene is still being built, so its camera is not awake yet: found by its tag, not as the main one.
    Object* eye = nullptr;
    // Needs both the tag and a camera component; with several matches the first one found is kept.
    for (Object* o : world.allObjects())
        if (o->tag() == tags::MainCamera && o->getComponent<Camera>()) eye = eye ? eye : o;
    // Anything added below this line is missing in a scene without a main camera.
    if (!eye) return;
    Object& backdrop = world.createObject("Backdrop", &eye->transform());
    // As a child of the camera it stays in view through every turn. Half of 160 at a distance of
    // 60 covers about 53 degrees to each side of the view's centre.
    backdrop.transform().setLocalPosition({0.0f, 0.0f, -kBackdropDistance});
    backdrop.transform().setLocalScale({kBackdropSize, kBackdropSize, 1.0f});
    auto& quad = backdrop.addComponent<MeshRenderer>();
    quad.mesh = MeshKind::quad;
    auto material = makeMaterial({1.0f, 1.0f, 1.0f, 1.0f}, Shader::unlit);
    material->texture = TextureSource::checker(24, {0.1f, 0.12f, 0.22f, 1.0f}, {0.13f, 0.15f, 0.27f, 1.0f});
    quad.material = std::move(material);
    auto& scroll = backdrop.addComponent<texturerotation>();
    scroll.scrollSpeedX = 0.02f;
    scroll.scrollSpeedY = 0.01f;
}

}  // namespace mv
