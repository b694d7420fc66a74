#pragma once
// A scene object: name, tag, layer, active flag, one Transform and its components.
// Objects belong to a World, which creates and destroys them; hold them across frames
// as Handle<GameObject>.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

namespace engine {

class Component;
class World;

class GameObject {
public:
    GameObject(World& world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    World& world() const { return *world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);  // 0..31

    bool activeSelf() const { return activeSelf_; }
    // Itself and every ancestor active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating calls onEnable of its enabled components and its descendants'; deactivating, onDisable.
    void setActive(bool active);

    // True from the destroy request until the object is gone at the end of the frame.
    bool destroyPending() const { return destroyPending_; }

    // Adds a component. Outside a scene load or template build it is woken at once
    // (awake, then onEnable) when the object is active.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component));
        return added;
    }

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }

    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        return found;
    }

    // Depth first, this object first; inactive descendants only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = getComponent<T>()) return own;
        for (Transform* child : transform_.children())
            if (T* found = child->gameObject().getComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        collectInChildren(found, includeInactive);
        return found;
    }

    template <class T>
    T* getComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* found = t->gameObject().getComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Grows whenever any object anywhere gains a component: equal readings mean none was added
    // between them (components only go with their objects).
    static std::uint64_t componentAddCount();

    Handle<GameObject> handle() { return Handle<GameObject>(this, life_); }
    const LifeToken& life() const { return life_; }

private:
    friend class World;
    void attach(std::unique_ptr<Component> component);

    template <class T>
    void collectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        for (Transform* child : transform_.children())
            child->gameObject().collectInChildren(found, includeInactive);
    }

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;    // it or an ancestor is to be destroyed at the end of the frame
    bool destroyRequested_ = false;  // destroy() was called on it
    bool retired_ = false;           // its callbacks are done; freed at once
    bool keepAcrossLoads_ = false;
    std::uint64_t creationOrder_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    LifeToken life_ = std::make_shared<const bool>(true);
};

}  // namespace engine
