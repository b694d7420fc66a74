// Awaitables of waiting routines: each records its wake-up condition in the promise.
#include "platform/core/Routine.h"

#include "platform/core/Time.h"

namespace engine {

// Suspending only writes the kind of wait and its data into the routine's promise; nothing is
// resumed here. Without a clock, time and frame count from zero.
void WaitSeconds::await_suspend(Routine::Handle handle) const noexcept {
    auto& promise = handle.promise();
    promise.wait = WaitKind::Seconds;
    promise.wakeTime = (promise.clock ? promise.clock->timePrecise() : 0.0) + Time::delaySeconds(seconds);
}

void NextFrame::await_suspend(Routine::Handle handle) const noexcept {
    auto& promise = handle.promise();
    promise.wait = WaitKind::NextFrame;
    // This is the frame in which the wait began, not the one to wake in.
    promise.wakeFrame = promise.clock ? promise.clock->frameCount() : 0;
}

void Until::await_suspend(Routine::Handle handle) {
    auto& promise = handle.promise();
    promise.wait = WaitKind::Until;
    promise.wakeFrame = promise.clock ? promise.clock->frameCount() : 0;
    // Moved into the promise, which leaves this awaitable's own condition spent.
    promise.condition = std::move(condition);
}

}  // namespace engine
