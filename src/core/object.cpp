/*
 * Builds objects and pushes changes of their effective active state down the hierarchy. setActive
 * and hierarchyChanged both go through refreshActive, which compares the wanted state with the
 * cached one and tells the world only when they differ.
 */
#include "core/object.h"

#include "core/world.h"

namespace mv {

Object::Object(World& world, std::string name, std::uint64_t serial)
    : world_(&world), serial_(serial), name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

void Object::setLayer(int layer) {
    if (layer >= 0 && layer < kLayerCount) layer_ = layer;
}

void Object::setActive(bool active) {
    if (!alive() || activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive();
}

void Object::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Set before the world hears of the component, so its owner is already in place.
    c.owner_ = this;
    components_.push_back(std::move(component));
    world_->componentAttached(c);
}

void Object::hierarchyChanged() { refreshActive(); }

void Object::refreshActive() {
    if (!alive()) return;
    const Transform* p = transform_.parent();
    const bool want = !pendingActivation_ && activeSelf_ && (!p || p->object().activeInHierarchy_);
    if (want != activeInHierarchy_) {
        activeInHierarchy_ = want;
        world_->activationChanged(*this, want);
    }
    const std::vector<Transform*> kids = transform_.children();  // callbacks may re-parent
    // Skips a child that a callback moved to another parent.
    for (Transform* k : kids)
        if (k->parent() == &transform_) k->object().refreshActive();
}

}  // namespace mv
