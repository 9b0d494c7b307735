#include "scenes/tutorial_board.h"

#include <string>
#include <utility>

#include "core/animator.h"
#include "core/audio.h"
#include "core/object.h"
#include "core/physics.h"
#include "core/world.h"
#include "game/tags.h"
#include "scenes/cube_board.h"
#include "scenes/level_props.h"
#include "scenes/mesh_child.h"
#include "tutorial/tutorial_gem_collision.h"

namespace mv {

Transform& topTile(const BoardParts& board, int tile) {
    return board.face(Face::Top)[static_cast<size_t>(tile - 1)]->transform();
}

void topFaceGlass(World& world, const BoardParts& board, int goalTile,
                  const std::shared_ptr<Material>& glass) {
    for (const Handle<Object>& tile : board.face(Face::Top)) {
        if (tile->name() == std::to_string(goalTile)) continue;
        Object& pane = meshChild(world, board.root->transform(), "Glass " + tile->name(), MeshKind::quad,
                                 tile->transform().localPosition(), tile->transform().localScale(), glass);
        pane.transform().setLocalRotation(tile->transform().localRotation());
    }
}

TutorialGem makeTutorialGem(World& world, const BoardParts& board, int tile) {
    Object& gem = world.createObject("Gem", &board.root->transform());
    gem.setTag(std::string(tags::Gem));
    gem.transform().setLocalPosition(topTile(board, tile).localPosition());
    Object& pickup = world.createObject("GemPickup", &gem.transform());
    pickup.setTag(std::string(tags::Gem));
    SphereCollider& reach = pickup.addComponent<SphereCollider>();
    reach.isTrigger = true;
    reach.radius = 0.12f;
    reach.center = Vec3(0.0f, -0.1f, 0.0f);
    TutorialGemCollision& collision = pickup.addComponent<TutorialGemCollision>();
    collision.gemHit = world.audio().clip(clip_names::kChime);
    Object& stone = makeGemStone(world, gem.transform(), 0.45f);
    Animator& spin = stone.addComponent<Animator>();
    AnimationClip turn;
    turn.loop = true;
    turn.tracks.push_back(
        {"",
         AnimatedProperty::rotation,
         {{0.0f, Vec4(45, 0, 35, 0)}, {1.5f, Vec4(45, 180, 35, 0)}, {3.0f, Vec4(45, 360, 35, 0)}}});
    spin.addState("Spin", std::move(turn));
    spin.defaultState = "Spin";
    gem.setActive(false);
    return {gem, collision};
}

}  // namespace mv
