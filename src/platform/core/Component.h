#pragma once
// Base of every behaviour: attached to one GameObject, called back by the World in frame
// order, able to schedule delayed and repeating calls of its own methods and to run
// waiting routines.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/MethodKey.h"
#include "platform/core/Routine.h"

namespace engine {

class Collider;
class World;
struct Collision;

// The per-frame callbacks, as bits.
enum FrameWork : std::uint8_t { kFixedUpdateWork = 1, kUpdateWork = 2, kLateUpdateWork = 4 };

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const { return gameObject_->transform(); }
    World& world() const { return gameObject_->world(); }

    bool enabled() const { return enabled_; }
    // Enabling an awake component on an active object calls onEnable; disabling, onDisable.
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

    Handle<Component> handle() { return Handle<Component>(this, life_); }
    template <class T>
    Handle<T> handleAs() {
        return Handle<T>(static_cast<T*>(this), life_);
    }

    // Delayed and repeating calls, named by the method. They keep running while the object is
    // inactive or the component disabled; destroying the component ends them. Several pending
    // calls of one method all fire; calls due at the same moment run in the order they were made.
    template <class T>
    void invoke(void (T::*method)(), float delaySeconds) {
        schedule(MethodKey::of(method), &callMethod<T>, delaySeconds, 0.0f);
    }
    // First call after `firstDelaySeconds`, then every `periodSeconds` (period > 0).
    template <class T>
    void invokeRepeating(void (T::*method)(), float firstDelaySeconds, float periodSeconds) {
        schedule(MethodKey::of(method), &callMethod<T>, firstDelaySeconds, periodSeconds > 0.0f ? periodSeconds : 0.0f);
    }
    template <class T>
    void cancelInvoke(void (T::*method)()) {
        cancel(MethodKey::of(method), true);
    }
    void cancelInvoke() { cancel(MethodKey{}, false); }
    template <class T>
    bool isInvoking(void (T::*method)()) const {
        return invoking(MethodKey::of(method), true);
    }
    bool isInvoking() const { return invoking(MethodKey{}, false); }

    // Starts a routine: it runs at once up to its first wait. Refused (0, with a log line)
    // on an inactive object.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Engine callbacks, in frame order.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // The defaults do nothing, and the first call of one takes the component off the frame's
    // list for that callback: the frame loop walks only components with work in it.
    virtual void fixedUpdate();
    virtual void update();
    virtual void lateUpdate();
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

protected:
    // An update with nothing to do for a while (an animation with no clip playing) takes its
    // component off the frame's update walk until it has work again; the walk keeps the order
    // of those it calls.
    void setUpdateResting(bool resting);

private:
    friend class GameObject;
    friend class World;
    void schedule(const MethodKey& key, MethodThunk thunk, float delay, float period);
    void cancel(const MethodKey& key, bool matchKey);
    bool invoking(const MethodKey& key, bool matchKey) const;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool awakePending_ = false;  // added during a scene load or template build
    bool enableDelivered_ = false;  // onEnable ran and onDisable has not yet
    bool started_ = false;
    bool destroyed_ = false;
    std::uint64_t registrationOrder_ = 0;  // the frame calls components in this order
    // The per-frame callbacks not yet found to be the do-nothing defaults.
    std::uint8_t frameWork_ = kFixedUpdateWork | kUpdateWork | kLateUpdateWork;
    bool updateResting_ = false;  // off the update walk by its own word
    // Room for this many pending calls is kept from the start, so scheduling in a frame does not allocate.
    static constexpr std::size_t kPendingCallsKept = 8;
    std::vector<std::uint32_t> calls_;  // slots of this component's pending delayed calls
    LifeToken life_ = std::make_shared<const bool>(true);
};

}  // namespace engine
