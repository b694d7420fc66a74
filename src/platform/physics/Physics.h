#pragma once
// The world's rigid-body physics (Bullet underneath): bodies, colliders, ray and sphere casts,
// contacts and triggers. One per World, made on first use: world.system<Physics>().
//
// Each physics step (after every fixedUpdate): bodies whose objects were placed through their
// transforms are moved there, the step runs, the transforms follow the bodies, and then the
// contact and trigger callbacks are delivered to the objects of both colliders and, when a
// collider sits below its body's object, to the body's object too; each pair is told first to
// the side whose collider entered the world first. A pair that stops touching reports its
// exit; a collider that leaves the world (disabled, deactivated, destroyed) drops its pairs
// without exit callbacks, and so do the colliders of a body that leaves (they stay on as
// static colliders, or join an enclosing body, and report anew what they touch).
//
// Casts see every enabled collider where its object is at the moment of the cast, triggers
// included. They never report a collider that already contains the cast's start (for a sphere
// cast, one the sphere overlaps where it starts): such a cast looks past it.

#include <limits>
#include <memory>
#include <optional>

#include "platform/core/Maths.h"
#include "platform/core/World.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Layers.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;

class Physics final : public WorldSystem {
public:
    explicit Physics(World& world);
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    // The nearest collider on a layer in `layers` met by the ray from `origin` along
    // `direction` within `maxDistance` m. Nothing for a zero direction or a distance <= 0.
    std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kUnlimited,
                                      LayerMask layers = kDefaultCastLayers);
    // The same for a sphere of `radius` m swept from `origin`; the distance is how far its
    // centre went. A radius <= 0 casts a ray.
    std::optional<RaycastHit> sphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                         float maxDistance = kUnlimited, LayerMask layers = kDefaultCastLayers);

    Vec3 gravity() const;
    void setGravity(const Vec3& metresPerSecondSquared);  // (0, -9.81, 0) to begin with

    // WorldSystem hooks.
    void fixedStep(float seconds) override;
    void objectDestroyed(GameObject& object) override;

private:
    friend class Rigidbody;
    friend class Collider;
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    void releaseBody(Rigidbody& body);
    void bodySettingsChanged(Rigidbody& body);
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void releaseCollider(Collider& collider);
    void colliderChanged(Collider& collider);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
