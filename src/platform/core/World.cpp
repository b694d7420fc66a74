// The frame loop, object lifetime, delayed calls and waiting routines.
#include "platform/core/World.h"

#include <cxxabi.h>

#include <algorithm>
#include <unordered_set>

#include "platform/core/Component.h"
#include "platform/store/PreferenceStore.h"

namespace engine {
namespace {

// Time comparisons allow for the rounding of summed frame times (60 frames of 1/60 s).
constexpr double kTimeEpsilon = 1e-9;
// A window that stalls does not try to catch up more physics than this in one frame.
constexpr int kMaxFixedStepsPerFrame = 8;

std::string typeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence the free below. If it fails, the
    // mangled name is used instead.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

}  // namespace

std::string describeCallback(const Component& component, const char* what) {
    return "exception in " + component.gameObject().name() + "/" + typeName(component) + "." + what;
}

World::World(WorldOptions options) : random_(options.seed), prefs_(std::make_unique<PreferenceStore>()) {
    device_.attachLog(&log_);
}

World::~World() {
    // Coroutine frames go first, because their locals may refer to objects. Objects then go from
    // the newest to the oldest, and the systems last, so they outlive the objects.
    for (auto& routine : routines_)
        if (routine->handle) routine->handle.destroy();
    routines_.clear();
    while (!objects_.empty()) objects_.pop_back();
    systems_.clear();
}

void World::setPrefs(std::unique_ptr<PreferenceStore> store) { prefs_ = std::move(store); }

// ---------------------------------------------------------------- objects

GameObject& World::createObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    object.creationOrder_ = nextCreationOrder_++;
    // Linking without keeping the world pose leaves the local pose at its defaults, so the new
    // object sits at its parent's origin. It also takes over the parent's activation.
    if (parent) object.transform().setParent(parent, false);
    return object;
}

void World::buildDeferred(const std::function<void()>& build) {
    // Builds may nest, for example when a scene builder instantiates templates. The depth counter
    // leaves the waking to the outermost call, once the whole structure stands.
    ++deferDepth_;
    try {
        build();
    } catch (...) {
        // A failed build is flushed too, so the components it had already registered do not stay
        // asleep; the caller still gets the exception.
        if (--deferDepth_ == 0) flushDeferred();
        throw;
    }
    if (--deferDepth_ == 0) flushDeferred();
}

GameObject* World::instantiate(std::string_view templateName, const Vec3& position, const Quat& rotation,
                               Transform* parent) {
    const TemplateBuilder* builder = templates_.find(templateName);
    if (!builder) {
        log_.error("instantiate: no template named \"" + std::string(templateName) + "\"");
        return nullptr;
    }
    GameObject* root = nullptr;
    // The pose is set inside the deferred build, so awake already sees the final parent, position
    // and rotation. Inside an outer build, awake has not yet run when this method returns.
    buildDeferred([&] {
        root = &(*builder)(*this);
        if (parent) root->transform().setParent(parent, false);
        // Position and rotation are world values even when a parent is given, so they are set
        // after linking; the parent's scale still applies to the new object.
        root->transform().setPosition(position);
        root->transform().setRotation(rotation);
    });
    return root;
}

void World::destroy(GameObject& object) {
    // Destruction is just requested here and carried out by processDestructions. A second request
    // for the same object is ignored. The queue holds a handle, not a pointer, because the object
    // may be freed earlier together with its parent.
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    refreshDestroyPending(object);
    destroyQueue_.push_back(object.handle());
}

void World::refreshDestroyPending(GameObject& object) {
    const Transform* parent = object.transform().parent();
    refreshDestroyPending(object, parent && parent->gameObject().destroyPending_);
}

void World::refreshDestroyPending(GameObject& object, bool parentPending) {
    // Pending follows the tree: a child moved out from under a doomed parent is spared.
    object.destroyPending_ = object.destroyRequested_ || parentPending;
    for (Transform* child : object.transform().children()) refreshDestroyPending(child->gameObject(), object.destroyPending_);
}

// The mark sits on the root and is looked up on the current root, so it covers the whole tree; an
// object later moved under an unmarked root is no longer kept.
void World::keepAcrossLoads(GameObject& object) { object.transform().root()->gameObject().keepAcrossLoads_ = true; }

