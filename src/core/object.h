// A scene object: name, tag, layer, active flag, transform and components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/component.h"
#include "core/component_kinds.h"
#include "core/handle.h"
#include "core/transform.h"

namespace mv {

class World;

inline constexpr int kLayerCount = 32;

class Object {
public:
    Object(World& world, std::string name, std::uint64_t serial);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    World& world() const { return *world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Handle<Object> handle() { return Handle<Object>(this, life_); }
    const Lifetime& lifetime() const { return life_; }
    bool alive() const { return life_.alive(); }
    // ParticleEmitter also seeds its random source from this, so creation order affects particle
    // directions.
    std::uint64_t serial() const { return serial_; }  // creation order

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer);  // 0..31; others are ignored

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // The arguments go to T's constructor: a variant fixed when it is made (which player it plays for).
    template <class T, class... Args>
    requires std::is_base_of_v<Component, T> T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        ref.frameHooks_ = frameHooksOf<T>();
        ref.kinds_ = component_kinds::of<T>();
        kinds_ |= ref.kinds_;
        attach(std::move(owned));
        return ref;
    }

    template <class T>
    T* getComponent() const {
        if (!mayHold<T>()) return nullptr;
        for (const auto& c : components_)
            if (T* t = as<T>(*c); t && c->lifetime().alive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        forEachComponent<T>([&](T& t) { out.push_back(&t); });
        return out;
    }
    // What getComponents lists, without making the list: for walks that run every frame.
    template <class T, class F>
    void forEachComponent(F&& f) const {
        if (!mayHold<T>()) return;
        for (const auto& c : components_)
            if (T* t = as<T>(*c); t && c->lifetime().alive()) f(*t);
    }
    // Searches this object, then its children depth first.
    template <class T>
    T* getComponentInChildren() {
        if (T* t = getComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->object().getComponentInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    friend class Component;

    // False when no component of the object was ever of kind T: most objects are looked at for kinds they
    // do not hold.
    template <class T>
    bool mayHold() const {
        constexpr std::uint8_t kind = component_kinds::bitOf<std::remove_const_t<T>>;
        return kind == 0 || (kinds_ & kind) != 0;
    }
    template <class T>
    static T* as(Component& c) {
        if constexpr (constexpr std::uint8_t kind = component_kinds::bitOf<std::remove_const_t<T>>; kind != 0)
            return (c.kinds_ & kind) ? static_cast<T*>(&c) : nullptr;
        else
            return dynamic_cast<T*>(&c);
    }

    void attach(std::unique_ptr<Component> component);
    void hierarchyChanged();  // parent changed: the effective active flag may have too
    void refreshActive();

    World* world_;
    Lifetime life_;
    std::uint64_t serial_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // false until the world activates it
    bool awoken_ = false;
    bool pendingActivation_ = true;  // created while a scene or prefab was being built
    bool survivesLoads_ = false;
    std::uint8_t kinds_ = 0;  // every component's kinds, ORed: components leave only with the object
    Transform transform_;
    // Declared last, so components are destroyed first, while transform_ and life_ still exist.
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace mv
