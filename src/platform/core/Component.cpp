// Component state changes and scheduling requests (the World keeps the schedules).
#include "platform/core/Component.h"

#include <algorithm>

#include "platform/core/World.h"

namespace engine {

Component::Component() { calls_.reserve(kPendingCallsKept); }

// Requests made on a component become calls to its World, while calls_ keeps only the slot numbers
// of its pending delayed calls. Matching a slot to a method is left to the World.
Component::~Component() = default;

void Component::fixedUpdate() { frameWork_ &= ~kFixedUpdateWork; }
void Component::update() { frameWork_ &= ~kUpdateWork; }
void Component::lateUpdate() { frameWork_ &= ~kLateUpdateWork; }

void Component::setUpdateResting(bool resting) {
    if (updateResting_ == resting) return;
    updateResting_ = resting;
    // Only a started, enabled component is on the walk; the others find their place when they get there.
    if (started_ && enableDelivered_ && !destroyed_) world().updateRestingChanged(*this);
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Transform::noteTreeChange();
    world().componentEnabledChanged(*this);
}

void Component::schedule(const MethodKey& key, MethodThunk thunk, float delay, float period) {
    // Once destroyed_ is set, a request is dropped silently and no slot is taken.
    if (destroyed_) return;
    calls_.push_back(world().scheduleCall(*this, key, thunk, delay, period));
}

void Component::cancel(const MethodKey& key, bool matchKey) {
    // From the back: releasing a call removes it from calls_.
    for (std::size_t i = calls_.size(); i-- > 0;)
        if (!matchKey || world().callMatches(calls_[i], key)) world().releaseCall(calls_[i]);
}

bool Component::invoking(const MethodKey& key, bool matchKey) const {
    // Without matchKey the key is ignored, so one pending slot is enough.
    if (!matchKey) return !calls_.empty();
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](std::uint32_t slot) { return world().callMatches(slot, key); });
}

RoutineId Component::startRoutine(Routine routine) { return world().startRoutine(*this, std::move(routine)); }

void Component::stopRoutine(RoutineId id) { world().stopRoutine(id); }

void Component::stopAllRoutines() { world().stopRoutinesOf(*this); }

}  // namespace engine
