// The frame loop: posted events, physics steps, start, update, lateUpdate, and the
// application's pause and quit.
#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/World.h"

namespace engine {
namespace {

// A window that stalls does not try to catch up more physics than this in one frame.
constexpr int kMaxFixedStepsPerFrame = 8;

}  // namespace

void World::applicationPause(bool paused) {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->awoken_ && !c->destroyed_) guarded(*c, "onApplicationPause", [&] { c->onApplicationPause(paused); });
    }
}

void World::applicationQuit() {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->awoken_ && !c->destroyed_) guarded(*c, "onApplicationQuit", [&] { c->onApplicationQuit(); });
    }
}

void World::step() { step(1.0 / device_.effectiveFrameRate()); }

void World::runFor(double seconds, const std::function<bool()>& stop) {
    const auto frames = std::llround(seconds * device_.effectiveFrameRate());
    for (long long i = 0; i < frames; ++i) {
        step();
        if (stop && stop()) return;
    }
}

void World::post(std::function<void()> event) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(event));
}

void World::step(double seconds) {
    inFrame_ = true;
    time_.unscaledDeltaTime_ = seconds;
    time_.unscaledTime_ += seconds;
    time_.deltaTime_ = static_cast<double>(seconds) * time_.timeScale_;
    time_.time_ += time_.deltaTime_;
    ++time_.frameCount_;

    {
        std::lock_guard lock(postedMutex_);
        delivering_.swap(posted_);  // both keep their capacity: no allocation once warmed up
    }
    for (auto& event : delivering_) {
        try {
            event();
        } catch (const std::exception& error) {
            log_.error(std::string("exception in a posted event: ") + error.what());
        } catch (...) {
            log_.error("exception in a posted event: unknown exception");
        }
    }
    delivering_.clear();

    runFixedSteps();
    forEachSystem([](WorldSystem& system) { system.readInput(); });
    runStarts();
    forEachRunnable(updaters_, kUpdateWork, "update", [](Component& c) { c.update(); });
    runDueCalls();
    runDueRoutines();
    forEachRunnable(lateUpdaters_, kLateUpdateWork, "lateUpdate", [](Component& c) { c.lateUpdate(); });
    inFrame_ = false;  // from here on nothing walks the component list
    processDestructions();
    processSceneLoads();
    forEachSystem([](WorldSystem& system) { system.draw(); });
}

void World::runStarts() {
    // Swapped, not moved: both lists keep their room, so starts allocate nothing once warmed up.
    while (!pendingStart_.empty()) {
        starting_.swap(pendingStart_);
        for (Component* c : starting_) {
            if (c->started_ || c->destroyed_ || !c->enableDelivered_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            joinFrameLists(*c);
            guarded(*c, "start", [c] { c->start(); });
        }
        starting_.clear();
    }
}

template <class F>
void World::forEachRunnable(FrameList& list, std::uint8_t work, const char* what, F&& callback) {
    // Components that start meanwhile wait for the next frame: starts run between walks.
    bool idle = false;
    walk_ = {&list, 0};
    while (walk_.next < list.entries.size()) {
        Component* c = list.entries[walk_.next++].component;
        if (!c) continue;
        guarded(*c, what, [&] { callback(*c); });
        idle |= (c->frameWork_ & work) == 0;
    }
    walk_ = {};
    // Those that ran the do-nothing default leave the list, keeping the others' order. Gaps stay
    // for their components to come back to, until they outnumber the components.
    const bool closeGaps = 2 * list.gaps > list.entries.size();
    if (idle || closeGaps) {
        std::erase_if(list.entries, [work, closeGaps](const FrameEntry& e) {
            return e.component ? (e.component->frameWork_ & work) == 0 : closeGaps;
        });
        if (closeGaps) list.gaps = 0;
    }
}

void World::joinFrameLists(Component& component) {
    if (component.frameWork_ & kFixedUpdateWork) joinFrameList(fixedUpdaters_, component);
    if ((component.frameWork_ & kUpdateWork) && !component.updateResting_) joinFrameList(updaters_, component);
    if (component.frameWork_ & kLateUpdateWork) joinFrameList(lateUpdaters_, component);
}

// A component is on no list its joining left out: one found idle by a walk is struck off at
// the end of that walk, which has already called it, and a resting one is off the update walk.
void World::leaveFrameLists(Component& component) {
    if (component.frameWork_ & kFixedUpdateWork) leaveFrameList(fixedUpdaters_, component);
    if ((component.frameWork_ & kUpdateWork) && !component.updateResting_) leaveFrameList(updaters_, component);
    if (component.frameWork_ & kLateUpdateWork) leaveFrameList(lateUpdaters_, component);
}

void World::updateRestingChanged(Component& component) {
    if (!(component.frameWork_ & kUpdateWork)) return;
    if (component.updateResting_)
        leaveFrameList(updaters_, component);
    else
        joinFrameList(updaters_, component);
}

std::vector<World::FrameEntry>::iterator World::placeInFrameList(FrameList& list, const Component& component) {
    return std::lower_bound(list.entries.begin(), list.entries.end(), component.registrationOrder_,
                            [](const FrameEntry& e, std::uint64_t order) { return e.order < order; });
}

// A component back in its own gap during a walk is called by it only if the walk has not yet
// passed that place, as if it had been put back there.
void World::joinFrameList(FrameList& list, Component& component) {
    const auto place = placeInFrameList(list, component);
    if (place != list.entries.end() && place->order == component.registrationOrder_) {
        if (!place->component) {
            place->component = &component;
            --list.gaps;
        }
        return;
    }
    const auto at = static_cast<std::size_t>(place - list.entries.begin());
    list.entries.insert(place, FrameEntry{component.registrationOrder_, &component});
    if (walk_.list == &list && at < walk_.next) ++walk_.next;  // joined among those already called
}

void World::leaveFrameList(FrameList& list, Component& component) {
    const auto place = placeInFrameList(list, component);
    if (place == list.entries.end() || place->component != &component) return;
    place->component = nullptr;
    ++list.gaps;
}

void World::runFixedSteps() {
    fixedAccumulator_ += time_.deltaTime_;
    int steps = 0;
    while (fixedAccumulator_ >= Time::kFixedDeltaTime - kTimeEpsilon) {
        fixedAccumulator_ -= Time::kFixedDeltaTime;
        if (++steps > kMaxFixedStepsPerFrame) {
            fixedAccumulator_ = 0.0;
            break;
        }
        runStarts();
        forEachRunnable(fixedUpdaters_, kFixedUpdateWork, "fixedUpdate", [](Component& c) { c.fixedUpdate(); });
        forEachSystem([](WorldSystem& system) { system.fixedStep(Time::kFixedDeltaTime); });
    }
}

}  // namespace engine
