/*
 * Makes the tutorial's world-space pointers from glyphs, simple meshes and clips. The tap and
 * swipe pointers share one hand builder and one pair of states: each lays out its parts, writes a
 * clip for the hand's path and passes it to pointerStates, which adds the shrinking exit. Clips
 * find their parts by child name, so a renamed "Hand", "Ring" or "Glass" would no longer move.
 * Pointers and bulb are returned switched off, the arrival glow switched on.
 */
#include "scenes/tutorial_pointers.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/animator.h"
#include "core/material.h"
#include "core/mesh_renderer.h"
#include "core/object.h"
#include "core/physics.h"
#include "core/text_mesh.h"
#include "core/world.h"
#include "game/animation_states.h"
#include "game/layers.h"
#include "game/tags.h"
#include "scenes/cube_board.h"
#include "scenes/mesh_child.h"

namespace mv {
namespace {

const Vec4 kPointer{1.0f, 0.78f, 0.25f, 1.0f};
const Vec4 kPointerShade{0.35f, 0.2f, 0.05f, 1.0f};
const Vec4 kGlass{1.0f, 0.93f, 0.45f, 1.0f};
constexpr const char* kHand = "\u261F";  // a hand pointing down
constexpr float kHandSize = 1.05f;
constexpr float kFlat = 0.03f;  // pointers on the tiles lie just above them
constexpr float kShrink = 0.25f;
constexpr float kPi = 3.14159265f;

// Tiles count from 1 and the face's array from 0, so tile 5 reads index 4; the tile must lie in
// 1..9. The position is local to the board's root, so whatever is placed by it must be a child of
// that root.
Vec3 tileAt(const BoardParts& board, int tile) {
    return board.face(Face::Top)[static_cast<size_t>(tile - 1)]->transform().localPosition();
}

// A hand glyph facing the camera, its fingertip at its origin, with a dark copy behind for contrast.
Object& hand(World& world, Transform& parent, const PointerView& view) {
    Object& o = world.createObject("Hand", &parent);
    o.transform().setRotation(view.facing);
    for (const bool shade : {true, false}) {
        Object& glyph = world.createObject(shade ? "Shade" : "Glyph", &o.transform());
        glyph.transform().setLocalPosition(shade ? Vec3(0.03f, -0.03f, -0.01f) : Vec3(0.0f));
        TextMesh& text = glyph.addComponent<TextMesh>();
        text.text = kHand;
        text.characterSize = kHandSize;
        text.anchor = TextAnchor::lowerCenter;
        text.alignment = TextAlignment::center;
        text.color = shade ? kPointerShade : kPointer;
        text.fontSize = 96;
    }
    return o;
}

Quat flatOnTop() {
    return fromEuler(Vec3(-90.0f, 0.0f, 0.0f));
}

// Turns local +z towards the direction and ignores its y: (0, 0, 1) gives 0 degrees and (1, 0, 0)
// gives 90. Boxes laid with it need their length on z.
Quat yawTowards(Vec3 direction) {
    return fromEuler(Vec3(0.0f, std::atan2(direction.x, direction.z) * 180.0f / kPi, 0.0f));
}

AnimationTrack track(std::string path, AnimatedProperty property, std::vector<Keyframe> keys) {
    return {std::move(path), property, std::move(keys)};
}

Vec4 v(Vec3 p) {
    return Vec4(p, 0.0f);
}

// The pointer's motion, from full size; and its shrinking away.
void pointerStates(Object& o, AnimationClip motion) {
    motion.loop = true;
    // A single key holds the root at full size. The exit ends at scale 0, and without this track a
    // pointer shown again could keep that size.
    motion.tracks.push_back(track("", AnimatedProperty::scale, {{0.0f, Vec4(1.0f)}}));
    AnimationClip away;
    away.tracks.push_back(track("", AnimatedProperty::scale, {{0.0f, Vec4(1.0f)}, {kShrink, Vec4(0.0f)}}));
    Animator& a = o.addComponent<Animator>();
    a.addState(std::string(states::TutorialAnim), std::move(motion));
    a.addState(std::string(states::TutorialAnimRev), std::move(away));
    a.defaultState = std::string(states::TutorialAnim);
}

}  // namespace

Object& tapPointer(World& world, const BoardParts& board, const PointerView& view, int tile, std::string name,
                   std::string_view mark) {
    Object& o = world.createObject(std::move(name), &board.root->transform());
    o.transform().setLocalPosition(tileAt(board, tile));
    Object& pointing = hand(world, o.transform(), view);
    if (!mark.empty()) {
        Object& label = world.createObject("Mark", &pointing.transform());
        label.transform().setLocalPosition({0.42f, 0.55f, 0.0f});
        TextMesh& text = label.addComponent<TextMesh>();
        text.text = std::string(mark);
        text.characterSize = 0.34f;
        text.anchor = TextAnchor::middleLeft;
        text.color = kPointer;
        text.fontSize = 96;
    }
    Object& ring = meshChild(world, o.transform(), "Ring", MeshKind::quad, Vec3(0.0f, kFlat, 0.0f),
                             Vec3(0.8f), makeMaterial({1.0f, 0.85f, 0.4f, 0.55f}, Shader::unlit));
    ring.transform().setLocalRotation(flatOnTop());
    ring.getComponent<MeshRenderer>()->material->texture = TextureSource::disc();

    AnimationClip tap;
    const Vec3 high(0.0f, 0.55f, 0.0f);
    const Vec3 low(0.0f, 0.12f, 0.0f);
    tap.tracks.push_back(track("Hand", AnimatedProperty::position,
                               {{0.0f, v(high)}, {0.35f, v(low)}, {0.5f, v(low)}, {0.9f, v(high)}}));
    // The ring waits at 0.5 until the fingertip lands at 0.35 s, spreads to 0.95 by 0.6 s and is
    // back at 0.9 s, when the hand is up again. First and last keys agree, so the loop has no
    // jump.
    tap.tracks.push_back(
        track("Ring", AnimatedProperty::scale,
              {{0.0f, Vec4(0.5f)}, {0.35f, Vec4(0.5f)}, {0.6f, Vec4(0.95f)}, {0.9f, Vec4(0.5f)}}));
    pointerStates(o, std::move(tap));
    o.setActive(false);
    return o;
}

Object& swipePointer(World& world, const BoardParts& board, const PointerView& view, int from, int to,
                     std::string name) {
    Object& o = world.createObject(std::move(name), &board.root->transform());
    const Vec3 start = tileAt(board, from);
    // The two tiles must differ, because the path is divided by its length to get the direction.
    const Vec3 path = tileAt(board, to) - start;
    const float length = glm::length(path);
    const Vec3 along = path / length;
    o.transform().setLocalPosition(start);

    const auto arrowPaint = makeMaterial({1.0f, 0.82f, 0.35f, 0.8f}, Shader::unlit);
    // Centred halfway along the path and 0.2 shorter than it: a path of 2 gets a shaft of 1.8 that
    // stops 0.1 short of each end.
    Object& shaft =
        meshChild(world, o.transform(), "Shaft", MeshKind::box, path * 0.5f + Vec3(0.0f, kFlat, 0.0f),
                  {0.14f, 0.03f, length - 0.2f}, arrowPaint);
    shaft.transform().setLocalRotation(yawTowards(along));
    const Vec3 tip = path + Vec3(0.0f, kFlat, 0.0f);
    for (const float turn : {35.0f, -35.0f}) {
        // Each barb runs back from the tip, 35 degrees to one side of the shaft. Its centre lies
        // 0.2 along that line and it is 0.45 long, so it reaches from 0.025 past the tip to 0.425
        // behind it, and the two overlap at the point.
        const Vec3 back = fromEuler(Vec3(0.0f, turn, 0.0f)) * -along;
        Object& barb = meshChild(world, o.transform(), "Barb", MeshKind::box, tip + back * 0.2f,
                                 {0.14f, 0.03f, 0.45f}, arrowPaint);
        barb.transform().setLocalRotation(yawTowards(back));
    }
    hand(world, o.transform(), view);

    AnimationClip slide;
    const Vec3 lift(0.0f, 0.15f, 0.0f);
    // The hand rests at the start for 0.25 s, slides until 1.2 s and holds at the end until 1.6 s;
    // the loop then puts it back in one jump, so the return does not look like a swipe the other
    // way.
    slide.tracks.push_back(
        track("Hand", AnimatedProperty::position,
              {{0.0f, v(lift)}, {0.25f, v(lift)}, {1.2f, v(path + lift)}, {1.6f, v(path + lift)}}));
    pointerStates(o, std::move(slide));
    o.setActive(false);
    return o;
}

Object& buildBulb(World& world, Transform& character, const PointerView& view) {
    Object& bulb = world.createObject("Bulb", &character);
    bulb.transform().setLocalPosition({0.0f, 1.05f, 0.0f});
    // Colliders of the bulb are no cube to the tile sensors.
    bulb.setLayer(layers::SensorNeutralLayer);
    // The children are known by index as well as by name, so glass, cap, tap target and pointer
    // must be made in this order.
    meshChild(world, bulb.transform(), "Glass", MeshKind::sphere, Vec3(0.0f), Vec3(0.42f),
              makeMaterial(kGlass, Shader::unlit));
    meshChild(world, bulb.transform(), "Cap", MeshKind::box, {0.0f, -0.26f, 0.0f}, {0.2f, 0.16f, 0.2f},
              makeMaterial({0.55f, 0.57f, 0.62f, 1.0f}));
    Object& tap = world.createObject("BulbTap", &bulb.transform());
    tap.setTag(std::string(tags::Bulb));
    tap.setLayer(layers::SensorNeutralLayer);
    SphereCollider& reach = tap.addComponent<SphereCollider>();
    reach.isTrigger = true;
    reach.radius = 0.4f;
    Object& pointer = world.createObject("FirstTimePointer", &bulb.transform());
    hand(world, pointer.transform(), view);
    // Beside the bulb, on the camera's left.
    Object& label = world.createObject("TapMe", &pointer.transform());
    label.transform().setRotation(view.facing);
    // The offset is turned by the camera and set in world space, so it points to the left of the
    // screen whichever way the character faces. The right-hand anchor lets the text grow away from
    // the bulb.
    label.transform().setPosition(bulb.transform().position() + view.facing * Vec3(-0.45f, 0.0f, 0.0f));
    TextMesh& text = label.addComponent<TextMesh>();
    text.text = "Tap the bulb";
    text.characterSize = 0.26f;
    text.anchor = TextAnchor::middleRight;
    text.alignment = TextAlignment::right;
    text.color = kPointer;
    text.fontSize = 96;

    AnimationClip glow;
    glow.loop = true;
    glow.tracks.push_back(track("Glass", AnimatedProperty::scale,
                                {{0.0f, Vec4(0.42f)}, {0.45f, Vec4(0.5f)}, {0.9f, Vec4(0.42f)}}));
    const Vec3 high(0.0f, 0.55f, 0.0f);
    const Vec3 low(0.0f, 0.27f, 0.0f);
    // The fingertip is lowest at 0.45 s, the moment the glass is widest, so the dip seems to press
    // it.
    glow.tracks.push_back(track("FirstTimePointer/Hand", AnimatedProperty::position,
                                {{0.0f, v(high)}, {0.45f, v(low)}, {0.9f, v(high)}}));
    Animator& a = bulb.addComponent<Animator>();
    a.addState(std::string(states::TutorialAnim), std::move(glow));
    // Unlike the tap and swipe pointers, the bulb has no shrinking state, only this looping
    // motion.
    a.defaultState = std::string(states::TutorialAnim);
    bulb.setActive(false);
    return bulb;
}

Object& arrivalGlow(World& world, const BoardParts& board, int tile) {
    Object& glow = meshChild(world, board.root->transform(), "ArrivalGlow", MeshKind::quad,
                             tileAt(board, tile) + Vec3(0.0f, kFlat, 0.0f), Vec3(1.3f),
                             makeMaterial({1.0f, 0.95f, 0.7f, 0.6f}, Shader::unlit));
    glow.transform().setLocalRotation(flatOnTop());
    glow.getComponent<MeshRenderer>()->material->texture = TextureSource::disc();
    return glow;
}

}  // namespace mv
