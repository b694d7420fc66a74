/*
 * Looks everything up through the hit collider at each call and stores nothing, so a hit whose
 * collider is still null must not be asked for any of it.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace engine {

GameObject& RaycastHit::gameObject() const { return collider->gameObject(); }

const std::string& RaycastHit::name() const { return gameObject().name(); }

const std::string& RaycastHit::tag() const { return gameObject().tag(); }

GameObject* RaycastHit::parent() const {
    const Transform* up = collider->transform().parent();
    return up ? &up->gameObject() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const { return collider->attachedRigidbody(); }

}  // namespace engine