bool World::keptAcrossLoads(const GameObject& object) const {
    const Transform* t = &object.transform();
    while (t->parent()) t = t->parent();
    return t->gameObject().keepAcrossLoads_;
}

GameObject* World::find(std::string_view name) const {
    // The list is in creation order, so with duplicate names the oldest active match is returned.
    for (const auto& object : objects_)
        if (object->activeInHierarchy_ && !object->destroyPending_ && object->name_ == name) return object.get();
    return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
    for (const auto& object : objects_)
        if (object->activeInHierarchy_ && !object->destroyPending_ && object->tag_ == tag) return object.get();
    return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& object : objects_)
        if (object->activeInHierarchy_ && !object->destroyPending_ && object->tag_ == tag) found.push_back(object.get());
    return found;
}

void World::collectTree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().children()) collectTree(child->gameObject(), out);
}

// ---------------------------------------------------------------- components and activation

void World::registerComponent(Component& component) {
    components_.push_back(&component);
    // During a build the component waits for flushDeferred. Otherwise it wakes at once if its
    // object is active; on an inactive object nothing happens until propagateActivation wakes it.
    if (deferDepth_ > 0) {
        component.awakePending_ = true;
        deferred_.push_back(&component);
    } else if (component.gameObject().activeInHierarchy()) {
        wake(component);
    }
}

void World::wake(Component& component) {
    if (!component.awoken_) {
        // Set before the call, so that if awake itself toggles the object, awake is not run a
        // second time.
        component.awoken_ = true;
        guarded(component, "awake", [&] { component.awake(); });
    }
    // The state is read again after awake, which may have disabled the component or deactivated
    // its object.
    if (component.enabled_ && component.gameObject().activeInHierarchy() && !component.destroyed_)
        deliverEnable(component, true);
}

void World::deliverEnable(Component& component, bool enable) {
    // Remembers what the component was last told, so onEnable and onDisable alternate and repeated
    // requests do nothing.
    if (component.enableDelivered_ == enable) return;
    component.enableDelivered_ = enable;
    if (enable) {
        // A component switched off and on before its start may be queued twice; runStarts skips
        // the second entry because started_ is set by then.
        if (!component.started_) pendingStart_.push_back(&component);
        guarded(component, "onEnable", [&] { component.onEnable(); });
    } else {
        guarded(component, "onDisable", [&] { component.onDisable(); });
    }
    forEachSystem([&](WorldSystem& system) { system.componentActivated(component, enable); });
}

void World::flushDeferred() {
    // The list is taken over first, so builds begun by the callbacks below fill a fresh one and do
    // not disturb these loops.
    std::vector<Component*> woken = std::move(deferred_);
    deferred_.clear();
    for (Component* c : woken) c->awakePending_ = false;
    // Every awake before any onEnable, so nothing sees a half-built scene.
    for (Component* c : woken) {
        // An earlier awake in this loop may have activated this component's object and so woken it
        // already. Components on inactive objects are passed over and wake when their object is
        // activated.
        if (c->destroyed_ || c->awoken_ || !c->gameObject().activeInHierarchy()) continue;
        c->awoken_ = true;
        guarded(*c, "awake", [c] { c->awake(); });
    }
    for (Component* c : woken)
        if (c->awoken_ && !c->destroyed_ && c->enabled_ && c->gameObject().activeInHierarchy())
            deliverEnable(*c, true);
}

void World::refreshActivation(GameObject& object) {
    const Transform* parent = object.transform().parent();
    // A root has no parent to switch it off, so its own flag alone decides.
    propagateActivation(object, parent ? parent->gameObject().activeInHierarchy_ : true);
}

