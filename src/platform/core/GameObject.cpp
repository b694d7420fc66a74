// Scene objects: activation and component attachment (the World delivers the callbacks).
#include "platform/core/GameObject.h"

#include "platform/core/Component.h"
#include "platform/core/World.h"

namespace engine {
namespace {

std::uint64_t componentsAdded = 0;  // main thread only, as the tree's own counts

}  // namespace

// Activation and attachment update the object's own state first and then hand over to the World.
GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

std::uint64_t GameObject::componentAddCount() { return componentsAdded; }

// Out-of-range layers are clamped, not refused: -3 becomes 0 and 40 becomes 31.
void GameObject::setLayer(int layer) { layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform::noteTreeChange();
    world_->refreshActivation(*this);
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.gameObject_ = this;
    components_.push_back(std::move(component));
    ++componentsAdded;
    Transform::noteTreeChange();
    world_->registerComponent(added);
}

}  // namespace engine
