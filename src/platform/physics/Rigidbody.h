#pragma once
// A physics body on an object: the colliders on the object and below it move with it.
// The body's object may be placed directly through its transform at any time; the body is
// moved there before the next physics step, and after each step the transform follows the
// body. The settings may be changed at any time; they apply from the next step.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Maths.h"

namespace engine {

class Physics;
struct BodyRecord;

// How addForce changes the velocity (m is the body's mass, dt the 0.02 s physics step).
enum class ForceMode {
    Force,           // newtons applied over the next physics step: dv = F dt / m
    Impulse,         // newton-seconds, at once: dv = J / m
    VelocityChange,  // m/s, at once, whatever the mass: dv = v
    Acceleration,    // m/s², over the next physics step, whatever the mass: dv = a dt
};

// Axes the simulation may not move or turn the body along (placing it through its transform
// still works). Combine with |.
enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
// True when every axis of `wanted` is frozen in `set`.
constexpr bool hasAll(RigidbodyConstraints set, RigidbodyConstraints wanted) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(wanted)) ==
           static_cast<std::uint32_t>(wanted);
}

enum class CollisionDetection {
    Discrete,    // tested at the end of each step: a fast, small body may pass through a thin one
    Continuous,  // the body's path during the step is swept, so it cannot tunnel (a body with
                 // no solid collider collides with nothing either way)
};

class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float kilograms);  // clamped to at least 1e-6 kg
    // Exponential decay of the velocity, per second: each step multiplies it by exp(-drag dt).
    float drag() const { return drag_; }
    void setDrag(float perSecond);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float perSecond);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    // A kinematic body is moved only through its transform; it pushes others and is not pushed.
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints constraints);
    CollisionDetection collisionDetection() const { return collisionDetection_; }
    void setCollisionDetection(CollisionDetection mode);

    // World space, m/s; after each step, the body's velocity at the end of it.
    Vec3 velocity() const { return velocity_; }
    void setVelocity(const Vec3& metresPerSecond);
    // World space, rad/s.
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(const Vec3& radiansPerSecond);
    // Through the body's centre (its object's origin); ignored on a kinematic body. A force
    // waits for the next physics step and is dropped if the body leaves the world first
    // (object deactivated, body disabled or destroyed); setting the velocity keeps it.
    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics;
    void settingsChanged();
    Vec3 linearFreedom() const;  // 0 on each frozen position axis, else 1

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool kinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    CollisionDetection collisionDetection_ = CollisionDetection::Discrete;
    Vec3 velocity_{0.0f};
    Vec3 angularVelocity_{0.0f};
    Vec3 pendingForce_{0.0f};  // newtons to apply over the next step
    Physics* physics_ = nullptr;   // the world's physics while this body has a record there
    BodyRecord* record_ = nullptr;
};

}  // namespace engine
