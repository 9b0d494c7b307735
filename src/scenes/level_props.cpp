#include "scenes/level_props.h"

#include <string>
#include <utility>

#include "board/gem_collision.h"
#include "core/audio.h"
#include "core/audio_source.h"
#include "core/material.h"
#include "core/object.h"
#include "core/particle_emitter.h"
#include "core/physics.h"
#include "core/text_mesh.h"
#include "core/world.h"
#include "game/keys.h"
#include "game/tags.h"
#include "scenes/mesh_child.h"

namespace mv {

const Vec4 kLevelSky{0.58f, 0.66f, 0.8f, 1.0f};
const Vec4 kTileGlass{1.0f, 1.0f, 1.0f, 0.2f};
const Vec4 kGemColor{0.35f, 0.9f, 0.95f, 1.0f};

namespace {
constexpr float kMusicVolume = 0.3f;
// The manager places the gem 2 units over its tile; its pickup reaches down to where the character's feet
// stand, and stays below the tile's face so taps and swipes on that tile still hit the tile.
constexpr float kGemLift = 2.0f;
constexpr float kGemReach = 0.12f;
}  // namespace

Object& makeGemStone(World& world, Transform& gem, float height) {
    Object& stone = meshChild(world, gem, "Stone", MeshKind::box, Vec3(0.0f, height, 0.0f), Vec3(0.3f),
                              makeMaterial(kGemColor));
    // A cube stood on its corner reads as a cut stone.
    stone.transform().setLocalRotation(fromEuler(Vec3(45.0f, 0.0f, 35.0f)));
    return stone;
}

Object& makeSpawnEffect(World& world, std::string name, Transform& parent, Vec3 at, Vec4 colour) {
    Object& spawn = world.createObject(std::move(name), &parent);
    spawn.transform().setPosition(at);
    ParticleEmitter& sparks = spawn.addComponent<ParticleEmitter>();
    sparks.rate = 0.0f;
    sparks.burst = 24;
    sparks.lifetime = 0.8f;
    sparks.startSpeed = 2.0f;
    sparks.startSize = 0.15f;
    sparks.color = colour;
    spawn.setActive(false);
    return spawn;
}

Object& makeLevelGem(World& world, PlayKind kind) {
    Object& gem = world.createObject("Gem");
    gem.setTag(std::string(tags::Gem));
    SphereCollider& reach = gem.addComponent<SphereCollider>();
    reach.isTrigger = true;
    reach.radius = kGemReach;
    reach.center = Vec3(0.0f, -kGemLift - 0.1f, 0.0f);
    makeGemStone(world, gem.transform(), -kGemLift + 0.45f);
    GemCollision& pickup = gem.addComponent<GemCollision>();
    pickup.kind = kind;
    pickup.gemHit = world.audio().clip(clip_names::kChime);
    if (twoPlayers(kind)) return gem;
    Object& count = world.createObject("GemsTxt", &gem.transform());
    count.transform().setLocalPosition(Vec3(0.0f, -kGemLift + 0.9f, 0.0f));
    TextMesh& label = count.addComponent<TextMesh>();
    label.characterSize = 0.25f;
    label.color = kGemColor;
    pickup.GemsTxt = handleOf(label);
    return gem;
}

AudioSource& makeLevelMusic(World& world) {
    Object& music = world.createObject("GameMusic");
    AudioSource& source = music.addComponent<AudioSource>();
    source.clip = world.audio().clip(clip_names::kMusic);
    source.loop = true;
    source.volume = kMusicVolume;
    // A stored value above 0 mutes the music; 0 or less leaves it audible. The preference is read
    // once, here, so a later change has to reach the source another way.
    source.mute = world.prefs().getInt(keys::IsSound) > 0;
    return source;
}

}  // namespace mv
