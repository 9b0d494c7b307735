// Placeholder until the real collision world lands.
#include "platform/physics_world.h"

namespace mv {
namespace {
class NoPhysics final : public PhysicsEngine {
public:
    void add(Collider&) override {}
    void remove(Collider&) override {}
    void add(Collider2D&) override {}
    void remove(Collider2D&) override {}
    void step() override {}
    std::optional<RaycastHit> raycast(const Ray&, float, std::uint32_t) const override { return std::nullopt; }
};
}  // namespace

std::unique_ptr<PhysicsEngine> makePhysicsEngine() { return std::make_unique<NoPhysics>(); }

}  // namespace mv
