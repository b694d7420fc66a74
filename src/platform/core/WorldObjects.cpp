// Object lifetime: creation, templates, activation and the callbacks it delivers, and
// destruction at the end of the frame.
#include <algorithm>
#include <functional>
#include <unordered_set>

#include "platform/core/Component.h"
#include "platform/core/World.h"

namespace engine {
namespace {

// Drops from `list`, kept in ascending order of `order`, the elements whose orders are in
// `doomed` (sorted), keeping the others' order; each is shown to `dropping` first. `at` is room
// for their places.
template <class T, class Order, class Dropping>
void dropOrdered(std::vector<T>& list, const std::vector<std::uint64_t>& doomed, Order order,
                 std::vector<std::size_t>& at, Dropping dropping) {
    at.clear();
    auto from = list.begin();
    for (const std::uint64_t key : doomed) {
        from = std::lower_bound(from, list.end(), key, [&](const T& e, std::uint64_t k) { return order(e) < k; });
        if (from == list.end()) break;
        if (order(*from) != key) continue;
        dropping(*from);
        at.push_back(static_cast<std::size_t>(from - list.begin()));
    }
    if (at.empty()) return;
    std::size_t write = at.front();
    for (std::size_t i = 0; i < at.size(); ++i) {
        const std::size_t end = i + 1 < at.size() ? at[i + 1] : list.size();
        for (std::size_t read = at[i] + 1; read < end; ++read) list[write++] = std::move(list[read]);
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(write), list.end());
}

}  // namespace

GameObject& World::createObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    object.creationOrder_ = nextCreationOrder_++;
    if (parent) object.transform().setParent(parent, false);
    return object;
}

template <class F>
void World::deferring(F&& build) {
    ++deferDepth_;
    try {
        build();
    } catch (...) {
        if (--deferDepth_ == 0) flushDeferred();
        throw;
    }
    if (--deferDepth_ == 0) flushDeferred();
}

void World::buildDeferred(const std::function<void()>& build) { deferring(build); }

GameObject* World::instantiate(std::string_view templateName, const Vec3& position, const Quat& rotation,
                               Transform* parent) {
    const TemplateBuilder* builder = templates_.find(templateName);
    if (!builder) {
        log_.error("instantiate: no template named \"" + std::string(templateName) + "\"");
        return nullptr;
    }
    GameObject* root = nullptr;
    deferring([&] {
        root = &(*builder)(*this);
        if (parent) root->transform().setParent(parent, false);
        root->transform().setPosition(position);
        root->transform().setRotation(rotation);
    });
    return root;
}

