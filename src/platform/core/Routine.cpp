// Awaitables of waiting routines: each records its wake-up condition in the promise.
#include "platform/core/Routine.h"

#include <new>
#include <vector>

#include "platform/core/Time.h"

namespace engine {
namespace {

// Frames of ended routines, by size (few sizes: one per routine method).
struct SpareFrames {
    struct Size {
        std::size_t bytes;
        std::vector<void*> frames;
    };
    std::vector<Size> sizes;

    std::vector<void*>& of(std::size_t bytes) {
        for (Size& size : sizes)
            if (size.bytes == bytes) return size.frames;
        sizes.push_back({bytes, {}});
        return sizes.back().frames;
    }
    ~SpareFrames() {
        for (Size& size : sizes)
            for (void* frame : size.frames) ::operator delete(frame);
    }
};

SpareFrames& spareFrames() {
    thread_local SpareFrames spare;
    return spare;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t bytes) {
    std::vector<void*>& spare = spareFrames().of(bytes);
    if (spare.empty()) return ::operator new(bytes);
    void* frame = spare.back();
    spare.pop_back();
    return frame;
}

void Routine::promise_type::operator delete(void* frame, std::size_t bytes) noexcept {
    std::vector<void*>& spare = spareFrames().of(bytes);
    try {
        spare.push_back(frame);
    } catch (...) {
        ::operator delete(frame);
    }
}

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
