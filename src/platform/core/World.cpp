// The world's own life, its services and scene loads. The frame loop, object lifetime, and
// delayed calls and routines have sources of their own (WorldFrame, WorldObjects, WorldCalls).
#include "platform/core/World.h"

#include <cxxabi.h>

#include "platform/core/Component.h"
#include "platform/store/PreferenceStore.h"

namespace engine {
namespace {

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
    pendingStart_.reserve(kStartsKept);
    starting_.reserve(kStartsKept);
    retiringComponents_.reserve(kStartsKept);
    retiringObjects_.reserve(kStartsKept);
    calls_.reserve(kCallsKept);
    freeCalls_.reserve(kCallsKept);
    dueHeap_.reserve(kCallsKept);
    deferredDue_.reserve(kCallsKept);
    routines_.reserve(kRoutinesKept);
    fixedUpdaters_.entries.reserve(kRunnersKept);
    updaters_.entries.reserve(kRunnersKept);
    lateUpdaters_.entries.reserve(kRunnersKept);
    spareRoutines_.reserve(kRoutinesKept);
    spareDeferred_.reserve(kFlushesKept);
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

// ---------------------------------------------------------------- scenes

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
