// Collider settings and membership in the world's physics.
#include "platform/physics/Collider.h"

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
    // The pointer is already null if the physics world went first or has released this collider.
    if (physics_) physics_->releaseCollider(*this);
}

void Collider::setCenter(const Vec3& center) {
    if (center_ == center) return;
    center_ = center;
    shapeChanged();
}

void Collider::setTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    // Physics places a trigger differently from a solid, so the switch takes the same path as a
    // new shape.
    shapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // The walk starts at the collider's own object and passes over disabled bodies, so an enabled
    // one higher up can still be found.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        Rigidbody* body = t->gameObject().getComponent<Rigidbody>();
        if (body && body->isActiveAndEnabled()) return body;
    }
    return nullptr;
}

void Collider::onEnable() { world().system<Physics>().addCollider(*this); }

void Collider::onDisable() {
    if (physics_) physics_->removeCollider(*this);
}

void Collider::shapeChanged() {
    if (physics_) physics_->colliderChanged(*this);
}

}  // namespace engine
