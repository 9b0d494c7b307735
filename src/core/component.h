// The base of every piece of behaviour or data attached to an object.
#pragma once

#include <cstdint>
#include <type_traits>

#include "core/handle.h"
#include "core/routine.h"

namespace mv {

class Object;
class Transform;
class World;
class Collider;
class Collider2D;

// The per-frame hooks a component's class overrides: the world calls only those, so a board of plain cubes
// costs nothing per frame.
namespace frame_hooks {
inline constexpr std::uint8_t fixedUpdate = 1 << 0;
inline constexpr std::uint8_t update = 1 << 1;
inline constexpr std::uint8_t lateUpdate = 1 << 2;
inline constexpr std::uint8_t all = fixedUpdate | update | lateUpdate;
}  // namespace frame_hooks

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object& object() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Starts a routine on this component's object (or on `host`): it runs at once up to its first wait.
    void startRoutine(Routine routine);
    void startRoutine(Routine routine, Object& host);
    void stopAllRoutines();

    const Lifetime& lifetime() const { return life_; }

    // Lifecycle. Names follow the game's conventions.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}

protected:
    // Engine components hook in here (colliders join the physics world, cameras the camera list).
    virtual void attached() {}
    virtual void detached() {}

private:
    friend class Object;
    friend class World;

    Object* owner_ = nullptr;
    Lifetime life_;
    std::uint8_t frameHooks_ = frame_hooks::all;  // see frameHooksOf
    std::uint8_t kinds_ = 0;                      // see component_kinds::of
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
    bool startQueued_ = false;
};

// Game behaviours derive from this; it only names the role.
class Behaviour : public Component {};

// The frame hooks T declares or inherits from a class other than Component. A hook it cannot name (a private
// override) counts as declared.
template <class T>
constexpr std::uint8_t frameHooksOf() {
    std::uint8_t hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; })
        hooks |= frame_hooks::fixedUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; })
        hooks |= frame_hooks::update;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; })
        hooks |= frame_hooks::lateUpdate;
    return hooks;
}

template <class T>
Handle<T> handleOf(T& component) {
    return Handle<T>(&component, component.lifetime());
}

}  // namespace mv