void World::propagateActivation(GameObject& object, bool parentActive) {
    const bool active = object.activeSelf_ && parentActive;
    // Descendants depend on this value alone, so if it is unchanged the subtree needs no visit. A
    // child that is switched off itself stays inactive when its parent is activated, and the walk
    // stops there.
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    // Routines end before the onDisable calls, so a routine does not resume on an inactive object.
    if (!active) stopRoutinesOfObject(object);
    // By index over the count at the start: callbacks may add components (those wake on their
    // own) but none is freed before the end of the frame. Nothing is allocated here.
    const std::size_t count = object.components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = object.components_[i].get();
        // Components still waiting for a build to finish are left to flushDeferred, which checks
        // the activation itself.
        if (c->awakePending_ || c->destroyed_) continue;
        if (!active) {
            deliverEnable(*c, false);
        } else if (!c->awoken_) {
            // The flag is read again because an earlier callback in this loop may have deactivated
            // the object; onEnable must not follow then.
            wake(*c);
        } else if (c->enabled_ && object.activeInHierarchy_) {
            deliverEnable(*c, true);
        }
    }
    const auto& children = object.transform().children();  // a callback may reparent: re-read the size
    for (std::size_t i = 0; i < children.size(); ++i)
        propagateActivation(children[i]->gameObject(), object.activeInHierarchy_);
}

void World::componentEnabledChanged(Component& component) {
    // On an inactive object, or before awake, just the flag changes; wake or propagateActivation
    // reads it later and delivers onEnable then.
    if (!component.awoken_ || component.destroyed_ || !component.gameObject().activeInHierarchy()) return;
    deliverEnable(component, component.enabled_);
}

void World::sendToComponents(GameObject& object, const char* what, const std::function<void(Component&)>& callback) {
    // By index over the count at the start: a callback may add components (they wait for the next
    // message), and none is freed before the end of the frame. Nothing is allocated here.
    const std::size_t count = object.components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& c = *object.components_[i];
        if (c.awoken_ && !c.destroyed_) guarded(c, what, [&] { callback(c); });
    }
}

template <class F>
void World::forEachSystem(F&& callback) {
    // By index: a hook may create a system on first use, which grows the list.
    for (std::size_t i = 0; i < systems_.size(); ++i) callback(*systems_[i].second);
}

void World::applicationPause(bool paused) {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        // Disabled components and those on inactive objects are told too, provided they were
        // awoken once.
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

// ---------------------------------------------------------------- frame loop

void World::step() { step(1.0 / device_.effectiveFrameRate()); }

void World::runFor(double seconds, const std::function<bool()>& stop) {
    // Rounded to whole frames: 0.1 s at 60 frames per second is 6 frames, and 0.001 s is none. The
    // stop condition is tested after a frame, so a positive count runs at least one.
    const auto frames = std::llround(seconds * device_.effectiveFrameRate());
    for (long long i = 0; i < frames; ++i) {
        step();
        if (stop && stop()) return;
    }
}

void World::post(std::function<void()> event) {
    // The mutex lets other threads post; the event itself runs on the thread that calls step, at
    // the start of a later frame.
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(event));
}

