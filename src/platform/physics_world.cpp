#include "platform/physics_world.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

#include "core/object.h"
#include "platform/collision_broadphase.h"
#include "platform/physics_collider_shapes.h"
#include "platform/physics_pair_memory.h"
#include "platform/physics_pose_cache.h"
#include "platform/physics_roster.h"

namespace mv {
namespace {

enum class Kind : std::uint8_t { none, box, sphere, flat };

// Broad bounds only need to beat half the contact slop: shapes deeper than the slop always are.
constexpr float kBroadSlack = kContactSlop * 0.5f;

// What a step knows of one existing collider.
template <class S>
struct Proxy {
    std::uint32_t member = 0;  // roster index
    const Object* object = nullptr;
    S shape;
    std::uint64_t serial = 0;
    std::uint32_t lapses = 0;
    bool trigger = false;
    bool alongWorldAxes = false;  // a box that is its own bounds
};

// A pair found this step, by proxy indices. Proxies are in roster order, which is serial order.
struct Contact {
    std::uint32_t trigger;
    std::uint32_t other;
};

// Orders contacts by (trigger, other) in linear time: grouped by trigger, then each small group sorted.
void sortContacts(std::vector<Contact>& contacts, size_t proxyCount, std::vector<std::uint32_t>& groupStart,
                  std::vector<Contact>& scratch) {
    groupStart.assign(proxyCount + 1, 0);
    for (const Contact& c : contacts) ++groupStart[c.trigger + 1];
    for (size_t i = 0; i < proxyCount; ++i) groupStart[i + 1] += groupStart[i];
    scratch.resize(contacts.size());
    for (const Contact& c : contacts) scratch[groupStart[c.trigger]++] = c;
    // Filling moved each start to its group's end.
    std::uint32_t begin = 0;
    for (size_t g = 0; g < proxyCount; ++g) {
        const std::uint32_t end = groupStart[g];
        for (std::uint32_t k = begin + 1; k < end; ++k)
            for (std::uint32_t m = k; m > begin && scratch[m - 1].other > scratch[m].other; --m)
                std::swap(scratch[m - 1], scratch[m]);
        begin = end;
    }
    contacts.swap(scratch);
}

// Every axis of the box points along a world axis: true of board cubes and tiles between turns.
bool alongWorldAxes(const Shape& shape) {
    const Obb* box = std::get_if<Obb>(&shape);
    if (!box) return false;
    for (int j = 0; j < 3; ++j) {
        const Vec3 a = glm::abs(box->axes[j]);
        if (std::max({a.x, a.y, a.z}) < 1.0f - 1e-6f) return false;
    }
    return true;
}
bool alongWorldAxes(const Box2&) {
    return false;
}

// The colliders of one family (3D or flat) and the pairs of the step under way.
template <class C, class S>
struct Family {
    Roster<C, Kind> roster;
    PairMemory memory;
    // Scratch kept between steps so a settled scene allocates nothing.
    std::vector<Proxy<S>> proxies;
    std::vector<Aabb> bounds;
    std::vector<std::uint8_t> triggers;
    std::vector<IndexPair> candidates;
    std::vector<Contact> contacts;
    std::vector<Contact> sortScratch;
    std::vector<std::uint32_t> groupStart;
    std::vector<PairKey> keys;
    std::vector<std::uint8_t> isNew;
    CellGrid grid;
};

bool exists(const Component* c, Kind kind) {
    return c && kind != Kind::none && c->isActiveAndEnabled();
}

Shape shapeOf(const Collider& c, Kind kind, PoseCache& poses) {
    const WorldPose pose = poses.poseOf(c.transform(), c.center);
    if (kind == Kind::sphere) return worldShape(static_cast<const SphereCollider&>(c), pose);
    return worldShape(static_cast<const BoxCollider&>(c), pose);
}
Box2 shapeOf(const Collider2D& c, Kind, PoseCache& poses) {
    return worldShape(c, poses.poseOf(c.transform()));
}

// Tells the components of the receiver's object about `argument`. Callbacks may destroy, deactivate,
// re-parent or add anything, so everything is looked up again before each call; components added
// meanwhile hear from the next step.
template <class C>
void tell(const Roster<C, Kind>& roster, std::uint32_t receiver, std::uint32_t argument,
          void (Component::*hook)(C&)) {
    const C* self = roster[receiver].collider;
    if (!self) return;
    Object& o = self->object();
    const size_t count = o.components().size();
    for (size_t j = 0; j < count; ++j) {
        C* other = roster[argument].collider;
        if (!roster[receiver].collider || !other || !o.alive() || !o.activeInHierarchy()) return;
        Component& c = *o.components()[j];
        if (c.lifetime().alive() && c.enabled()) (c.*hook)(*other);
    }
}

class CollisionWorld final : public PhysicsEngine {
public:
    void add(Collider& c) override {
        setSerial(c, nextSerial_++);
        Kind kind = Kind::none;
        if (dynamic_cast<BoxCollider*>(&c))
            kind = Kind::box;
        else if (dynamic_cast<SphereCollider*>(&c))
            kind = Kind::sphere;
        solid_.roster.join(c, c.serial(), kind);
    }
    void remove(Collider& c) override { leave(solid_.roster, c); }
    void add(Collider2D& c) override {
        setSerial(c, nextSerial_++);
        flat_.roster.join(c, c.serial(), Kind::flat);
    }
    void remove(Collider2D& c) override { leave(flat_.roster, c); }

