#pragma once
// Weak handles: a reference to an object or component that can outlive it.
// A handle tests for life; once its target has been destroyed it yields null,
// so no call can reach a destroyed object through it.

#include <memory>

namespace engine {

// Shared by an object or component and every handle to it; the owner drops it when it dies.
using LifeToken = std::shared_ptr<const bool>;

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target, const LifeToken& life) : target_(target), life_(life) {}
    template <class U>
    Handle(const Handle<U>& other) : target_(other.target_), life_(other.life_) {}

    // The target, or null once it has been destroyed (or for an empty handle).
    T* get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Handle(); }

    // Same target: same address and same life, so a dead handle never equals an object that
    // was later made at the same address.
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return target_ == other.target_ && !life_.owner_before(other.life_) && !other.life_.owner_before(life_);
    }

private:
    template <class U> friend class Handle;
    T* target_ = nullptr;
    std::weak_ptr<const bool> life_;
};

}  // namespace engine
