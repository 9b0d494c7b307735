// Colliders, triggers and ray casts.
//
// Colliders of inactive objects, and disabled colliders, do not exist. In each physics step a pair
// (trigger, other collider) that overlaps gets OnTriggerEnter on the first step it overlaps and
// OnTriggerStay on every step it overlaps (enter first); both objects' enabled components are told, in a
// deterministic order. There is no exit callback. Ray casts hit triggers and solid colliders alike.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "core/component.h"
#include "core/math.h"

namespace mv {

inline constexpr std::uint32_t kAllLayers = 0xffffffffu;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline constexpr std::uint32_t layerBit(int layer) { return 1u << static_cast<unsigned>(layer); }

class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center{0.0f};  // in the object's local space

    std::uint64_t serial() const { return serial_; }

    void OnDisable() override;

protected:
    void attached() override;
    void detached() override;

private:
    friend class PhysicsEngine;
    std::uint64_t serial_ = 0;  // order of joining the physics world
    std::uint32_t lapses_ = 0;  // times it stopped existing; its pairs from before are new again
};

// An oriented box of `size` (before the object's scale) around `center`.
class BoxCollider : public Collider {
public:
    Vec3 size{1.0f};
};

// A sphere of `radius` (scaled by the object's largest axis scale) around `center`.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;
};

// Carries no dynamics: the game moves every body itself. The flags are kept for scene data.
class Rigidbody : public Component {
public:
    bool isKinematic = true;
    bool useGravity = false;
    bool freezeRotation = false;
};

// A box in the x-y plane, turned only about z, for the 2D triggers of the line game.
class Collider2D : public Component {
public:
    bool isTrigger = true;
    Vec2 offset{0.0f};
    Vec2 size{1.0f};

    std::uint64_t serial() const { return serial_; }

    void OnDisable() override;

protected:
    void attached() override;
    void detached() override;

private:
    friend class PhysicsEngine;
    std::uint64_t serial_ = 0;
    std::uint32_t lapses_ = 0;
};
using BoxCollider2D = Collider2D;

class Rigidbody2D : public Component {
public:
    enum class BodyType { Dynamic, Kinematic, Static };
    BodyType bodyType = BodyType::Kinematic;
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;

    Object& object() const { return collider->object(); }
    Transform& transform() const { return collider->transform(); }
};

// The physics service of a world.
class PhysicsEngine {
public:
    virtual ~PhysicsEngine() = default;

    virtual void add(Collider& c) = 0;
    virtual void remove(Collider& c) = 0;
    virtual void add(Collider2D& c) = 0;
    virtual void remove(Collider2D& c) = 0;

    // One fixed step: finds the overlapping trigger pairs and reports them.
    virtual void step() = 0;

    // Closest hit along the ray within maxDistance on the layers of layerMask.
    virtual std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = kInfinity,
                                              std::uint32_t layerMask = kAllLayers) const = 0;

protected:
    static void setSerial(Collider& c, std::uint64_t s) { c.serial_ = s; }
    static void setSerial(Collider2D& c, std::uint64_t s) { c.serial_ = s; }
    static std::uint32_t lapses(const Collider& c) { return c.lapses_; }
    static std::uint32_t lapses(const Collider2D& c) { return c.lapses_; }
};

}  // namespace mv
