// Non-owning references that read as none once their target is gone.
#pragma once

#include <memory>

namespace mv {

// Held by everything a Handle can point at. Ending it turns every handle to the owner into none,
// even while the owner's memory is still kept until the end of the frame.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) : token_(std::make_shared<char>()) {}  // a copy is a new life
    Lifetime& operator=(const Lifetime&) { return *this; }

    std::weak_ptr<const char> watch() const { return token_; }
    bool alive() const { return token_ != nullptr; }
    void end() { token_.reset(); }

private:
    std::shared_ptr<const char> token_ = std::make_shared<char>();
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target, const Lifetime& life) : ptr_(target), life_(life.watch()) {
        if (!life.alive()) ptr_ = nullptr;
    }
    // Upcasts: Handle<Derived> -> Handle<Base>.
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

    T* get() const { return ptr_ && !life_.expired() ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    template <class U>
    friend class Handle;

    T* ptr_ = nullptr;
    std::weak_ptr<const char> life_;
};

}  // namespace mv