void World::destroy(GameObject& object) {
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

void World::keepAcrossLoads(GameObject& object) { object.transform().root()->gameObject().keepAcrossLoads_ = true; }

bool World::keptAcrossLoads(const GameObject& object) const {
    const Transform* t = &object.transform();
    while (t->parent()) t = t->parent();
    return t->gameObject().keepAcrossLoads_;
}

GameObject* World::find(std::string_view name) const {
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

void World::registerComponent(Component& component) {
    component.registrationOrder_ = nextRegistrationOrder_++;
    components_.push_back(&component);
    if (deferDepth_ > 0) {
        component.awakePending_ = true;
        deferred_.push_back(&component);
    } else if (component.gameObject().activeInHierarchy()) {
        wake(component);
    }
}

void World::wake(Component& component) {
    if (!component.awoken_) {
        component.awoken_ = true;
        guarded(component, "awake", [&] { component.awake(); });
    }
    if (component.enabled_ && component.gameObject().activeInHierarchy() && !component.destroyed_)
        deliverEnable(component, true);
}

void World::deliverEnable(Component& component, bool enable) {
    if (component.enableDelivered_ == enable) return;
    component.enableDelivered_ = enable;
    if (enable) {
        if (component.started_) joinFrameLists(component);
        else pendingStart_.push_back(&component);
        guarded(component, "onEnable", [&] { component.onEnable(); });
    } else {
        if (component.started_) leaveFrameLists(component);
        guarded(component, "onDisable", [&] { component.onDisable(); });
    }
}

void World::flushDeferred() {
    // The list is taken whole and an emptied one with its room put in its place, so building
    // grows no list once warmed up; a callback below may build again and take another.
    std::vector<Component*> woken;
    if (!spareDeferred_.empty()) {
        woken = std::move(spareDeferred_.back());
        spareDeferred_.pop_back();
    }
    woken.swap(deferred_);
    for (Component* c : woken) c->awakePending_ = false;
    // Every awake before any onEnable, so nothing sees a half-built scene.
    for (Component* c : woken) {
        if (c->destroyed_ || c->awoken_ || !c->gameObject().activeInHierarchy()) continue;
        c->awoken_ = true;
        guarded(*c, "awake", [c] { c->awake(); });
    }
    for (Component* c : woken)
        if (c->awoken_ && !c->destroyed_ && c->enabled_ && c->gameObject().activeInHierarchy())
            deliverEnable(*c, true);
    woken.clear();
    spareDeferred_.push_back(std::move(woken));
}

void World::refreshActivation(GameObject& object) {
    const Transform* parent = object.transform().parent();
    propagateActivation(object, parent ? parent->gameObject().activeInHierarchy_ : true);
}

void World::propagateActivation(GameObject& object, bool parentActive) {
    const bool active = object.activeSelf_ && parentActive;
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    if (!active) stopRoutinesOfObject(object);
    // By index over the count at the start: callbacks may add components (those wake on their
    // own) but none is freed before the end of the frame. Nothing is allocated here.
    const std::size_t count = object.components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = object.components_[i].get();
        if (c->awakePending_ || c->destroyed_) continue;
        if (!active) {
            deliverEnable(*c, false);
        } else if (!c->awoken_) {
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

void World::processDestructions() {
    while (!destroyQueue_.empty()) {
        const std::vector<Handle<GameObject>> doomed = std::move(destroyQueue_);
        destroyQueue_.clear();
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
        for (GameObject* o : fresh) counts.push_back(o->components_.size());
        for (std::size_t k = 0; k < fresh.size(); ++k) {
            GameObject* o = fresh[k];
            o->destroyPending_ = true;
            if (!o->activeInHierarchy_) continue;
            stopRoutinesOfObject(*o);
            for (std::size_t i = 0; i < counts[k]; ++i)
                if (o->components_[i]->awoken_) deliverEnable(*o->components_[i], false);
        }
        for (std::size_t k = 0; k < fresh.size(); ++k)
            for (std::size_t i = 0; i < counts[k]; ++i) {
                Component& c = *fresh[k]->components_[i];
                if (c.awoken_ && !c.destroyed_) guarded(c, "onDestroy", [&] { c.onDestroy(); });
            }
        retiring.insert(retiring.end(), fresh.begin(), fresh.end());
    }
    if (Transform* parent = object.transform().parent()) parent->detachChild(object.transform());
    retireObjects(retiring);
}

void World::retireObjects(const std::vector<GameObject*>& objects) {
    retiringComponents_.clear();
    for (GameObject* o : objects) {
        forEachSystem([o](WorldSystem& system) { system.objectDestroyed(*o); });
        for (const auto& c : o->components_) {
            Component& component = *c;
            component.cancelInvoke();
            stopRoutinesOf(component);
            component.destroyed_ = true;
            component.life_.reset();
            std::erase(pendingStart_, &component);
            retiringComponents_.push_back(component.registrationOrder_);
        }
        o->life_.reset();
    }
    // Drop the freed components from the frame's lists while they can still be read, then the
    // objects. Every list keeps its order, so each freed one is found by a binary search: the
    // thousands that stay are neither read through nor searched for.
    std::sort(retiringComponents_.begin(), retiringComponents_.end());
    const auto keep = [](const auto&) {};
    dropOrdered(components_, retiringComponents_, [](const Component* c) { return c->registrationOrder_; }, retiringAt_,
                keep);
    for (FrameList* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_})
        dropOrdered(list->entries, retiringComponents_, [](const FrameEntry& e) { return e.order; }, retiringAt_,
                    [list](const FrameEntry& e) {
                        if (!e.component) --list->gaps;  // a gap, not a component switched on
                    });
    retiringObjects_.clear();
    for (GameObject* o : objects) {
        o->retired_ = true;
        retiringObjects_.push_back(o->creationOrder_);
    }
    std::sort(retiringObjects_.begin(), retiringObjects_.end());
    dropOrdered(objects_, retiringObjects_, [](const auto& o) { return o->creationOrder_; }, retiringAt_, keep);
}

}  // namespace engine
