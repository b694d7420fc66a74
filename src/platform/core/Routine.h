#pragma once
// Waiting routines as C++20 coroutines. A component method returning Routine may
// `co_await waitSeconds(s)`, `co_await nextFrame()` or `co_await until(condition)`.
// The component starts it with startRoutine; it runs at once up to its first wait,
// and the world resumes it when the wait is over (after the frame's delayed calls).
// It ends when its object is deactivated or destroyed, or by stopRoutine / stopAllRoutines.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine { class Time; }

namespace engine {

enum class WaitKind { None, Seconds, NextFrame, Until };

class Routine {
public:
    struct promise_type {
        const Time* clock = nullptr;  // the running world's time, set when started
        WaitKind wait = WaitKind::None;
        double wakeTime = 0.0;        // game time to resume at, for Seconds
        std::int64_t wakeFrame = 0;   // frame after which to resume, for NextFrame / Until
        std::function<bool()> condition;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        // A routine's frame comes from the frames of routines that ended (same size, same thread),
        // so starting a routine in a frame allocates nothing once one like it has run.
        static void* operator new(std::size_t bytes);
        static void operator delete(void* frame, std::size_t bytes) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine over to the world that runs it.
    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Awaitables. Each records what the routine waits for; the world checks it every frame.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

struct Until {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

inline WaitSeconds waitSeconds(float seconds) { return WaitSeconds{seconds}; }
inline NextFrame nextFrame() { return NextFrame{}; }
inline Until until(std::function<bool()> condition) { return Until{std::move(condition)}; }

// Opaque id of a started routine; 0 = none.
using RoutineId = std::uint64_t;

}  // namespace engine
