// The base of every piece of behaviour or data attached to an object.
#pragma once

#include <cstdint>

#include "core/handle.h"
#include "core/routine.h"

namespace mv {

class Object;
class Transform;
class World;
class Collider;
class Collider2D;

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
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
    bool startQueued_ = false;
};

// Game behaviours derive from this; it only names the role.
class Behaviour : public Component {};

template <class T>
Handle<T> handleOf(T& component) {
    return Handle<T>(&component, component.lifetime());
}

}  // namespace mv
