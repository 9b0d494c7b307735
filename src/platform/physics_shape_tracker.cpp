/*
 * Keeps a shape, its bounds and the values they were made from for each collider, and remakes them
 * only when the scene differs. Both sync and syncForRays run the same pass, which calls refresh
 * where it finds a difference; they vary in what they then read from the colliders present. One
 * index addresses members_, changedMark_ and rays_, so join and compactIfSparse resize all three
 * together. Changed indices pile up over passes of both sorts until clearChanges.
 */
#include "platform/physics_shape_tracker.h"

#include <algorithm>

#include <typeinfo>

#include "core/mesh_renderer.h"
#include "core/object.h"
#include "platform/physics_collider_shapes.h"

namespace mv {
namespace {


// Every axis of the box points along a world axis: true of board cubes and tiles between turns.
bool alongWorldAxes(const Shape& shape) {
    const Obb* box = std::get_if<Obb>(&shape);
    if (!box) return false;
    for (int j = 0; j < 3; ++j) {
        const Vec3 a = glm::abs(box->axes[j]);
        // A unit axis passes when one component carries nearly all its length: (0, 0, -1) after a
        // quarter turn does, (0.707, 0, 0.707) after an eighth does not.
        if (std::max({a.x, a.y, a.z}) < 1.0f - 1e-6f) return false;
    }
    return true;
}
bool alongWorldAxes(const Box2&) {
    return false;
}

// The local point a collider's pose is taken at.
Vec3 posePoint(const Collider& c) {
    return c.center;
}
Vec3 posePoint(const Collider2D&) {
    return Vec3(0.0f);
}

Shape shapeOf(const Collider& c, ColliderKind kind, const WorldPose& pose) {
    if (kind == ColliderKind::sphere) return worldShape(static_cast<const SphereCollider&>(c), pose);
    // Kind none would be cast wrongly here, but pass skips it before refresh can be reached.
    return worldShape(static_cast<const BoxCollider&>(c), pose);
}
Box2 shapeOf(const Collider2D& c, ColliderKind, const WorldPose& pose) {
    return worldShape(c, pose);
}

// The engine's own kinds that never override a trigger callback: telling them does nothing. Only these
// exact types are passed over; anything derived from them is told like any other component.
bool mayListen(const Component& c) {
    const std::type_info& type = typeid(c);
    return type != typeid(BoxCollider) && type != typeid(SphereCollider) && type != typeid(Collider2D) &&
           type != typeid(Rigidbody) && type != typeid(Rigidbody2D) && type != typeid(MeshRenderer);
}

}  // namespace

template <class C, class S>
void ShapeTracker<C, S>::join(C& c, std::uint64_t serial, ColliderKind kind) {
    members_.join(c, serial, kind);
    Record& r = members_[members_.size() - 1].record;
    r.object = &c.object();
    r.transform = &r.object->transform();
    changedMark_.push_back(0);
    rays_.resize(members_.size());
    rays_.setLayers(static_cast<std::uint32_t>(members_.size() - 1), 0);  // exists from the next sync
}

template <class C, class S>
bool ShapeTracker<C, S>::compactIfSparse() {
    if (!members_.compactIfSparse(moves_)) return false;
    const auto n = members_.size();
    // Pending changes carry over under their new indices. With 0, 2 and 3 gone out of five, moves_
    // is {gone, 0, gone, gone, 1}, so changed {3, 4} becomes {1}.
    std::erase_if(changed_, [&](std::uint32_t& i) {
        i = moves_[i];
        return i == Members::kGone;
    });
    changedMark_.assign(n, 0);
    for (std::uint32_t i : changed_) changedMark_[i] = 1;
    rays_.resize(n);
    // Ray bounds are otherwise written only by refresh, so an unchanged collider would be left
    // with those of its index's former owner.
    for (std::uint32_t i = 0; i < n; ++i) {
        rays_.setBounds(i, members_[i].record.bounds);
        rays_.setLayers(i, 0);  // until the next sync
    }
    return true;
}

template <class C, class S>
void ShapeTracker<C, S>::markChanged(std::uint32_t i) {
    // A collider can be marked for its shape and again for its trigger flag; the mark keeps it
    // listed once.
    if (changedMark_[i]) return;
    changedMark_[i] = 1;
    changed_.push_back(i);
}

template <class C, class S>
void ShapeTracker<C, S>::clearChanges() {
    for (std::uint32_t i : changed_) changedMark_[i] = 0;
    changed_.clear();
}

template <class C, class S>
std::uint64_t ShapeTracker<C, S>::countListeners(std::uint32_t i, const Object& o) {
    Record& r = members_[i].record;
    const auto count = static_cast<std::uint32_t>(o.components().size());
    r.listeners = 0;
    // Listeners at components 1 and 3 give binary 1010. The mask has 64 bits, so later components
    // get none.
    for (std::uint32_t j = 0; j < count && j < 64; ++j)
        if (mayListen(*o.components()[j])) r.listeners |= std::uint64_t{1} << j;
    r.listenersAmong = count;
    return r.listeners;
}

template <class C, class S>
void ShapeTracker<C, S>::refresh(std::uint32_t i, const Transform* parent, std::uint64_t parentVersion) {
    auto& m = members_[i];
    Record& r = m.record;
    const C& c = *m.collider;
    const Transform& t = *r.transform;
    // The parent's frame is looked up through parentEntry, which pass must have set first.
    const WorldPose pose = poseOf(t, posePoint(c), parent ? &frames_.frame(r.parentEntry) : nullptr);
    r.shape = shapeOf(c, m.kind, pose);
    r.bounds = mv::bounds(r.shape);
    r.alongWorldAxes = alongWorldAxes(r.shape);
    // The next pass compares against these values, so they must be the ones the shape was just
    // made from.
    r.source = {t.localPosition(), t.localRotation(), t.localScale()};
    formOf(c, m.kind, r.source.form);
    r.parent = parent;
    r.parentVersion = parentVersion;
    r.exists = true;
    rays_.setBounds(i, r.bounds);
    markChanged(i);
}

template <class C, class S>
void ShapeTracker<C, S>::sync() {
    pass(
        [&](std::uint32_t i, const auto& m) {
            Record& r = members_[i].record;
            // Neither value shapes the collider, so pass does not compare them; a change still has
            // to list it, for its pairs to be made again.
            const std::uint32_t lapses = lapsesOf_(*m.collider);
            if (m.collider->isTrigger != r.trigger || lapses != r.lapses) {
                r.trigger = m.collider->isTrigger;
                r.lapses = lapses;
                markChanged(i);
            }
        },
        [](std::uint32_t) {});
}

template <class C, class S>
void ShapeTracker<C, S>::syncForRays() {
    // Layers are copied on every ray pass, so changing one needs no mark.
    pass([&](std::uint32_t i, const auto& m) { rays_.setLayers(i, layerBit(m.record.object->layer())); },
         [&](std::uint32_t i) { rays_.setLayers(i, 0); });
}

template <class C, class S>
void ShapeTracker<C, S>::formOf(const Collider& c, ColliderKind kind, Vec3* form) {
    // Whatever worldShape reads from the collider must be stored here and compared in sameForm, or
    // a change to it would go unnoticed.
    form[0] = c.center;
    form[1] = kind == ColliderKind::sphere ? Vec3(static_cast<const SphereCollider&>(c).radius, 0.0f, 0.0f)
                                           : static_cast<const BoxCollider&>(c).size;
}

template <class C, class S>
void ShapeTracker<C, S>::formOf(const Collider2D& c, ColliderKind, Vec3* form) {
    form[0] = Vec3(c.offset, 0.0f);
    form[1] = Vec3(c.size, 0.0f);
}

// The member templates are defined in this source file, so another collider family needs its own
// line here to link.
template class ShapeTracker<Collider, Shape>;
template class ShapeTracker<Collider2D, Box2>;

}  // namespace mv
