#include "platform/physics_world.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "core/object.h"
#include "platform/collision_broadphase.h"
#include "platform/physics_pair_memory.h"
#include "platform/physics_shape_tracker.h"

namespace mv {
namespace {

template <class C, class S>
using Members = typename ShapeTracker<C, S>::Members;

// Broad bounds only need to beat half the contact slop: shapes deeper than the slop always are.
constexpr float kBroadSlack = kContactSlop * 0.5f;

// The colliders of one family (3D or flat) and the pairs they made in the last step.
template <class C, class S>
struct Family {
    explicit Family(typename ShapeTracker<C, S>::LapsesOf lapsesOf) : tracker(lapsesOf) {}

    ShapeTracker<C, S> tracker;
    CellGrid grid;
    bool gridBuilt = false;
    std::vector<StepPair> pairs;  // in report order
    // Scratch kept between steps so a settled scene allocates nothing.
    std::vector<IndexPair> candidates;
    std::vector<StepPair> kept;
    std::vector<StepPair> gone;
    std::vector<StepPair> found;
    std::vector<StepPair> sortScratch;
    std::vector<std::uint32_t> groupStart;
};

// Tells the components of the receiver's object about `argument`. Callbacks may destroy, deactivate,
// re-parent or add anything, so everything is looked up again before each call; components added
// meanwhile hear from the next step. Components that cannot listen are passed over: telling them would
// change nothing.
template <auto Hook, class C, class S>
[[gnu::noinline]] void tellListeners(ShapeTracker<C, S>& tracker, std::uint32_t receiver,
                                     std::uint32_t argument, std::uint64_t listeners) {
    const auto& roster = tracker.members();
    Object& o = roster[receiver].collider->object();
    const size_t count = o.components().size();
    const auto hear = [&](size_t j) {
        C* other = roster[argument].collider;
        if (!roster[receiver].collider || !other || !o.alive() || !o.activeInHierarchy()) return false;
        Component& c = *o.components()[j];
        if (c.lifetime().alive() && c.enabled()) (c.*Hook)(*other);
        return true;
    };
    for (std::uint64_t left = listeners; left != 0; left &= left - 1)
        if (!hear(static_cast<size_t>(std::countr_zero(left)))) return;
    for (size_t j = 64; j < count; ++j)
        if (!hear(j)) return;
}

// Most objects on a board have no component that listens: they cost only this look.
template <auto Hook, class C, class S>
inline void tell(ShapeTracker<C, S>& tracker, std::uint32_t receiver, std::uint32_t argument) {
    const C* self = tracker.members()[receiver].collider;
    if (!self) return;
    const Object& o = self->object();
    const std::uint64_t listeners = tracker.listeners(receiver, o);
    if (listeners != 0 || o.components().size() > 64)
        tellListeners<Hook>(tracker, receiver, argument, listeners);
}

class CollisionWorld final : public PhysicsEngine {
public:
    void add(Collider& c) override {
        setSerial(c, nextSerial_++);
        ColliderKind kind = ColliderKind::none;
        if (dynamic_cast<BoxCollider*>(&c))
            kind = ColliderKind::box;
        else if (dynamic_cast<SphereCollider*>(&c))
            kind = ColliderKind::sphere;
        solid_.tracker.join(c, c.serial(), kind);
    }
    void remove(Collider& c) override { leave(solid_, c); }
    void add(Collider2D& c) override {
        setSerial(c, nextSerial_++);
        flat_.tracker.join(c, c.serial(), ColliderKind::flat);
    }
    void remove(Collider2D& c) override { leave(flat_, c); }

    void step() override {
        struct Stepping {
            bool& flag;
            explicit Stepping(bool& f) : flag(f) { flag = true; }
            ~Stepping() { flag = false; }
        } stepping(stepping_);
        // Both pair sets come from the poses at the start of the step; what callbacks change shows next step.
        findContacts(solid_, Axes::xyz);
        findContacts(flat_, Axes::xy);
        report<&Component::OnTriggerEnter, &Component::OnTriggerStay>(solid_);
        report<&Component::OnTriggerEnter2D, nullptr>(flat_);
    }

    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance,
                                      std::uint32_t layerMask) const override;

private:
    template <class C, class S>
    void leave(Family<C, S>& family, C& c) {
        family.tracker.leave(c, c.serial());
        if (!stepping_) compactIfSparse(family);
    }
    template <class C, class S>
    void compactIfSparse(Family<C, S>& family);

    template <class C, class S>
    void findContacts(Family<C, S>& family, Axes axes);
    // Stay is null for a family that only hears enters.
    template <auto Enter, auto Stay, class C, class S>
    void report(Family<C, S>& family);

    static std::uint32_t lapsesOfSolid(const Collider& c) { return lapses(c); }
    static std::uint32_t lapsesOfFlat(const Collider2D& c) { return lapses(c); }

