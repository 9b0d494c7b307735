#include "core/component.h"

#include "core/object.h"
#include "core/world.h"

namespace mv {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_ && life_.alive()) owner_->world().componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && life_.alive() && owner_->activeInHierarchy();
}

void Component::startRoutine(Routine routine) { startRoutine(std::move(routine), *owner_); }

void Component::startRoutine(Routine routine, Object& host) {
    // A routine cannot start on an inactive or dead object; it is dropped, as its scene would end it.
    if (!host.alive() || !host.activeInHierarchy()) return;
    world().routines().start(std::move(routine), host, this);
}

void Component::stopAllRoutines() { world().routines().endRoutinesStartedBy(*this); }

}  // namespace mv
