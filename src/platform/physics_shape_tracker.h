// What the physics world knows of each collider between steps: whether it exists, its world shape and
// bounds. Nothing tells the world that a transform or a collider changed, so every pass compares what
// each shape was made from with the scene as it is, and remakes only the shapes that differ; the changed
// colliders are listed until the step that finds pairs takes them. Rays pass too, for shapes only.
#pragma once

#include <cstdint>
#include <vector>

#include "core/object.h"
#include "core/physics.h"
#include "platform/collision_box2d.h"
#include "platform/collision_shapes.h"
#include "platform/physics_frame_table.h"
#include "platform/physics_ray_blocks.h"
#include "platform/physics_roster.h"

namespace mv {

enum class ColliderKind : std::uint8_t { none, box, sphere, flat };

// What a shape is made of besides its parent's frame, kept to be compared bit for bit.
struct ShapeSource {
    Vec3 position{0.0f};  // the transform's local pose
    Quat rotation = identityQuat();
    Vec3 scale{1.0f};
    Vec3 form[2] = {Vec3(0.0f), Vec3(0.0f)};  // the collider's own fields that shape it
};

inline constexpr std::uint32_t kNotCounted = 0xffffffffu;

template <class S>
struct TrackedShape {
    const Object* object = nullptr;  // fixed for the collider's life
    const Transform* transform = nullptr;
    // What the shape was made from.
    ShapeSource source;
    const Transform* parent = nullptr;
    std::uint64_t parentVersion = 0;
    std::uint32_t parentEntry = 0;  // a hint into the frame table
    std::uint32_t lapses = 0;
    bool exists = false;
    bool trigger = false;
    bool alongWorldAxes = false;  // a box that is its own bounds
    // Which of its object's first 64 components may hear trigger callbacks, as of a component count.
    std::uint64_t listeners = 0;
    std::uint32_t listenersAmong = kNotCounted;
    S shape{};
    Aabb bounds;
};

template <class C, class S>
class ShapeTracker {
public:
    using Record = TrackedShape<S>;
    using Members = Roster<C, ColliderKind, Record>;
    using LapsesOf = std::uint32_t (*)(const C&);

    explicit ShapeTracker(LapsesOf lapsesOf) : lapsesOf_(lapsesOf) {}

    void join(C& c, std::uint64_t serial, ColliderKind kind);
    void leave(const C& c, std::uint64_t serial) { members_.leave(c, serial); }
    const Members& members() const { return members_; }
    // Closes the roster's holes once they are many, while nothing holds indices. True when it did;
    // moves() then says where each index went (Members::kGone for a hole).
    bool compactIfSparse();
    const std::vector<std::uint32_t>& moves() const { return moves_; }

    // Brings every record up to date with the scene as it is now.
    void sync();
    // Brings the shapes, and what rays() holds, up to date. Rays need shapes only: whether a collider
    // is a trigger, and its lapses, wait for the next sync.
    void syncForRays();
    const RayBlocks& rays() const { return rays_; }

    // Bit j set when component j of the collider's object (of its first 64) may hear trigger callbacks;
    // later ones always may. Components only ever join an object, so the count says when to look again.
    std::uint64_t listeners(std::uint32_t i, const Object& o) {
        const Record& r = members_[i].record;
        if (r.listenersAmong == o.components().size()) return r.listeners;
        return countListeners(i, o);
    }
    // Indices whose records changed since clearChanges, in no particular order.
    const std::vector<std::uint32_t>& changed() const { return changed_; }
    bool isChanged(std::uint32_t i) const { return changedMark_[i] != 0; }
    void clearChanges();

private:
    // Checks every collider, remakes the shapes that changed, and hands each to present(index, member)
    // or, when it does not exist, to absent(index).
    template <class Present, class Absent>
    void pass(Present&& present, Absent&& absent);
    static void formOf(const Collider& c, ColliderKind kind, Vec3* form);
    static void formOf(const Collider2D& c, ColliderKind kind, Vec3* form);
    static bool sameForm(const Collider& c, ColliderKind kind, const Vec3* form) {
        if (!sameBits(c.center, form[0])) return false;
        if (kind == ColliderKind::sphere)
            return sameBits(static_cast<const SphereCollider&>(c).radius, form[1].x);
        return sameBits(static_cast<const BoxCollider&>(c).size, form[1]);
    }
    static bool sameForm(const Collider2D& c, ColliderKind kind, const Vec3* form) {
        Vec3 now[2];
        formOf(c, kind, now);
        return sameBits(now[0], form[0]) && sameBits(now[1], form[1]);
    }

    void markChanged(std::uint32_t i);
    // Remakes the shape of an existing collider from the scene as it is now.
    [[gnu::noinline]] void refresh(std::uint32_t i, const Transform* parent, std::uint64_t parentVersion);
    std::uint64_t countListeners(std::uint32_t i, const Object& o);

    Members members_;
    LapsesOf lapsesOf_;
    FrameTable frames_;
    std::vector<std::uint32_t> changed_;
    std::vector<std::uint8_t> changedMark_;  // by index
    std::vector<std::uint32_t> moves_;
    RayBlocks rays_;
};

template <class C, class S>
template <class Present, class Absent>
void ShapeTracker<C, S>::pass(Present&& present, Absent&& absent) {
    frames_.beginPass();
    const auto n = static_cast<std::uint32_t>(members_.size());
    // Siblings join one after another: the parent just checked is nearly always the next one's too.
    const Transform* lastParent = nullptr;
    std::uint32_t lastEntry = 0;
    std::uint64_t lastVersion = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
        const auto& m = members_[i];
        Record& r = members_[i].record;
        const C* c = m.collider;
        // Component::isActiveAndEnabled(), spelt out: this runs for every collider in every pass.
        if (!c || m.kind == ColliderKind::none || !c->enabled() || !c->lifetime().alive() ||
            !r.object->activeInHierarchy()) {
            if (r.exists) {
                r.exists = false;
                markChanged(i);
            }
            absent(i);
            continue;
        }
        const Transform& t = *r.transform;
        const Transform* parent = t.parent();
        if (parent != lastParent && parent) {
            lastEntry = frames_.find(*parent, r.parentEntry);
            lastVersion = frames_.version(lastEntry);
            lastParent = parent;
        }
        const std::uint64_t version = parent ? lastVersion : 0;
        if (parent) r.parentEntry = lastEntry;
        const ShapeSource& was = r.source;
        if (!r.exists || parent != r.parent || version != r.parentVersion ||
            !sameBits(t.localPosition(), was.position) || !sameBits(t.localRotation(), was.rotation) ||
            !sameBits(t.localScale(), was.scale) || !sameForm(*c, m.kind, was.form))
            refresh(i, parent, version);
        present(i, m);
    }
}

}  // namespace mv