    // Rays bring the shapes up to date too, and so change what the world knows, not what it is.
    mutable Family<Collider, Shape> solid_{&CollisionWorld::lapsesOfSolid};
    Family<Collider2D, Box2> flat_{&CollisionWorld::lapsesOfFlat};
    mutable std::vector<RayEntry> rayCandidates_;
    std::uint64_t nextSerial_ = 1;
    bool stepping_ = false;
};

template <class C, class S>
void CollisionWorld::compactIfSparse(Family<C, S>& family) {
    if (!family.tracker.compactIfSparse()) return;
    // The pairs keep their order under the new indices; the grid is laid out again at the next step.
    const std::vector<std::uint32_t>& moves = family.tracker.moves();
    std::erase_if(family.pairs, [&](StepPair& p) {
        p.trigger = moves[p.trigger];
        p.other = moves[p.other];
        return p.trigger == Members<C, S>::kGone || p.other == Members<C, S>::kGone;
    });
    family.gridBuilt = false;
}

template <class C, class S>
void CollisionWorld::findContacts(Family<C, S>& family, Axes axes) {
    compactIfSparse(family);
    ShapeTracker<C, S>& tracker = family.tracker;
    tracker.sync();
    const auto& members = tracker.members();
    const auto count = static_cast<std::uint32_t>(members.size());

    if (family.gridBuilt && tracker.changed().empty()) {
        // A board at rest: the same pairs as last step, none of them new.
        for (StepPair& p : family.pairs) p.isNew = 0;
        return;
    }
    // Only pairs with a changed collider can have changed: the others are kept as they are.
    const size_t last = family.pairs.size();
    family.kept.resize(last);
    family.gone.resize(last);
    size_t kept = 0;
    size_t gone = 0;
    if (!family.gridBuilt) {
        family.grid.reset(kBroadSlack, axes);
        for (std::uint32_t i = 0; i < count; ++i)
            if (members[i].record.exists)
                family.grid.place(i, members[i].record.bounds, members[i].record.trigger);
        family.gridBuilt = true;
        std::copy(family.pairs.begin(), family.pairs.end(), family.gone.begin());
        gone = last;
    } else {
        for (std::uint32_t i : tracker.changed()) {
            const auto& r = members[i].record;
            if (r.exists)
                family.grid.place(i, r.bounds, r.trigger);
            else
                family.grid.remove(i);
        }
        for (const StepPair& p : family.pairs) {
            if (tracker.isChanged(p.trigger) || tracker.isChanged(p.other)) {
                family.gone[gone++] = p;
            } else {
                family.kept[kept] = p;
                family.kept[kept++].isNew = 0;
            }
        }
    }
    family.kept.resize(kept);
    family.gone.resize(gone);
    tracker.clearChanges();

    family.candidates.clear();
    family.grid.movedPairs(family.candidates);
    family.found.resize(family.candidates.size());
    size_t found = 0;
    for (auto [i, j] : family.candidates) {
        const auto& a = members[i].record;
        const auto& b = members[j].record;
        if (a.object == b.object) continue;
        // Two boxes along the world axes are their own bounds: the bounds test is the exact one.
        const bool meet = a.alongWorldAxes && b.alongWorldAxes
                              ? boundsOverlap(a.bounds, b.bounds, kContactSlop)
                              : overlaps(a.shape, b.shape);
        if (!meet) continue;
        // The trigger speaks first; of two triggers, the one that joined first.
        const bool aFirst = a.trigger && (!b.trigger || i < j);
        family.found[found++] =
            aFirst ? StepPair{i, j, a.lapses, b.lapses} : StepPair{j, i, b.lapses, a.lapses};
    }
    family.found.resize(found);
    sortForReport(family.found, count, family.groupStart, family.sortScratch);
    mergeForReport(family.kept, family.found, family.gone, family.pairs);
}

template <auto Enter, auto Stay, class C, class S>
void CollisionWorld::report(Family<C, S>& family) {
    for (const StepPair& p : family.pairs) {
        if (p.isNew) {
            tell<Enter>(family.tracker, p.trigger, p.other);
            tell<Enter>(family.tracker, p.other, p.trigger);
        }
        if constexpr (Stay != nullptr) {
            tell<Stay>(family.tracker, p.trigger, p.other);
            tell<Stay>(family.tracker, p.other, p.trigger);
        }
    }
}

std::optional<RaycastHit> CollisionWorld::raycast(const Ray& ray, float maxDistance,
                                                  std::uint32_t layerMask) const {
    const float length = glm::length(ray.direction);
    if (!(length > 0.0f) || !(maxDistance >= 0.0f)) return std::nullopt;
    const Ray unit{ray.origin, ray.direction / length};
    // Bounds first, nearest entry first; the exact test stops once no shape left can come closer.
    solid_.tracker.syncForRays();
    const Vec3 o = glm::abs(unit.origin);
    rayCandidates_.clear();
    solid_.tracker.rays().meet(unit, kRayMargin * std::max({o.x, o.y, o.z}), maxDistance, layerMask,
                               rayCandidates_);
    std::sort(rayCandidates_.begin(), rayCandidates_.end());

    // Only a strictly closer hit replaces the best, or an equal one that joined earlier: ties go to the
    // lower serial, as when every collider is tried in joining order.
    const auto& members = solid_.tracker.members();
    std::optional<RaycastHit> best;
    std::uint32_t bestIndex = 0;
    for (auto [entry, i] : rayCandidates_) {
        if (best && entry > best->distance) break;
        const std::optional<ShapeHit> hit = mv::raycast(unit, members[i].record.shape);
        if (!hit || hit->distance > maxDistance) continue;
        if (best && (hit->distance > best->distance || (hit->distance == best->distance && i > bestIndex)))
            continue;
        best = RaycastHit{members[i].collider, unit.at(hit->distance), hit->normal, hit->distance};
        bestIndex = i;
    }
    return best;
}

}  // namespace

std::unique_ptr<PhysicsEngine> makePhysicsEngine() {
    return std::make_unique<CollisionWorld>();
}

}  // namespace mv
