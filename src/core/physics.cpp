#include "core/physics.h"

#include "core/world.h"

namespace mv {

void Collider::attached() { world().physics().add(*this); }
void Collider::detached() { world().physics().remove(*this); }
void Collider2D::attached() { world().physics().add(*this); }
void Collider2D::detached() { world().physics().remove(*this); }
// Switched off or deactivated, even between two steps: an overlap afterwards is a new enter.
void Collider::OnDisable() { ++lapses_; }
void Collider2D::OnDisable() { ++lapses_; }

}  // namespace mv
