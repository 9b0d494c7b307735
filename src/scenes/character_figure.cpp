#include "scenes/character_figure.h"

#include <string>

#include "board/auto_player_movement.h"
#include "board/character_walker.h"
#include "core/animator.h"
#include "core/audio.h"
#include "core/material.h"
#include "core/mesh_renderer.h"
#include "core/object.h"
#include "core/particle_emitter.h"
#include "core/physics.h"
#include "core/world.h"
#include "game/animation_states.h"
#include "game/cube_size_table.h"
#include "game/tags.h"
#include "scenes/cube_board.h"
#include "scenes/mesh_child.h"

namespace mv {
namespace {

constexpr float kBodyHeight = 0.7f;
constexpr float kBodyWidth = 0.35f;
constexpr float kBob = 0.06f;       // how far the body rises between footfalls
constexpr float kStride = 0.3f;     // seconds a footfall
constexpr float kMarkLift = 0.01f;  // the tap mark sits on the tile, not in it

// A single key holds the figure at one height. The track sets the position itself, not an offset,
// so the clip has to contain the centre height.
AnimationClip still(float y) {
    AnimationClip clip;
    clip.tracks.push_back({"", AnimatedProperty::position, {{0.0f, Vec4(0.0f, y, 0.0f, 0.0f)}}});
    return clip;
}

// Rises from y to y + 0.06 at 0.15 s and is back at 0.3 s, one footfall. The first and last keys
// are equal, so the loop has no jump.
AnimationClip bobbing(float y) {
    AnimationClip clip;
    clip.loop = true;
    clip.tracks.push_back({"",
                           AnimatedProperty::position,
                           {{0.0f, Vec4(0.0f, y, 0.0f, 0.0f)},
                            {kStride / 2.0f, Vec4(0.0f, y + kBob, 0.0f, 0.0f)},
                            {kStride, Vec4(0.0f, y, 0.0f, 0.0f)}}});
    return clip;
}

// Makes a new mark on every call; placing it is left to the caller.
Object& tapMark(World& world) {
    Object& mark = world.createObject("TapMark");
    auto& mesh = mark.addComponent<MeshRenderer>();
    mesh.mesh = MeshKind::quad;
    mesh.material = makeMaterial({1.0f, 1.0f, 1.0f, 0.6f}, Shader::unlit);
    mark.transform().setLocalScale(Vec3(0.6f));
    return mark;
}

Object& stepBurst(World& world) {
    Object& burst = world.createObject("StepBurst");
    auto& sparks = burst.addComponent<ParticleEmitter>();
    // No steady stream: the 12 particles of the burst are all it gives.
    sparks.rate = 0.0f;
    sparks.burst = 12;
    sparks.lifetime = 0.6f;
    sparks.color = {0.6f, 0.85f, 1.0f, 1.0f};
    return burst;
}

}  // namespace

CharacterParts buildFigure(World& world, const BoardParts& board, int tile) {
    const int start = tile > 0 ? tile : board.n;
    const auto& tops = board.face(Face::Top);
    if (start < 1 || start > static_cast<int>(tops.size()) || !tops[static_cast<size_t>(start - 1)]) {
        world.log().print("character: no top tile " + std::to_string(start));
        return {};
    }
    return buildFigureAt(world, tops[static_cast<size_t>(start - 1)]->transform().position(),
                         CubeSizeTable::rowOfEdge(board.n));
}

CharacterParts buildFigureAt(World& world, Vec3 at, int boardRow) {
    CharacterParts parts;
    parts.material = makeMaterial({0.95f, 0.45f, 0.3f, 1.0f});
    parts.boardRow = boardRow;

    Object& root = world.createObject("Player");
    root.setTag(std::string(tags::Player));
    root.transform().setPosition(at);
    parts.root = root.handle();
    // Reaches into the sensor of the tile it stands on, and no neighbour's.
    auto& body = root.addComponent<BoxCollider>();
    body.size = {0.4f, 1.0f, 0.4f};
    body.center = {0.0f, 0.4f, 0.0f};

    auto& steps = root.addComponent<AudioSource>();
    steps.clip = world.audio().clip(clip_names::kFootsteps);
    steps.loop = true;
    steps.setEnabled(false);  // the walk switches it on and off
    parts.footsteps = handleOf(steps);

    // The first child is the figure: the walker takes its controller from there.
    const float centre = kBodyHeight / 2.0f;
    Object& figure = meshChild(world, root.transform(), "Figure", MeshKind::capsule, {0.0f, centre, 0.0f},
                               {kBodyWidth, kBodyHeight / 2.0f, kBodyWidth}, parts.material);
    Object& visor = meshChild(world, figure.transform(), "Visor", MeshKind::box, {0.0f, 0.45f, -0.45f},
                              {0.6f, 0.2f, 0.2f}, makeMaterial({0.15f, 0.15f, 0.2f, 1.0f}));
    auto& moves = figure.addComponent<Animator>();
    moves.addState(std::string(states::idle), still(centre));
    moves.addState(std::string(states::walk), bobbing(centre));
    moves.defaultState = std::string(states::idle);
    parts.figure = figure.handle();
    parts.cube = visor.handle();

    Object& stand = meshChild(world, root.transform(), "Base", MeshKind::box, {0.0f, 0.02f, 0.0f},
                              {0.7f, 0.04f, 0.7f}, parts.material);
    stand.setActive(false);
    parts.base = stand.handle();

    world.createObject("SpawnParticle", &root.transform());
    Object& voice = world.createObject("CharacterSounds", &root.transform());
    auto& arc = voice.addComponent<AudioSource>();
    arc.playOnAwake = false;
    parts.voice = handleOf(arc);
    return parts;
}

void fitWalker(World& world, CharacterWalker& walker, const CharacterParts& parts) {
    walker.lm = kTapReach;
    walker.board.boardRow = parts.boardRow;
    walker.Base = parts.base;
    walker.arc = parts.voice;
    walker.PlayerMat = parts.material;
    if (parts.root)
        if (Transform* feet = parts.root->transform().findChild("SpawnParticle"))
            walker.SpawnParticle = feet->object().handle();
    walker.ButtonClick = world.audio().clip(clip_names::kClick);
    walker.popUpSound = world.audio().clip(clip_names::kChime);
    walker.Offset = {0.0f, kMarkLift, 0.0f};
    walker.tapAnim = [](World& w) -> Object& { return tapMark(w); };
    walker.LastPosParticle = [](World& w) -> Object& { return stepBurst(w); };
}

CharacterParts buildCharacter(World& world, const BoardParts& board, int tile, const CubeSeriesMap& series) {
    CharacterParts parts = buildFigure(world, board, tile);
    if (!parts.root) return parts;
    auto& walker = parts.root->addComponent<AutoPlayerMovement>(series);
    fitWalker(world, walker, parts);
    walker.clapSound = world.audio().clip(clip_names::kApplause);
    walker.MagicSound = world.audio().clip(clip_names::kChime);
    walker.setEnabled(false);
    parts.walker = handleOf(walker);
    return parts;
}

}  // namespace mv
