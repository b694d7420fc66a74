#pragma once
// The World owns every object of the process and runs the frame loop:
//   1. events posted from other threads
//   2. physics steps of 0.02 s (fixedUpdate, the step, contact and trigger callbacks)
//   3. input
//   4. start (once) and update
//   5. due delayed calls, then due waiting routines
//   6. lateUpdate
//   7. destructions, then a pending scene load
//   8. drawing
// Tests make their own World: headless, seeded, with a fixed frame time.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MethodKey.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Templates.h"

namespace engine {

class Component;
class PreferenceStore;

// A service attached to a world (physics, input, drawing) with hooks in the frame loop.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void fixedStep(float /*seconds*/) {}  // after fixedUpdate: run the step, deliver contacts
    virtual void readInput() {}
    virtual void draw() {}
    // An object is about to be freed (the end of a frame or a scene load).
    virtual void objectDestroyed(GameObject& /*object*/) {}
};

struct WorldOptions {
    std::uint32_t seed = 1;
};

class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- objects ---
    // A new active root object (or child of `parent`). Outside a scene load or template build its
    // components are woken as they are added.
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    // Builds a copy of a registered template, placed at `position`/`rotation` (world space)
    // under `parent`; null with a log line for an unknown template.
    GameObject* instantiate(std::string_view templateName, const Vec3& position = Vec3(0.0f),
                            const Quat& rotation = Quat(1.0f, 0.0f, 0.0f, 0.0f), Transform* parent = nullptr);
    // Runs `build` as a template build: awake/onEnable of what it adds wait until it returns.
    void buildDeferred(const std::function<void()>& build);
    // Destroys the object (and its children) at the end of the frame.
    void destroy(GameObject& object);
    void destroy(GameObject* object) {
        if (object) destroy(*object);
    }
    // Marks the object's root to survive every later scene load.
    void keepAcrossLoads(GameObject& object);
    bool keptAcrossLoads(const GameObject& object) const;

    // First active object in creation order with that name / tag, or null.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    // First active component of type T in creation order, or null.
    template <class T>
    T* findComponent() const {
        for (const auto& object : objects_)
            if (object->activeInHierarchy() && !object->destroyPending())
                if (T* found = object->getComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // --- frame loop ---
    // One frame of `seconds` of real time (scaled by the time scale for game time).
    void step(double seconds);
    // One frame of exactly 1 / effective target frame rate.
    void step();
    // round(seconds x target frame rate) frames of 1 / target frame rate (whatever the time scale),
    // ending early once `stop` (when given) says so after a frame.
    void runFor(double seconds, const std::function<bool()>& stop = {});
    // Thread-safe: `event` runs on the main thread at the start of the next frame.
    void post(std::function<void()> event);

    // Tells every component the application paused or resumed / is quitting.
    void applicationPause(bool paused);
    void applicationQuit();

    // --- services ---
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    Device& device() { return device_; }
    Scenes& scenes() { return scenes_; }
    Templates& templates() { return templates_; }
    PreferenceStore& prefs() { return *prefs_; }
    void setPrefs(std::unique_ptr<PreferenceStore> store);

    // Loads a scene right now (the app's first scene, tests); false for an unknown name. Called
    // from inside a frame, it loads at the end of that frame instead, as scenes().load does.
    bool loadSceneNow(std::string_view name);

    // The world's system of type S, created on first use with S(World&).
    template <class S>
    S& system() {
        if (S* found = findSystem<S>()) return *found;
        auto created = std::make_unique<S>(*this);
        S& result = *created;
        systems_.emplace_back(&typeid(S), std::move(created));
        return result;
    }
    // A type's identity is looked for by its address first, then by name (it may have more
    // than one address across shared libraries); each type has one system at most.
    template <class S>
    S* findSystem() const {
        const std::type_info& wanted = typeid(S);
        for (const auto& [type, instance] : systems_)
            if (type == &wanted) return static_cast<S*>(instance.get());
        for (const auto& [type, instance] : systems_)
            if (*type == wanted) return static_cast<S*>(instance.get());
        return nullptr;
    }

    // Runs `callback` on `component`, catching and logging anything it throws
    // ("<object>/<Component type>.<what>: <message>").
    template <class F>
    void guarded(Component& component, const char* what, F&& callback);
    // Calls `callback`, guarded, for every awake component of `object`, enabled or not
    // (contact and trigger messages reach disabled components too).
    void sendToComponents(GameObject& object, const char* what, const std::function<void(Component&)>& callback);

    // Internal: used by GameObject, Transform and Component.
    void registerComponent(Component& component);
    void refreshActivation(GameObject& object);
    void refreshDestroyPending(GameObject& object);
    void componentEnabledChanged(Component& component);
    void updateRestingChanged(Component& component);
    std::uint32_t scheduleCall(Component& owner, const MethodKey& key, MethodThunk thunk, float delay, float period);
    void releaseCall(std::uint32_t slot);
    bool callMatches(std::uint32_t slot, const MethodKey& key) const;
    RoutineId startRoutine(Component& owner, Routine routine);
    void stopRoutine(RoutineId id);
    void stopRoutinesOf(const Component& owner);
    void stopRoutinesOfObject(const GameObject& object);

private:
    // Time comparisons allow for the rounding of summed frame times (60 frames of 1/60 s).
    static constexpr double kTimeEpsilon = 1e-9;
    // Room kept from the start in the lists a frame fills, so a busy frame does not allocate.
    static constexpr std::size_t kStartsKept = 1024;    // components waiting for their start
    static constexpr std::size_t kCallsKept = 4096;     // pending delayed calls
    static constexpr std::size_t kRoutinesKept = 256;   // running routines
    static constexpr std::size_t kRunnersKept = 1024;   // components on each per-frame list
    static constexpr std::size_t kFlushesKept = 8;      // template builds flushed one inside another

    struct ScheduledCall {
        Component* owner = nullptr;
        MethodKey key;
        MethodThunk thunk = nullptr;
        double due = 0.0;
        double period = 0.0;
        std::uint32_t generation = 0;
        bool live = false;
    };
    struct DueCall {
        double due;
        std::uint64_t order;
        std::uint32_t slot;
        std::uint32_t generation;
        bool operator>(const DueCall& other) const {
            return due != other.due ? due > other.due : order > other.order;
        }
    };
    struct RunningRoutine {
        RoutineId id;
        Component* owner;
        Routine::Handle handle;
        bool stopped = false;
    };

    void wake(Component& component);
    void deliverEnable(Component& component, bool enable);
    void propagateActivation(GameObject& object, bool parentActive);
    template <class F>
    void deferring(F&& build);
    void flushDeferred();
    void runStarts();
    void runFixedSteps();
    // A component on one of the frame's lists, with its registration order beside it: a place in
    // the list is found by reading the list alone. A component leaving the list leaves a gap
    // that keeps its order, so nothing is shifted for it and it takes its own place again when
    // it rejoins; walks step over gaps.
    struct FrameEntry {
        std::uint64_t order;
        Component* component;  // null for a gap
    };
    struct FrameList {
        std::vector<FrameEntry> entries;  // ascending order, each order once
        std::size_t gaps = 0;
    };
    template <class F>
    void forEachRunnable(FrameList& list, std::uint8_t work, const char* what, F&& callback);
    // A component joins the frame's lists when it starts or is enabled again after starting,
    // and leaves them when it is disabled.
    void joinFrameLists(Component& component);
    void leaveFrameLists(Component& component);
    void joinFrameList(FrameList& list, Component& component);
    void leaveFrameList(FrameList& list, Component& component);
    static std::vector<FrameEntry>::iterator placeInFrameList(FrameList& list, const Component& component);
    template <class F>
    void forEachSystem(F&& callback) {
        // By index: a hook may create a system on first use, which grows the list.
        for (std::size_t i = 0; i < systems_.size(); ++i) callback(*systems_[i].second);
    }
    void runDueCalls();
    void runDueRoutines();
    bool routineDue(const Routine::promise_type& promise) const;
    void resumeRoutine(RunningRoutine& routine);
    void processDestructions();
    void processSceneLoads();
    bool replaceScene(std::string_view name);
    void destroyNow(GameObject& object);
    void retireObjects(const std::vector<GameObject*>& objects);
    void refreshDestroyPending(GameObject& object, bool parentPending);
    void collectTree(GameObject& object, std::vector<GameObject*>& out);

    Time time_;
    Random random_;
    Log log_;
    Device device_;
    Scenes scenes_;
    Templates templates_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::vector<std::pair<const std::type_info*, std::unique_ptr<WorldSystem>>> systems_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::uint64_t nextCreationOrder_ = 0;
    std::vector<Component*> components_;   // registration order; freed ones are dropped as they go
    std::uint64_t nextRegistrationOrder_ = 0;
    // Those of them started and enabled, and not yet found idle in each per-frame callback, in
    // the same order.
    FrameList fixedUpdaters_, updaters_, lateUpdaters_;
    // The list being walked and the place of the first of its components not yet called: a
    // component joining or leaving the list during the walk moves that place with it.
    struct FrameWalk {
        FrameList* list = nullptr;
        std::size_t next = 0;
    };
    FrameWalk walk_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> starting_;  // the pass of starts being run
    // While objects retire, their components' registration orders and their own creation
    // orders, and where those stand in the lists they leave.
    std::vector<std::uint64_t> retiringComponents_;
    std::vector<std::uint64_t> retiringObjects_;
    std::vector<std::size_t> retiringAt_;
    int deferDepth_ = 0;
    std::vector<Component*> deferred_;
    // Emptied lists of deferred components with their room, one for each flush under way.
    std::vector<std::vector<Component*>> spareDeferred_;
    std::vector<Handle<GameObject>> destroyQueue_;
    bool inFrame_ = false;

    std::vector<ScheduledCall> calls_;
    std::vector<std::uint32_t> freeCalls_;
    std::vector<DueCall> dueHeap_;
    std::vector<DueCall> deferredDue_;
    std::uint64_t callOrder_ = 0;
    std::uint64_t passStartOrder_ = UINT64_MAX;

    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    std::vector<std::unique_ptr<RunningRoutine>> spareRoutines_;  // records of ended routines
    RoutineId nextRoutineId_ = 1;
    std::vector<RoutineId> resuming_;  // routines being resumed now, innermost last

    double fixedAccumulator_ = 0.0;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void()>> delivering_;  // the frame's share of posted_, being run
};

}  // namespace engine

#include "platform/core/World.inl"
