// Body settings and forces; the Physics system reads them at each step.
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/physics/Physics.h"

namespace engine {
namespace {
constexpr float kMinimumMass = 1e-6f;  // kg; Bullet treats a zero mass as static
}  // namespace

Rigidbody::~Rigidbody() {
    if (physics_) physics_->releaseBody(*this);
}

void Rigidbody::setMass(float kilograms) {
    mass_ = std::max(kilograms, kMinimumMass);
    settingsChanged();
}

void Rigidbody::setDrag(float perSecond) {
    drag_ = std::max(perSecond, 0.0f);
    settingsChanged();
}

void Rigidbody::setAngularDrag(float perSecond) {
    angularDrag_ = std::max(perSecond, 0.0f);
    settingsChanged();
}

void Rigidbody::setUseGravity(bool use) {
    if (useGravity_ == use) return;
    useGravity_ = use;
    settingsChanged();
}

void Rigidbody::setKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    settingsChanged();
}

void Rigidbody::setConstraints(RigidbodyConstraints constraints) {
    if (constraints_ == constraints) return;
    constraints_ = constraints;
    settingsChanged();
}

void Rigidbody::setCollisionDetection(CollisionDetection mode) {
    if (collisionDetection_ == mode) return;
    collisionDetection_ = mode;
    settingsChanged();
}

void Rigidbody::setVelocity(const Vec3& metresPerSecond) { velocity_ = metresPerSecond * linearFreedom(); }

void Rigidbody::setAngularVelocity(const Vec3& radiansPerSecond) { angularVelocity_ = radiansPerSecond; }

void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
    if (kinematic_) return;
    switch (mode) {
        case ForceMode::Force: pendingForce_ += force; break;
        case ForceMode::Acceleration: pendingForce_ += force * mass_; break;
        case ForceMode::Impulse: velocity_ += force / mass_ * linearFreedom(); break;
        case ForceMode::VelocityChange: velocity_ += force * linearFreedom(); break;
    }
}

void Rigidbody::onEnable() { world().system<Physics>().addBody(*this); }

// A body out of the world drops the push it was waiting for: a pooled ball switched off in the
// frame it was fired must leave its next shot with that shot's push alone. Its velocity stays
// what it was; setting the velocity never touches a waiting force.
void Rigidbody::onDisable() {
    pendingForce_ = Vec3(0.0f);
    if (physics_) physics_->removeBody(*this);
}

Vec3 Rigidbody::linearFreedom() const {
    return {hasAll(constraints_, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
            hasAll(constraints_, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
            hasAll(constraints_, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f};
}

void Rigidbody::settingsChanged() {
    if (physics_) physics_->bodySettingsChanged(*this);
}

}  // namespace engine
