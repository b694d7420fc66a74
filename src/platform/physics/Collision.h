#pragma once
// A contact between two solid colliders, as seen by one of the two sides: `collider`,
// `rigidbody` and `gameObject` are the other side's. Valid during the callback only.

#include "platform/core/Maths.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, null when it is static
    GameObject* gameObject = nullptr;  // the other collider's object
    Vec3 point{0.0f};   // a contact point on the other collider's surface, world space
    Vec3 normal{0.0f};  // unit contact normal, pointing from the other collider toward this side
};

}  // namespace engine