void World::step(double seconds) {
    // While this is set, loadSceneNow queues its request instead of replacing the scene under the
    // running loops.
    inFrame_ = true;
    time_.unscaledDeltaTime_ = seconds;
    time_.unscaledTime_ += seconds;
    // At time scale 0 the game time stands still, so delayed calls and waits in seconds freeze,
    // while the frame count goes on and nextFrame waits still end.
    time_.deltaTime_ = static_cast<double>(seconds) * time_.timeScale_;
    time_.time_ += time_.deltaTime_;
    ++time_.frameCount_;

    {
        // The lock covers just the swap. Events run without it, so an event may post another one
        // without a deadlock; that one is delivered in the next frame.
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
    // Starts come right before update, so start precedes a component's first update. A component
    // enabled later in the frame gets its start in the next one.
    runStarts();
    forEachRunnable("update", [](Component& c) { c.update(); });
    runDueCalls();
    runDueRoutines();
    forEachRunnable("lateUpdate", [](Component& c) { c.lateUpdate(); });
    inFrame_ = false;  // from here on nothing walks the component list
    // Freeing waits until the walks above are over, since they hold raw component pointers. Scene
    // changes follow, so draw already shows the new scene.
    processDestructions();
    processSceneLoads();
    forEachSystem([](WorldSystem& system) { system.draw(); });
}

void World::runStarts() {
    // A start may activate further components, which land in the emptied list; looping gives them
    // their start in the same frame.
    while (!pendingStart_.empty()) {
        std::vector<Component*> starting = std::move(pendingStart_);
        pendingStart_.clear();
        for (Component* c : starting) {
            // An entry dropped because it was disabled is not lost: the next onEnable queues it
            // again, as started_ is still false.
            if (c->started_ || c->destroyed_ || !c->enableDelivered_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            guarded(*c, "start", [c] { c->start(); });
        }
    }
}

template <class F>
void World::forEachRunnable(const char* what, F&& callback) {
    const size_t count = components_.size();  // components added during the walk wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c->started_ || c->destroyed_ || !c->enableDelivered_) continue;
        guarded(*c, what, [&] { callback(*c); });
    }
}

void World::runFixedSteps() {
    // Leftover time carries over. At 60 frames per second the first frame collects 0.0167 s and
    // takes no step; the second reaches 0.0333 s, takes one and keeps 0.0133 s. Six frames add up
    // to 0.1 s, which is five steps, the last of them thanks to the epsilon.
    fixedAccumulator_ += time_.deltaTime_;
    int steps = 0;
    while (fixedAccumulator_ >= Time::kFixedDeltaTime - kTimeEpsilon) {
        fixedAccumulator_ -= Time::kFixedDeltaTime;
        // After a stall of 1 s, 50 steps would be due. Eight run, and the ninth pass drops the
        // remaining time, so slow physics cannot make each following frame slower still.
        if (++steps > kMaxFixedStepsPerFrame) {
            fixedAccumulator_ = 0.0;
            break;
        }
        // Run before each step, so a component gets its start before its first fixedUpdate, even
        // one created by the previous step.
        runStarts();
        forEachRunnable("fixedUpdate", [](Component& c) { c.fixedUpdate(); });
        forEachSystem([](WorldSystem& system) { system.fixedStep(Time::kFixedDeltaTime); });
    }
}

// ---------------------------------------------------------------- delayed calls

std::uint32_t World::scheduleCall(Component& owner, const MethodKey& key, MethodThunk thunk, float delay, float period) {
    std::uint32_t slot;
    // Slots of finished calls are reused and keep their generation number, so old heap entries for
    // the same slot can still be told apart.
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
    // A negative delay counts as zero. A period of zero or less makes the call run once.
    call.due = time_.time_ + Time::delaySeconds(std::max(0.0f, delay));
    call.period = Time::delaySeconds(period);
    call.live = true;
    dueHeap_.push_back({call.due, callOrder_++, slot, call.generation});
    // The standard heap puts the largest element in front; std::greater reverses that, so the
    // front is the call due first.
    std::push_heap(dueHeap_.begin(), dueHeap_.end(), std::greater<>());
    return slot;
}

void World::releaseCall(std::uint32_t slot) {
    ScheduledCall& call = calls_[slot];
    if (!call.live) return;
    call.live = false;
    // The entry in the heap is not searched for. Its generation no longer matches, and runDueCalls
    // throws it away when it comes to the front.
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
            // Set aside rather than pushed back at once, since it would come straight to the front
            // again and the loop would not end. The entries return to the heap after the pass.
            deferredDue_.push_back(due);
            continue;
        }
        // Copied out before the call, because releaseCall clears the owner and the callback may
        // schedule more calls and so grow the slot list.
        Component& owner = *call.owner;
        const MethodKey key = call.key;
        const MethodThunk thunk = call.thunk;
        if (call.period > 0.0) {
            call.due += call.period;  // from when it was due, so it does not drift
            // The entry keeps its old order number, so it may run several times in one pass. With
            // a period of 0.1 s and a frame that ends at 0.25 s, a call due at 0.1 s runs for 0.1
            // and 0.2 and is next due at 0.3. It is queued before the callback, which can
            // therefore cancel it.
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
    // Returning before release leaves the coroutine with the argument, whose destructor frees it.
    if (!owner.gameObject().activeInHierarchy() || owner.destroyed_) {
        log_.warning("routine not started: \"" + owner.gameObject().name() + "\" is inactive");
        return 0;
    }
    Routine::Handle handle = routine.release();
    if (!handle) return 0;
    handle.promise().clock = &time_;
    // Held by pointer, so the reference below stays valid when the routine starts others during
    // its first run and the list grows.
    routines_.push_back(std::make_unique<RunningRoutine>(RunningRoutine{nextRoutineId_++, &owner, handle}));
    RunningRoutine& running = *routines_.back();
    const RoutineId id = running.id;
    resumeRoutine(running);
    return id;
}

void World::resumeRoutine(RunningRoutine& routine) {
    // A stack of ids, because a routine may start another one while it runs. stopRoutine looks
    // here to see which frames are executing.
    resuming_.push_back(routine.id);
    routine.handle.resume();
    resuming_.pop_back();
    auto& promise = routine.handle.promise();
    // The exception was caught by the promise, so it does not come out of resume. It is rethrown
    // here just to log its text, and the routine ends.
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
    // The final suspend keeps a finished coroutine's frame alive, so it has to be destroyed here.
    // The list entry stays behind with an empty handle until runDueRoutines removes it.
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
        // The frame is compared first: the condition was already tested when the wait began, so
        // the next test is due in a later frame.
        case WaitKind::Until: return time_.frameCount_ > promise.wakeFrame && promise.condition && promise.condition();
        case WaitKind::None: return true;
    }
    return true;
}

