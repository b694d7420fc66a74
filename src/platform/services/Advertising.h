#pragma once
// The advert network's SDK as the game starts it. Nothing here shows an advert: the game grants
// its reward offers without one.

#include <functional>

namespace engine {

class Advertising {
public:
    virtual ~Advertising() = default;
    // Starts the SDK; `onInitialized` runs on the main thread once it is ready. Throws
    // std::runtime_error when the SDK cannot start; the caller decides whether that matters.
    virtual void initialize(std::function<void()> onInitialized) = 0;
    // Whether the SDK raises its events (advert loaded, reward earned) on the main thread.
    virtual void setRaiseEventsOnMainThread(bool onMainThread) = 0;
};

// The desktop has no advert network: initialising completes at once, inside the call.
class DesktopAdvertising final : public Advertising {
public:
    void initialize(std::function<void()> onInitialized) override;
    void setRaiseEventsOnMainThread(bool onMainThread) override { eventsOnMainThread_ = onMainThread; }
    bool raisesEventsOnMainThread() const { return eventsOnMainThread_; }

private:
    bool eventsOnMainThread_ = false;
};

}  // namespace engine
