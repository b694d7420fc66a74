// Delayed and repeating calls, and waiting routines.
#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/World.h"

namespace engine {

std::uint32_t World::scheduleCall(Component& owner, const MethodKey& key, MethodThunk thunk, float delay, float period) {
    std::uint32_t slot;
    if (!freeCalls_.empty()) {
        slot = freeCalls_.back();
        freeCalls_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(calls_.size());
        calls_.emplace_back();
    }
    ScheduledCall& call = calls_[slot];
    call.owner = &owner;
    call.key = key;
    call.thunk = thunk;
    call.due = time_.time_ + Time::delaySeconds(std::max(0.0f, delay));
    call.period = Time::delaySeconds(period);
    call.live = true;
    dueHeap_.push_back({call.due, callOrder_++, slot, call.generation});
    std::push_heap(dueHeap_.begin(), dueHeap_.end(), std::greater<>());
    return slot;
}

void World::releaseCall(std::uint32_t slot) {
    ScheduledCall& call = calls_[slot];
    if (!call.live) return;
    call.live = false;
    ++call.generation;
    auto& owned = call.owner->calls_;
    owned.erase(std::remove(owned.begin(), owned.end(), slot), owned.end());
    call.owner = nullptr;
    freeCalls_.push_back(slot);
}

bool World::callMatches(std::uint32_t slot, const MethodKey& key) const {
    return calls_[slot].live && calls_[slot].key == key;
}

void World::runDueCalls() {
    // Calls made while this pass runs wait for the next frame, even when due at once,
    // so a method that invokes itself with no delay cannot stall the frame.
    passStartOrder_ = callOrder_;
    while (!dueHeap_.empty() && dueHeap_.front().due <= time_.time_ + kTimeEpsilon) {
        std::pop_heap(dueHeap_.begin(), dueHeap_.end(), std::greater<>());
        const DueCall due = dueHeap_.back();
        dueHeap_.pop_back();
        ScheduledCall& call = calls_[due.slot];
        if (!call.live || call.generation != due.generation) continue;  // cancelled
        if (due.order >= passStartOrder_) {
            deferredDue_.push_back(due);
            continue;
        }
        Component& owner = *call.owner;
        const MethodKey key = call.key;
        const MethodThunk thunk = call.thunk;
        if (call.period > 0.0) {
            call.due += call.period;  // from when it was due, so it does not drift
            dueHeap_.push_back({call.due, due.order, due.slot, call.generation});
            std::push_heap(dueHeap_.begin(), dueHeap_.end(), std::greater<>());
        } else {
            releaseCall(due.slot);
        }
        guarded(owner, "invoke", [&] { thunk(owner, key); });
    }
    for (const DueCall& due : deferredDue_) {
        dueHeap_.push_back(due);
        std::push_heap(dueHeap_.begin(), dueHeap_.end(), std::greater<>());
    }
    deferredDue_.clear();
    passStartOrder_ = UINT64_MAX;
}

// ---------------------------------------------------------------- routines

RoutineId World::startRoutine(Component& owner, Routine routine) {
    if (!owner.gameObject().activeInHierarchy() || owner.destroyed_) {
        log_.warning("routine not started: \"" + owner.gameObject().name() + "\" is inactive");
        return 0;
    }
    Routine::Handle handle = routine.release();
    if (!handle) return 0;
    handle.promise().clock = &time_;
    std::unique_ptr<RunningRoutine> record;
    if (spareRoutines_.empty()) {
        record = std::make_unique<RunningRoutine>();
    } else {
        record = std::move(spareRoutines_.back());
        spareRoutines_.pop_back();
    }
    *record = RunningRoutine{nextRoutineId_++, &owner, handle};
    routines_.push_back(std::move(record));
    RunningRoutine& running = *routines_.back();
    const RoutineId id = running.id;
    resumeRoutine(running);
    return id;
}

void World::resumeRoutine(RunningRoutine& routine) {
    resuming_.push_back(routine.id);
    routine.handle.resume();
    resuming_.pop_back();
    auto& promise = routine.handle.promise();
    if (promise.failure) {
        try {
            std::rethrow_exception(promise.failure);
        } catch (const std::exception& error) {
            log_.error(describeCallback(*routine.owner, "routine") + ": " + error.what());
        } catch (...) {
            log_.error(describeCallback(*routine.owner, "routine") + ": unknown exception");
        }
        routine.stopped = true;
    }
    if (routine.handle.done()) routine.stopped = true;
    if (routine.stopped) {
        routine.handle.destroy();
        routine.handle = {};
    }
}

bool World::routineDue(const Routine::promise_type& promise) const {
    switch (promise.wait) {
        case WaitKind::Seconds: return time_.time_ + kTimeEpsilon >= promise.wakeTime;
        case WaitKind::NextFrame: return time_.frameCount_ > promise.wakeFrame;
        case WaitKind::Until: return time_.frameCount_ > promise.wakeFrame && promise.condition && promise.condition();
        case WaitKind::None: return true;
    }
    return true;
}

void World::runDueRoutines() {
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RunningRoutine& routine = *routines_[i];
        if (routine.stopped || !routine.handle) continue;
        bool due = false;
        guarded(*routine.owner, "routine condition", [&] { due = routineDue(routine.handle.promise()); });
        if (due) resumeRoutine(routine);
    }
    // The ended ones leave (their records are kept for later routines), the rest keep their order.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (!routines_[i]->handle) {
            spareRoutines_.push_back(std::move(routines_[i]));
        } else {
            if (kept != i) routines_[kept] = std::move(routines_[i]);
            ++kept;
        }
    }
    routines_.resize(kept);
}

void World::stopRoutine(RoutineId id) {
    for (auto& routine : routines_) {
        if (routine->id != id || !routine->handle) continue;
        routine->stopped = true;
        // A routine being resumed right now is destroyed when it next suspends.
        if (std::find(resuming_.begin(), resuming_.end(), id) == resuming_.end()) {
            routine->handle.destroy();
            routine->handle = {};
        }
    }
}

void World::stopRoutinesOf(const Component& owner) {
    std::vector<RoutineId> ids;
    for (auto& routine : routines_)
        if (routine->owner == &owner && routine->handle) ids.push_back(routine->id);
    for (RoutineId id : ids) stopRoutine(id);
}

void World::stopRoutinesOfObject(const GameObject& object) {
    for (const auto& c : object.components_) stopRoutinesOf(*c);
}

}  // namespace engine
