// The physics step: the bodies' motion handed to Bullet, the step, what it did read back into
// the transforms (frozen axes kept), and the touches it found handed to the contact tracker.
#include "platform/physics/Physics.h"

#include <cstring>

#include "platform/physics/PhysicsImpl.h"

namespace engine {
namespace {

Quat toQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

// Bullet rebuilds a resting body's rotation through its matrix, which moves the last bits;
// only a real turn is handed back to the transform.
bool turned(const btQuaternion& from, const btQuaternion& to) {
    constexpr float kHalfSine = 1e-6f;  // sine of half the turn: about 2e-6 rad
    const btQuaternion turn = from.inverse() * to;
    return btVector3(turn.x(), turn.y(), turn.z()).length() > kHalfSine;
}

// What Bullet's damping keeps of a body's speeds over `seconds`, as it works it out.
const BodyRecord::Damping& dampingOver(BodyRecord& body, btScalar seconds) {
    const btRigidBody& rigid = *body.body;
    const btScalar linear = rigid.getLinearDamping(), angular = rigid.getAngularDamping();
    BodyRecord::Damping& damping = body.damping;
    if (damping.seconds != seconds || damping.linear != linear || damping.angular != angular)
        damping = {seconds, linear, angular, btPow(1 - linear, seconds), btPow(1 - angular, seconds)};
    return damping;
}

// Whether two matrices hold the same numbers to the bit (a row's fourth number is no part of it).
bool sameBits(const btMatrix3x3& a, const btMatrix3x3& b) {
    for (int row = 0; row < 3; ++row)
        if (std::memcmp(&a[row][0], &b[row][0], 3 * sizeof(btScalar)) != 0) return false;
    return true;
}

// The rotation matrix a body that cannot turn keeps over a step: its matrix before the step, put
// through its quaternion as Bullet would. Most steps start from the matrix the last one gave.
const btMatrix3x3& keptBasis(BodyRecord::KeptTurn& kept, const btMatrix3x3& before) {
    if (!kept.known || !sameBits(kept.from, before)) {
        btQuaternion rotation;
        before.getRotation(rotation);
        kept.from = before;
        kept.to.setRotation(rotation);
        kept.known = true;
    }
    return kept.to;
}

}  // namespace

void Physics::fixedStep(float seconds) {
    Impl& impl = *impl_;
    impl.sync(Impl::BodyBounds::InTheStep);
    // The free bodies stay out of Bullet's step: each is moved in one go after it.
    for (BodyRecord* body : impl.activeBodies)
        if (body->inWorld && !body->tag.fliesFree) impl.pushMotion(*body);
    impl.dynamics.stepHeld(seconds);
    for (BodyRecord* body : impl.activeBodies) {
        if (!body->inWorld) continue;
        if (body->tag.fliesFree) {
            impl.pushMotion(*body);
            impl.fly(*body, seconds);
        }
        impl.readBack(*body);
    }
    // The triggers that follow the bodies catch up with them at the next sync, a cast's or the
    // next step's: by then the game has mostly moved the bodies again.
    impl.collectContacts();
    impl.contacts.deliver(impl.world);
}

void Physics::Impl::pushMotion(BodyRecord& body) {
    Rigidbody& settings = *body.component;
    btRigidBody& rigid = *body.body;
    body.beforeStep = rigid.getWorldTransform();
    if (settings.isKinematic()) return;
    rigid.setLinearVelocity(toBt(settings.velocity_) * rigid.getLinearFactor());
    rigid.setAngularVelocity(toBt(settings.angularVelocity_) * rigid.getAngularFactor());
    if (settings.pendingForce_ != Vec3(0.0f)) rigid.applyCentralForce(toBt(settings.pendingForce_));
    settings.pendingForce_ = Vec3(0.0f);
}

bool fliesFree(const btCollisionObject& object) {
    const ObjectTag* tag = tagOf(&object);
    return tag && tag->fliesFree;
}

void DynamicsWorld::stepHeld(btScalar seconds) {
    allBodies_ = m_nonStaticRigidBodies;
    aside_.resize(0);
    int kept = 0;
    for (int i = 0; i < allBodies_.size(); ++i) {
        btRigidBody* body = allBodies_[i];
        if (fliesFree(*body))
            aside_.push_back(body);
        else
            m_nonStaticRigidBodies[kept++] = body;
    }
    m_nonStaticRigidBodies.resize(kept);
    stepSimulation(seconds, 0);
    m_nonStaticRigidBodies = allBodies_;
    aside_.resize(0);
}

void DynamicsWorld::calculateSimulationIslands() {
    for (int i = 0; i < aside_.size(); ++i)
        aside_[i]->setCollisionFlags(aside_[i]->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
    btDiscreteDynamicsWorld::calculateSimulationIslands();
}

void DynamicsWorld::solveConstraints(btContactSolverInfo& info) {
    btDiscreteDynamicsWorld::solveConstraints(info);
    for (int i = 0; i < aside_.size(); ++i)
        aside_[i]->setCollisionFlags(aside_[i]->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
}

void DynamicsWorld::saveKinematicState(btScalar seconds) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject()) body->saveKinematicState(seconds);
    }
}

