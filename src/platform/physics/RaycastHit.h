#pragma once
// What a ray or sphere cast met. The pointers stay valid until the end of the frame
// (objects are freed then); keep a Handle to hold on to anything longer.

#include <string>

#include "platform/core/Maths.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct RaycastHit {
    Collider* collider = nullptr;  // the nearest collider met
    float distance = 0.0f;         // how far the ray (the sphere's centre) went before meeting it, m
    Vec3 point{0.0f};              // the contact point on the collider's surface, world space
    Vec3 normal{0.0f};             // the collider's surface normal there, unit length

    GameObject& gameObject() const;
    const std::string& name() const;  // of the collider's object
    const std::string& tag() const;
    GameObject* parent() const;      // the parent object of the collider's object, or null
    Rigidbody* rigidbody() const;    // the body the collider belongs to, or null for a static one
};

}  // namespace engine
