#pragma once
// The components of one type (or kind) in a world, in the order of the world's objects (and of
// their components), looked for again only when a component was added anywhere
// (GameObject::componentAddCount) or one of them died. The window asks for its cameras, suns,
// canvases and whatever draws in every drawn frame; walking every component of every object for
// them misses the cache on each, and a match holds thousands, most of them in pooled objects.
//
// What it hands out is every component of the type whatever its state: callers check that it
// is enabled and its object active, and read its settings, each time. One list per world at a
// time (asked about another world, it looks again); main thread.

#include <cstdint>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/ComponentCast.h"

namespace engine {

template <class T>
class FoundComponents {
public:
    // Which components count: by default those of type T; with T = Component, any test of the
    // component's type alone.
    using Accepts = bool (*)(const Component*);
    explicit FoundComponents(Accepts accepts = [](const Component* c) { return componentAs<T>(c) != nullptr; })
        : accepts_(accepts) {}

    // Calls `visit(T&)` for each, in the world's object order.
    template <class Visit>
    void forEach(const World& world, Visit&& visit) {
        if (stale(world)) find(world);
        for (const Handle<Component>& found : found_) visit(*static_cast<T*>(found.get()));
    }

private:
    bool stale(const World& world) const {
        if (world_ != &world || stamp_ != GameObject::componentAddCount()) return true;
        for (const Handle<Component>& found : found_)
            if (!found) return true;
        return false;
    }
    void find(const World& world) {
        found_.clear();
        for (const auto& object : world.objects())
            for (const auto& component : object->components())
                if (accepts_(component.get())) found_.push_back(component->handle());
        world_ = &world;
        stamp_ = GameObject::componentAddCount();
    }

    Accepts accepts_;
    const World* world_ = nullptr;
    std::uint64_t stamp_ = 0;
    std::vector<Handle<Component>> found_;
};

}  // namespace engine