// What Bullet's step does to a body that meets nothing, in its order: gravity, damping, the
// solver's handing over of the step's forces (with no change of its own: the body has no
// contact), and the integration of the new speeds. A body that cannot turn only moves: the
// turn Bullet would work out is the one readBack undoes.
void Physics::Impl::fly(BodyRecord& body, float seconds) {
    btRigidBody& rigid = *body.body;
    rigid.applyGravity();
    const BodyRecord::Damping& damping = dampingOver(body, seconds);
    const btVector3 unsolved(0, 0, 0);
    rigid.setLinearVelocity(rigid.getLinearVelocity() * damping.linearKept + unsolved +
                            rigid.getTotalForce() * rigid.getInvMass() * seconds);
    rigid.setAngularVelocity(rigid.getAngularVelocity() * damping.angularKept + unsolved +
                             rigid.getTotalTorque() * rigid.getInvInertiaTensorWorld() * seconds);
    rigid.clearForces();
    if (hasAll(body.component->constraints(), RigidbodyConstraints::FreezeRotation)) {
        btTransform next = rigid.getWorldTransform();
        next.setOrigin(next.getOrigin() + rigid.getLinearVelocity() * seconds);
        rigid.setWorldTransform(next);
        return;
    }
    btTransform next;
    rigid.predictIntegratedTransform(seconds, next);
    rigid.proceedToTransform(next);
}

void Physics::Impl::readBack(BodyRecord& body) {
    Rigidbody& settings = *body.component;
    if (settings.isKinematic()) return;
    btRigidBody& rigid = *body.body;
    const btTransform& before = body.beforeStep;
    // Frozen axes keep what they had before the step, whatever the solver did to them.
    const btVector3 free = rigid.getLinearFactor();
    const btVector3 moved = clampMotion(body, before.getOrigin(), rigid.getWorldTransform().getOrigin());
    const btVector3& was = before.getOrigin();
    const btVector3 position(free.x() != 0.0f ? moved.x() : was.x(), free.y() != 0.0f ? moved.y() : was.y(),
                             free.z() != 0.0f ? moved.z() : was.z());
    const bool turnFrozen = hasAll(settings.constraints(), RigidbodyConstraints::FreezeRotation);
    const btQuaternion rotation = turnFrozen ? btQuaternion::getIdentity() : rigid.getWorldTransform().getRotation();
    const btTransform after = turnFrozen ? btTransform(keptBasis(body.keptTurn, before.getBasis()), position)
                                         : btTransform(rotation, position);
    rigid.setWorldTransform(after);
    rigid.setInterpolationWorldTransform(after);
    rigid.setLinearVelocity(rigid.getLinearVelocity() * free);
    if (turnFrozen) rigid.setAngularVelocity(btVector3(0, 0, 0));
    settings.velocity_ = toVec(rigid.getLinearVelocity());
    settings.angularVelocity_ = toVec(rigid.getAngularVelocity());

    Transform& transform = settings.transform();
    if (position != before.getOrigin()) transform.setPosition(toVec(position));
    if (!turnFrozen && turned(before.getRotation(), rotation)) transform.setRotation(toQuat(rotation));
    body.syncedVersion = transform.version();
}

void Physics::Impl::collectContacts() {
    contacts.beginStep();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const btManifoldPoint* touching = nullptr;
        for (int j = 0; j < manifold.getNumContacts() && !touching; ++j)
            if (manifold.getContactPoint(j).getDistance() < kContactSlop) touching = &manifold.getContactPoint(j);
        if (!touching) continue;
        const ColliderRecord* a = colliderAt(manifold.getBody0(), touching->m_index0);
        const ColliderRecord* b = colliderAt(manifold.getBody1(), touching->m_index1);
        if (a && b) addTouch(*a, *b, touching);
    }
    for (const Dispatcher::TriggerTouch& touch : dispatcher.triggerTouches) addTouch(*touch.a, *touch.b, nullptr);
    dispatcher.triggerTouches.clear();
}

void Physics::Impl::addTouch(const ColliderRecord& a, const ColliderRecord& b, const btManifoldPoint* point) {
    if (!a.enabled || !b.enabled) return;
    ContactTracker::Touch touch;
    touch.idA = a.id;
    touch.idB = b.id;
    touch.a = a.component;
    touch.b = b.component;
    touch.bodyA = a.owner ? a.owner->component : nullptr;
    touch.bodyB = b.owner ? b.owner->component : nullptr;
    touch.trigger = a.component->isTrigger() || b.component->isTrigger();
    if (point) {
        touch.pointOnA = toVec(point->getPositionWorldOnA());
        touch.pointOnB = toVec(point->getPositionWorldOnB());
        touch.normalOnB = toVec(point->m_normalWorldOnB);
    }
    contacts.add(touch);
}

}  // namespace engine