    void step() override {
        struct Stepping {
            bool& flag;
            explicit Stepping(bool& f) : flag(f) { flag = true; }
            ~Stepping() { flag = false; }
        } stepping(stepping_);
        // Both pair sets come from the poses at the start of the step; what callbacks change shows next step.
        findContacts(solid_, Axes::xyz);
        findContacts(flat_, Axes::xy);
        report(solid_, &Component::OnTriggerEnter, &Component::OnTriggerStay);
        report<Collider2D, Box2>(flat_, &Component::OnTriggerEnter2D, nullptr);
    }

    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance,
                                      std::uint32_t layerMask) const override;

private:
    template <class C>
    void leave(Roster<C, Kind>& roster, C& c) {
        roster.leave(c, c.serial());
        if (!stepping_) roster.compactIfSparse();
    }

    template <class C, class S>
    void findContacts(Family<C, S>& family, Axes axes);
    template <class C, class S>
    void report(const Family<C, S>& family, void (Component::*enter)(C&), void (Component::*stay)(C&));

    Family<Collider, Shape> solid_;
    Family<Collider2D, Box2> flat_;
    // Scratch for one gathering of shapes or one ray; cleared before each, as things move in between.
    mutable PoseCache poses_;
    std::uint64_t nextSerial_ = 1;
    bool stepping_ = false;
};

template <class C, class S>
void CollisionWorld::findContacts(Family<C, S>& family, Axes axes) {
    family.roster.compact();
    poses_.clear();
    // Sized up front and filled in place: this loop runs for every collider every step.
    const size_t members = family.roster.size();
    family.proxies.resize(members);
    family.bounds.resize(members);
    family.triggers.resize(members);
    std::uint32_t count = 0;
    for (std::uint32_t i = 0; i < members; ++i) {
        const auto& m = family.roster[i];
        if (!exists(m.collider, m.kind)) continue;
        const C& c = *m.collider;
        Proxy<S>& p = family.proxies[count];
        p.shape = shapeOf(c, m.kind, poses_);
        p.member = i;
        p.object = &c.object();
        p.serial = m.serial;
        p.lapses = lapses(c);
        p.trigger = c.isTrigger;
        p.alongWorldAxes = alongWorldAxes(p.shape);
        family.bounds[count] = bounds(p.shape);
        family.triggers[count] = c.isTrigger;
        ++count;
    }
    family.proxies.resize(count);
    family.bounds.resize(count);
    family.triggers.resize(count);

    family.candidates.clear();
    family.grid.findPairs(family.bounds, family.triggers, kBroadSlack, axes, family.candidates);

    family.contacts.clear();
    for (auto [i, j] : family.candidates) {
        const Proxy<S>& a = family.proxies[i];
        const Proxy<S>& b = family.proxies[j];
        if (a.object == b.object) continue;
        // Two boxes along the world axes are their own bounds: the bounds test is the exact one.
        const bool meet = a.alongWorldAxes && b.alongWorldAxes
                              ? boundsOverlap(family.bounds[i], family.bounds[j], kContactSlop)
                              : overlaps(a.shape, b.shape);
        if (!meet) continue;
        // The trigger speaks first; of two triggers, the one that joined first.
        const bool aFirst = a.trigger && (!b.trigger || a.serial < b.serial);
        family.contacts.push_back(aFirst ? Contact{i, j} : Contact{j, i});
    }
    sortContacts(family.contacts, family.proxies.size(), family.groupStart, family.sortScratch);
    family.keys.resize(family.contacts.size());
    for (size_t k = 0; k < family.contacts.size(); ++k) {
        const Proxy<S>& t = family.proxies[family.contacts[k].trigger];
        const Proxy<S>& o = family.proxies[family.contacts[k].other];
        family.keys[k] = {t.serial, o.serial, t.lapses, o.lapses};
    }
    family.memory.advance(family.keys, family.isNew);
}

template <class C, class S>
void CollisionWorld::report(const Family<C, S>& family, void (Component::*enter)(C&),
                            void (Component::*stay)(C&)) {
    for (size_t i = 0; i < family.contacts.size(); ++i) {
        const std::uint32_t t = family.proxies[family.contacts[i].trigger].member;
        const std::uint32_t o = family.proxies[family.contacts[i].other].member;
        if (family.isNew[i]) {
            tell(family.roster, t, o, enter);
            tell(family.roster, o, t, enter);
        }
        if (stay) {
            tell(family.roster, t, o, stay);
            tell(family.roster, o, t, stay);
        }
    }
}

std::optional<RaycastHit> CollisionWorld::raycast(const Ray& ray, float maxDistance,
                                                  std::uint32_t layerMask) const {
    const float length = glm::length(ray.direction);
    if (!(length > 0.0f) || !(maxDistance >= 0.0f)) return std::nullopt;
    const Ray unit{ray.origin, ray.direction / length};
    poses_.clear();
    std::optional<RaycastHit> best;
    // Joining order is serial order, and only a strictly closer hit replaces the best: ties go to the
    // lower serial.
    for (size_t i = 0; i < solid_.roster.size(); ++i) {
        const auto& m = solid_.roster[i];
        if (!exists(m.collider, m.kind) || !(layerMask & layerBit(m.collider->object().layer()))) continue;
        const std::optional<ShapeHit> hit = mv::raycast(unit, shapeOf(*m.collider, m.kind, poses_));
        if (!hit || hit->distance > maxDistance || (best && hit->distance >= best->distance)) continue;
        best = RaycastHit{m.collider, unit.at(hit->distance), hit->normal, hit->distance};
    }
    return best;
}

}  // namespace

std::unique_ptr<PhysicsEngine> makePhysicsEngine() {
    return std::make_unique<CollisionWorld>();
}

}  // namespace mv
