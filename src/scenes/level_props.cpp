/*
 * Both builders create their object in the world passed in and return a reference to the live
 * result, so a scene can go on adjusting the stone or the source after the call.
 */
#include "scenes/level_props.h"

#include "core/audio.h"
#include "core/audio_source.h"
#include "core/material.h"
#include "core/object.h"
#include "core/world.h"
#include "game/keys.h"
#include "scenes/mesh_child.h"

namespace mv {

const Vec4 kLevelSky{0.58f, 0.66f, 0.8f, 1.0f};
const Vec4 kTileGlass{1.0f, 1.0f, 1.0f, 0.2f};
const Vec4 kGemColor{0.35f, 0.9f, 0.95f, 1.0f};

namespace {
constexpr float kMusicVolume = 0.3f;
}  // namespace

Object& makeGemStone(World& world, Transform& gem, float height) {
    Object& stone = meshChild(world, gem, "Stone", MeshKind::box, Vec3(0.0f, height, 0.0f), Vec3(0.3f),
                              makeMaterial(kGemColor));
    // A cube stood on its corner reads as a cut stone.
    stone.transform().setLocalRotation(fromEuler(Vec3(45.0f, 0.0f, 35.0f)));
    return stone;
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