void World::runDueRoutines() {
    // Routines started during this pass have already run up to their first wait, so they are not
    // looked at until the next frame.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RunningRoutine& routine = *routines_[i];
        if (routine.stopped || !routine.handle) continue;
        // Stays false if the condition throws before giving an answer, so the routine is not
        // resumed on a failed test.
        bool due = false;
        guarded(*routine.owner, "routine condition", [&] { due = routineDue(routine.handle.promise()); });
        if (due) resumeRoutine(routine);
    }
    // Ended routines are removed here, after the walk, and not where they stop, so that indexes
    // and references into the list hold while routines run.
    std::erase_if(routines_, [](const auto& routine) { return !routine->handle; });
}

void World::stopRoutine(RoutineId id) {
    for (auto& routine : routines_) {
        // An unknown id, or one whose routine has already ended, matches nothing and is ignored.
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
    // Ids are gathered first, then each goes through stopRoutine, which also handles the case of a
    // routine stopping its own owner's routines while it runs.
    std::vector<RoutineId> ids;
    for (auto& routine : routines_)
        if (routine->owner == &owner && routine->handle) ids.push_back(routine->id);
    for (RoutineId id : ids) stopRoutine(id);
}

void World::stopRoutinesOfObject(const GameObject& object) {
    for (const auto& c : object.components_) stopRoutinesOf(*c);
}

// ---------------------------------------------------------------- destruction and scenes

void World::processDestructions() {
    // An onDestroy may request further destructions; looping carries them out in the same frame.
    while (!destroyQueue_.empty()) {
        const std::vector<Handle<GameObject>> doomed = std::move(destroyQueue_);
        destroyQueue_.clear();
        // If a parent and its child were both queued, the child is freed with the parent and its
        // handle then gives null.
        for (const auto& handle : doomed)
            if (GameObject* object = handle.get(); object && object->destroyRequested_) destroyNow(*object);
    }
}

void World::destroyNow(GameObject& object) {
    // Callbacks may add children or components to the dying tree: walk it again until no object
    // is left without its callbacks, and walk component lists by index.
    std::unordered_set<GameObject*> told;
    std::vector<GameObject*> retiring;
    for (;;) {
        std::vector<GameObject*> tree;
        collectTree(object, tree);
        std::vector<GameObject*> fresh;
        for (GameObject* o : tree)
            if (told.insert(o).second) fresh.push_back(o);
        if (fresh.empty()) break;
        // Components added by these callbacks are freed with the rest but told nothing.
        std::vector<std::size_t> counts;
        // Counted before the first callback of this round, so both loops below cover the same
        // components.
        for (GameObject* o : fresh) counts.push_back(o->components_.size());
        for (std::size_t k = 0; k < fresh.size(); ++k) {
            GameObject* o = fresh[k];
            // Objects removed by a scene change did not go through destroy, so the mark is set
            // here as well; from now on the find methods skip them.
            o->destroyPending_ = true;
            // An inactive object had its onDisable when it was deactivated. Its awoken components
            // still get onDestroy below.
            if (!o->activeInHierarchy_) continue;
            stopRoutinesOfObject(*o);
            for (std::size_t i = 0; i < counts[k]; ++i)
                if (o->components_[i]->awoken_) deliverEnable(*o->components_[i], false);
        }
        // A separate loop, so the whole group is disabled before the first onDestroy runs and the
        // callbacks can still reach each other's components.
        for (std::size_t k = 0; k < fresh.size(); ++k)
            for (std::size_t i = 0; i < counts[k]; ++i) {
                Component& c = *fresh[k]->components_[i];
                if (c.awoken_ && !c.destroyed_) guarded(c, "onDestroy", [&] { c.onDestroy(); });
            }
        retiring.insert(retiring.end(), fresh.begin(), fresh.end());
    }
    // Unlinked after the callbacks, which may still look at the parent, and before freeing, which
    // would leave a dangling pointer in the parent's child list.
    if (Transform* parent = object.transform().parent()) parent->detachChild(object.transform());
    retireObjects(retiring);
}

void World::retireObjects(const std::vector<GameObject*>& objects) {
    for (GameObject* o : objects) {
        // Systems are told while the object and its components are still intact, so they can drop
        // what they keep for it.
        forEachSystem([o](WorldSystem& system) { system.objectDestroyed(*o); });
        for (const auto& c : o->components_) {
            Component& component = *c;
            // Pending calls and routines hold a raw pointer to their owner. They are cleared again
            // here because onDisable or onDestroy may have started new ones.
            component.cancelInvoke();
            stopRoutinesOf(component);
            component.destroyed_ = true;
            // Drops the life token before the memory goes, so handles to the component read as
            // empty; the object's own token follows below.
            component.life_.reset();
            std::erase(pendingStart_, &component);
        }
        o->life_.reset();
    }
    // Drop the freed components from the frame's list while they can still be read, then the objects.
    std::erase_if(components_, [](const Component* c) { return c->destroyed_; });
    // Marking first lets one pass over the list free them all, and the remaining objects keep
    // their creation order.
    for (GameObject* o : objects) o->retired_ = true;
    std::erase_if(objects_, [](const auto& o) { return o->retired_; });
}

void World::processSceneLoads() {
    std::vector<Scenes::Pending> due;
    auto& pending = scenes_.pending_;
    for (auto it = pending.begin(); it != pending.end();) {
        // A request with framesLeft 1 is counted down to 0 in this pass and loaded in the next
        // one.
        if (it->framesLeft > 0) {
            --it->framesLeft;
            ++it;
        } else {
            due.push_back(std::move(*it));
            it = pending.erase(it);
        }
    }
    // Run from a separate list, because a scene builder may request further loads and change the
    // pending one. An operation is marked done just when its scene was known.
    for (auto& load : due)
        if (replaceScene(load.name) && load.operation) load.operation->done_ = true;
}

bool World::loadSceneNow(std::string_view name) {
    if (!scenes_.has(name)) {
        log_.error("no scene named \"" + std::string(name) + "\"");
        return false;
    }
    if (inFrame_) {
        // Returning true here means the request was accepted; the current scene stays until the
        // end of the frame or later.
        scenes_.load(name);  // objects cannot be freed while the frame walks them
        return true;
    }
    return replaceScene(name);
}

bool World::replaceScene(std::string_view name) {
    // Looked up before anything is destroyed, so an unknown name leaves the current scene as it
    // is.
    const SceneBuilder* builder = scenes_.builder(name);
    if (!builder) {
        log_.error("no scene named \"" + std::string(name) + "\"");
        return false;
    }
    processDestructions();
    // Just the roots are gathered, as their children go with them. Handles are used because
    // destroyNow shrinks the object list, and a callback may move one leaving root under another,
    // which then frees both.
    std::vector<Handle<GameObject>> leaving;
    for (const auto& object : objects_)
        if (!object->transform().parent() && !object->keepAcrossLoads_) leaving.push_back(object->handle());
    for (auto& handle : leaving)
        if (GameObject* object = handle.get()) destroyNow(*object);
    // Set before the build, so the builder and the awake callbacks already see the new scene as
    // the active one.
    scenes_.active_ = std::string(name);
    const SceneBuilder build = *builder;  // the builder may register scenes
    try {
        // If the builder throws, the objects made so far stay and are woken by buildDeferred. The
        // old scene is gone by then, so the change still counts as done.
        buildDeferred([&] { build(*this); });
    } catch (const std::exception& error) {
        log_.error("scene \"" + std::string(name) + "\" failed to build: " + error.what());
    } catch (...) {
        log_.error("scene \"" + std::string(name) + "\" failed to build");
    }
    log_.info("scene \"" + std::string(name) + "\" loaded");
    return true;
}

}  // namespace engine
