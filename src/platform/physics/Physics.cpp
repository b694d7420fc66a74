// Bullet under the engine's conventions. Every enabled Rigidbody is a Bullet rigid body whose
// shape is the compound of the solid colliders that belong to it; every static collider and
// every trigger has a collision object of its own (a body's triggers follow it). Records live
// as long as their components, so a pooled bullet that is switched off and on again reuses its
// Bullet objects instead of building new ones.
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/physics/PhysicsImpl.h"
#include "platform/physics/ShapeCore.h"

namespace engine {
namespace {

constexpr float kDefaultGravity = -9.81f;     // m/s², along y
constexpr float kMinimumSize = 1.0e-4f;       // m: smallest radius or half extent Bullet is given
constexpr std::size_t kBodiesKept = 1024;     // room kept for enabled bodies
constexpr std::size_t kCollidersKept = 4096;  // room kept for colliders of their own, and touches
// Continuous detection sweeps a sphere of this part of the body's smallest half extent along
// each step's motion, once the step moves the body farther than that radius. (Bullet's own
// continuous detection handles only convex body shapes, and a body here is a compound.)
constexpr float kCcdFraction = 0.5f;
// How far ahead along its motion the broadphase files a moving object, in its half sizes: the
// object is filed again, and its pairs looked for again, once it leaves that room, instead of
// at nearly every step.
constexpr float kTreeLookahead = 0.5f;

btTransform pose(const Vec3& position, const Quat& rotation) { return btTransform(toBt(rotation), toBt(position)); }

// Bullet multiplies motion along an axis by its factor: 0 locks the axis, 1 leaves it free. With
// just FreezePositionY set, linearFreedom() gives (1, 0, 1).
btVector3 freedom(RigidbodyConstraints set, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return {hasAll(set, x) ? 0.0f : 1.0f, hasAll(set, y) ? 0.0f : 1.0f, hasAll(set, z) ? 0.0f : 1.0f};
}

btVector3 linearFreedom(RigidbodyConstraints set) {
    using C = RigidbodyConstraints;
    return freedom(set, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ);
}

btVector3 angularFreedom(RigidbodyConstraints set) {
    using C = RigidbodyConstraints;
    return freedom(set, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ);
}

// Turns a decay rate into the fraction Bullet removes per second, so that speed falls by exp(-rate
// * dt). A rate of 2 gives d = 0.865, and a step of 0.02 s then keeps 0.135^0.02 = 0.961 of the
// speed.
float dampingPerStep(float perSecond) { return 1.0f - std::exp(-perSecond); }  // Bullet: v *= (1 - d)^dt

template <class T>
void eraseFrom(std::vector<T*>& list, const T* item) {
    // The rest keep their order, and an item that is not in the list changes nothing, so callers
    // need not check first.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

// Finds the collider behind a Bullet object. An object of its own names its collider in the tag. A
// body's object has to be resolved through the child index to the user pointer that place() set on
// the shape. The result is null for untagged objects, placeholder bodies and an index outside the
// compound.
ColliderRecord* colliderAt(const btCollisionObject* object, int childIndex) {
    const ObjectTag* tag = tagOf(object);
    if (!tag || tag->placeholder) return nullptr;
    if (tag->collider) return tag->collider;
    const btCollisionShape* shape = object->getCollisionShape();
    if (!shape->isCompound()) return nullptr;
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
    return static_cast<ColliderRecord*>(compound->getChildShape(childIndex)->getUserPointer());
}

namespace {

bool isDynamic(const ObjectTag& tag) { return tag.body && !tag.body->kinematic; }

}  // namespace

// Installed as the overlap callback, this takes the place of Bullet's group and mask test. A pair
// needs a body on at least one side, two different bodies, and a dynamic body or a trigger among
// them. Two kinematic bodies therefore make no pair, while a static trigger and a kinematic body
// do.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const ObjectTag* a = tagOf(first);
    const ObjectTag* b = tagOf(second);
    if (!a || !b || a->placeholder || b->placeholder) return false;
    if (!a->body && !b->body) return false;
    // A body's own solids and triggers share one record, so they do not collide with or report
    // each other.
    if (a->body == b->body) return false;
    return isDynamic(*a) || isDynamic(*b) || isTrigger(*a) || isTrigger(*b);
}

namespace {

std::unique_ptr<btConvexShape> buildShape(const ColliderShape& shape, const Vec3& scale) {
    const Vec3 s = glm::abs(scale);
    switch (shape.kind) {
        case ShapeKind::Sphere:
            return std::make_unique<btSphereShape>(std::max(shape.radius * std::max({s.x, s.y, s.z}), kMinimumSize));
        case ShapeKind::Capsule: {
            const int axis = std::clamp(shape.axis, 0, 2);
            const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            const float radius = std::max(shape.radius * across, kMinimumSize);
            const float cylinder = std::max(shape.height * s[axis] - 2.0f * radius, 0.0f);
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
            return std::make_unique<btCapsuleShape>(radius, cylinder);
        }
        case ShapeKind::Box:
            return std::make_unique<btBoxShape>(toBt(glm::max(shape.size * s * 0.5f, Vec3(kMinimumSize))));
        case ShapeKind::ConvexHull: {
            auto hull = std::make_unique<FacedHullShape>();
            if (shape.points)
                for (const Vec3& point : *shape.points) hull->addPoint(toBt(point * scale), false);
            if (hull->getNumPoints() == 0) hull->addPoint(btVector3(0, 0, 0), false);
            hull->recalcLocalAabb();
            hull->layFaces();
            return hull;
        }
    }
    return std::make_unique<btSphereShape>(kMinimumSize);
}

// The pose has no scale: buildShape() has already put that into the shape.
btTransform colliderPose(const Collider& collider) {
    const Transform& t = collider.transform();
    return pose(t.transformPoint(collider.center()), t.rotation());
}

btTransform bodyPose(const Rigidbody& body) {
    const Transform& t = body.transform();
    return pose(t.position(), t.rotation());
}

}  // namespace

Physics::Impl::Impl(World& w) : world(w), placeholderShape(kMinimumSize) {
    dynamics.setGravity(btVector3(0.0f, kDefaultGravity, 0.0f));
    dynamics.getPairCache()->setOverlapFilterCallback(&filter);
    broadphase.setVelocityPrediction(kTreeLookahead);
    // Room for a match's bodies and colliders, so switching pooled ones on in a frame does not allocate.
    activeBodies.reserve(kBodiesKept);
    claiming.reserve(kBodiesKept);
    dirtyBodies.reserve(kBodiesKept);
    ownObjects.reserve(kCollidersKept);
    moving.reserve(kCollidersKept);
    dirtyColliders.reserve(kCollidersKept);
    dispatcher.triggerTouches.reserve(kCollidersKept);
}

// Takes the objects out while the world and their shapes still exist, then clears the components'
// pointers. Components that outlive the physics then skip their own release instead of reaching
// freed records.
Physics::Impl::~Impl() {
    for (auto& record : colliderRecords) {
        if (record->placement == Placement::OwnObject) dynamics.removeCollisionObject(record->object.get());
        record->component->physics_ = nullptr;
        record->component->record_ = nullptr;
    }
    for (auto& record : bodyRecords) {
        if (record->inWorld) dynamics.removeRigidBody(record->body.get());
        record->component->physics_ = nullptr;
        record->component->record_ = nullptr;
    }
}

void DynamicsWorld::updateAabbs() {
    // No body sleeps: all of them are awake.
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
        if (m_nonStaticRigidBodies[i]->getBroadphaseHandle()) updateSingleAabb(m_nonStaticRigidBodies[i]);
}

// ---------------------------------------------------------------- records

BodyRecord& Physics::Impl::recordOf(Rigidbody& body, Physics& physics) {
    if (body.record_) return *body.record_;
    bodyRecords.push_back(std::make_unique<BodyRecord>());
    BodyRecord& record = *bodyRecords.back();
    record.component = &body;
    record.kinematic = body.isKinematic();
    record.transform = &body.transform();
    record.tag.body = &record;
    body.physics_ = &physics;
    body.record_ = &record;
    return record;
}

ColliderRecord& Physics::Impl::recordOf(Collider& collider, Physics& physics) {
    if (collider.record_) return *collider.record_;
    colliderRecords.push_back(std::make_unique<ColliderRecord>());
    ColliderRecord& record = *colliderRecords.back();
    record.component = &collider;
    record.transform = &collider.transform();
    // The id stays the same when the collider is switched off and on, and it decides the order in
    // which ContactTracker delivers pairs.
    record.id = nextColliderId++;
    record.tag.collider = &record;
    collider.physics_ = &physics;
    collider.record_ = &record;
    return record;
}

void Physics::Impl::queue(BodyRecord& body) {
    // The flag keeps a record in the list at most once, however many changes come before the next
    // sync.
    if (body.queued) return;
    body.queued = true;
    dirtyBodies.push_back(&body);
}

void Physics::Impl::queue(ColliderRecord& collider) {
    if (collider.queued) return;
    collider.queued = true;
    dirtyColliders.push_back(&collider);
}

void Physics::Impl::disable(BodyRecord& body) {
    if (!body.enabled) return;
    body.enabled = false;
    body.component->transform().untrack(Transform::Tracking::Plain);
    // Its colliders find another home (an enclosing body, or static) at the next sync.
    std::vector<ColliderRecord*> attached = body.solids;
    attached.insert(attached.end(), body.triggers.begin(), body.triggers.end());
    for (ColliderRecord* collider : attached) {
        contacts.forget(collider->id);
        unplace(*collider);
        queue(*collider);
    }
    takeOut(body);
    eraseFrom(activeBodies, &body);
    eraseFrom(claiming, &body);
}

void Physics::Impl::disable(ColliderRecord& collider) {
    if (!collider.enabled) return;
    collider.enabled = false;
    collider.component->transform().untrack(Transform::Tracking::Shaped);
    contacts.forget(collider.id);
    unplace(collider);
}

// ---------------------------------------------------------------- placement

void Physics::Impl::sync(BodyBounds bounds) {
    // Casts come in bursts between steps: when no body's or collider's transform moved since the
    // last sync (the transforms of those in the world are tracked), the Bullet poses are already
    // right but for what was added or changed since, which is placed where it stands now. A
    // cast's sync leaves out the bodies a cast cannot meet (with no collider at all: a ball flying
    // by its sweeps), so only the step's counts for them, and a cast's sync is due only when a
    // collider's transform moved (colliders track theirs as shapes; bodies only plainly).
    const bool forCast = bounds == BodyBounds::Now;
    const bool moved = Transform::trackedChangeCount() != syncedMoves &&
                       !(forCast && Transform::shapedChangeCount() == castSyncedMoves);
    if (!moved && claiming.empty() && dirtyColliders.empty() && dirtyBodies.empty()) return;
    for (BodyRecord* body : claiming) claimBelow(body->component->transform(), 1);  // the body's own tracking
    claiming.clear();
    // Placing colliders queues their bodies, so colliders go first.
    for (std::size_t i = 0; i < dirtyColliders.size(); ++i) {
        ColliderRecord& collider = *dirtyColliders[i];
        collider.queued = false;
        if (collider.enabled) place(collider);
    }
    dirtyColliders.clear();
    for (BodyRecord* body : dirtyBodies) {
        body->queued = false;
        if (body->enabled) rebuild(*body);
    }
    dirtyBodies.clear();
    if (!moved) return;
    for (BodyRecord* body : activeBodies)
        if (!forCast || !body->tag.placeholder || !body->triggers.empty()) syncBody(*body, bounds);
    syncOwnObjects();
    if (forCast)
        castSyncedMoves = Transform::shapedChangeCount();
    else
        syncedMoves = Transform::trackedChangeCount();
}

// An enabled collider tracks its transform, so a transform no collider can be tracking holds
// none, and a tree with nothing tracked below its top holds none further down: a ball's tree is
// passed over without looking at its components.
void Physics::Impl::claimBelow(const Transform& transform, std::uint32_t ownTrackers) {
    if (transform.trackers() > ownTrackers)
        for (const auto& component : transform.gameObject().components())
            if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && collider->record_ &&
                                                                           collider->record_->enabled)
                queue(*collider->record_);
    if (!transform.trackedBelow()) return;
    for (const Transform* child : transform.children()) claimBelow(*child, 0);
}

BodyRecord* Physics::Impl::ownerFor(const ColliderRecord& collider) const {
    // The nearest enabled body wins; disabled ones on the way up are passed over.
    for (const Transform* t = &collider.component->transform(); t; t = t->parent()) {
        Rigidbody* body = t->gameObject().getComponent<Rigidbody>();
        if (!body || !body->isActiveAndEnabled()) continue;
        // A body whose enabling is still on its way claims its colliders when it arrives.
        return body->record_ && body->record_->enabled ? body->record_ : nullptr;
    }
    return nullptr;
}

// Decides where an enabled collider lives: solids with a body become children of its compound,
// while triggers and static colliders get an object of their own.
void Physics::Impl::place(ColliderRecord& collider) {
    BodyRecord* owner = ownerFor(collider);
    const Placement wanted =
        owner && !collider.component->isTrigger() ? Placement::CompoundChild : Placement::OwnObject;
    // Turning a static solid into a trigger changes neither placement nor owner. It gets past this
    // line because setTrigger() marks the shape dirty, and addOwnObject() then sets the new flags.
    if (collider.placement == wanted && collider.owner == owner && !collider.shapeDirty) return;
    // A new shape alone keeps the remembered pairs, so a touch that goes on does not raise a
    // second enter.
    if (collider.placement != wanted || collider.owner != owner) contacts.forget(collider.id);
    // Comes before the shape is replaced, because Bullet must not hold the old one when it is
    // freed.
    unplace(collider);
    if (collider.shapeDirty) {
        collider.shape = buildShape(collider.component->shape(), collider.component->transform().lossyScale());
        // colliderAt() reads this pointer to get from a compound's child back to its collider.
        collider.shape->setUserPointer(&collider);
        collider.shapeDirty = false;
    }
    collider.owner = owner;
    collider.tag.body = owner;
    collider.syncedVersion = 0;
    collider.placement = wanted;
    if (wanted == Placement::CompoundChild) {
        owner->solids.push_back(&collider);
        // The compound gets this shape in rebuild(), later in the same sync.
        queue(*owner);
    } else {
        addOwnObject(collider);
    }
}

void Physics::Impl::unplace(ColliderRecord& collider) {
    if (collider.placement == Placement::CompoundChild) {
        BodyRecord& owner = *collider.owner;
        eraseFrom(owner.solids, &collider);
        // Out of the compound at once, so nothing can reach a shape that is about to change.
        if (owner.compound) owner.compound->removeChildShape(collider.shape.get());
        if (owner.enabled) queue(owner);
    } else if (collider.placement == Placement::OwnObject) {
        dynamics.removeCollisionObject(collider.object.get());
        eraseFrom(ownObjects, &collider);
        if (collider.inMoving) eraseFrom(moving, &collider);
        collider.inMoving = false;
        if (collider.owner) eraseFrom(collider.owner->triggers, &collider);
    }
    collider.placement = Placement::None;
    collider.owner = nullptr;
    collider.tag.body = nullptr;
    collider.childIndex = -1;
}

void Physics::Impl::addOwnObject(ColliderRecord& collider) {
    if (!collider.object) collider.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *collider.object;
    object.setCollisionShape(collider.shape.get());
    object.setUserPointer(&collider.tag);
    int flags = collider.owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (collider.component->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    object.forceActivationState(DISABLE_DEACTIVATION);
    object.setWorldTransform(colliderPose(*collider.component));
    collider.onBodyTransform = collider.owner && collider.transform == collider.owner->transform;
    if (collider.onBodyTransform)
        collider.inBody = bodyPose(*collider.owner->component).inverse() * object.getWorldTransform();
    dynamics.addCollisionObject(&object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    dynamics.updateSingleAabb(&object);  // Bullet starts a new object's bounds without its contact margin
    collider.syncedVersion = collider.component->transform().version();
    collider.order = nextOwnObjectOrder++;
    ownObjects.push_back(&collider);
    if (collider.owner) {
        addMoving(collider);
        collider.owner->triggers.push_back(&collider);
    } else {
        collider.component->transform().watch();
    }
}

void Physics::Impl::takeOut(BodyRecord& body) {
    if (!body.inWorld) return;
    dynamics.removeRigidBody(body.body.get());
    body.inWorld = false;
}

void Physics::Impl::rebuild(BodyRecord& body) {
    takeOut(body);
    const btTransform where = bodyPose(*body.component);
    body.compound.reset();
    if (!body.solids.empty()) {
        body.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(body.solids.size()));
        const btTransform toBody = where.inverse();
        for (ColliderRecord* solid : body.solids) {
            solid->childIndex = body.compound->getNumChildShapes();
            body.compound->addChildShape(toBody * colliderPose(*solid->component), solid->shape.get());
            solid->syncedVersion = solid->transform->versionBelow(*body.transform);
        }
    }
    body.tag.placeholder = !body.compound;
    body.tag.fliesFree = body.tag.placeholder && !body.kinematic;
    btCollisionShape* shape = body.compound ? static_cast<btCollisionShape*>(body.compound.get()) : &placeholderShape;
    if (!body.body) {
        body.body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, shape));
        body.body->setUserPointer(&body.tag);
    }
    body.body->setCollisionShape(shape);
    body.body->setWorldTransform(where);
    body.body->setInterpolationWorldTransform(where);
    applySettings(body);
    dynamics.addRigidBody(body.body.get());
    const Rigidbody& settings = *body.component;
    body.body->setGravity(settings.useGravity() ? dynamics.getGravity() : btVector3(0, 0, 0));
    body.inWorld = true;
    body.syncedVersion = body.component->transform().version();
}

void Physics::Impl::applySettings(BodyRecord& body) {
    const Rigidbody& settings = *body.component;
    btRigidBody& rigid = *body.body;
    // Zero mass means infinite mass to Bullet: contacts cannot push a kinematic body.
    const float mass = settings.isKinematic() ? 0.0f : settings.mass();
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) rigid.getCollisionShape()->calculateLocalInertia(mass, inertia);
    rigid.setMassProps(mass, inertia);
    int flags = 0;
    if (settings.isKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body.tag.placeholder) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // Comes after setMassProps(), which marks a massless body as static; this replaces the flags
    // and leaves it kinematic.
    rigid.setCollisionFlags(flags);
    rigid.setFlags(settings.useGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
    rigid.setDamping(dampingPerStep(settings.drag()), dampingPerStep(settings.angularDrag()));
    rigid.setLinearFactor(linearFreedom(settings.constraints()));
    rigid.setAngularFactor(angularFreedom(settings.constraints()));
    // A radius of 0 stands for a body without continuous detection or without solids.
    body.ccdRadius = 0.0f;
    if (settings.collisionDetection() == CollisionDetection::Continuous && body.compound) {
        btVector3 low, high;
        body.compound->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 half = (high - low) * 0.5f;
        // Solids spanning 2 x 0.4 x 1 m have a smallest half extent of 0.2 m, which gives a sweep
        // radius of 0.1 m.
        body.ccdRadius = kCcdFraction * std::max(std::min({half.x(), half.y(), half.z()}), kMinimumSize);
    }
    // A sleeping body would ignore the velocities that pushMotion() hands over.
    rigid.forceActivationState(DISABLE_DEACTIVATION);
    rigid.updateInertiaTensor();
}

void Physics::Impl::syncBody(BodyRecord& body, BodyBounds bounds) {
    if (!body.inWorld) return;
    const Transform& transform = *body.transform;
    bool moved = false;
    if (const std::uint64_t version = transform.version(); version != body.syncedVersion) {
        const btTransform where = bodyPose(*body.component);
        body.body->setWorldTransform(where);
        if (!body.component->isKinematic()) body.body->setInterpolationWorldTransform(where);
        body.syncedVersion = version;
        moved = true;
    }
    // Colliders on children are re-posed only when they moved against the body: the body's own
    // moves carry them along.
    for (ColliderRecord* solid : body.solids) {
        const Transform& own = *solid->transform;
        if (&own == &transform) continue;
        const std::uint64_t version = own.versionBelow(transform);
        if (version == solid->syncedVersion) continue;
        const btTransform toBody = body.body->getWorldTransform().inverse();
        body.compound->updateChildTransform(solid->childIndex, toBody * colliderPose(*solid->component), true);
        solid->syncedVersion = version;
        moved = true;
    }
    if (moved && bounds == BodyBounds::Now && !body.tag.placeholder) dynamics.updateSingleAabb(body.body.get());
}

void Physics::Impl::syncOwnObjects() {
    // Static colliders move only by hand, which their watched transforms count: while the count
    // holds, only those in `moving` can have moved. A static one seen moving joins them, so one
    // that moves every frame (a point following a ship) does not make every sync look at all.
    if (Transform::watchedChangeCount() == syncedStaticMoves) {
        for (ColliderRecord* collider : moving) syncOwnObject(*collider);
        return;
    }
    bool unwatched = false;
    for (ColliderRecord* collider : ownObjects)
        if (syncOwnObject(*collider) && !collider->inMoving) {
            collider->component->transform().unwatch();
            addMoving(*collider);
            unwatched = true;
        }
    // A static collider left out shares its transform with one that joined: it stays watched.
    if (unwatched)
        for (ColliderRecord* collider : ownObjects)
            if (!collider->inMoving) collider->component->transform().watch();
    syncedStaticMoves = Transform::watchedChangeCount();
}

void Physics::Impl::addMoving(ColliderRecord& collider) {
    const auto at = std::upper_bound(moving.begin(), moving.end(), collider.order,
                                     [](std::uint64_t order, const ColliderRecord* c) { return order < c->order; });
    moving.insert(at, &collider);
    collider.inMoving = true;
}

bool Physics::Impl::syncOwnObject(ColliderRecord& collider) {
    const std::uint64_t version = collider.transform->version();
    if (version == collider.syncedVersion) return false;
    // The bodies are synced first, so a body's pose is its transform's.
    collider.object->setWorldTransform(collider.onBodyTransform
                                           ? collider.owner->body->getWorldTransform() * collider.inBody
                                           : colliderPose(*collider.component));
    dynamics.updateSingleAabb(collider.object.get());
    collider.syncedVersion = version;
    return true;
}

// ---------------------------------------------------------------- Physics

Physics::Physics(World& world) : impl_(std::make_unique<Impl>(world)) {}

Physics::~Physics() = default;
Vec3 Physics::gravity() const { return toVec(impl_->dynamics.getGravity()); }

void Physics::setGravity(const Vec3& metresPerSecondSquared) {
    impl_->dynamics.setGravity(toBt(metresPerSecondSquared));
    // Bodies outside the world are left out; rebuild() gives them the current gravity when they
    // come in.
    for (BodyRecord* body : impl_->activeBodies)
        if (body->inWorld && body->component->useGravity()) body->body->setGravity(toBt(metresPerSecondSquared));
}

// Releases the records of the object's bodies and colliders. Components of another physics world,
// or already released, fail the pointer test and are skipped.
void Physics::objectDestroyed(GameObject& object) {
    for (const auto& component : object.components()) {
        if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && body->physics_ == this) releaseBody(*body);
        if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && collider->physics_ == this)
            releaseCollider(*collider);
    }
}

void Physics::addBody(Rigidbody& body) {
    BodyRecord& record = impl_->recordOf(body, *this);
    if (record.enabled) return;
    record.enabled = true;
    body.transform().track(Transform::Tracking::Plain);
    impl_->activeBodies.push_back(&record);
    impl_->claiming.push_back(&record);
    impl_->queue(record);
}

void Physics::removeBody(Rigidbody& body) {
    if (body.record_) impl_->disable(*body.record_);
}

// Forgets the body for good, where removeBody() keeps its record for reuse.
void Physics::releaseBody(Rigidbody& body) {
    BodyRecord* record = body.record_;
    if (!record) return;
    // Detaches the colliders first, since they point to this record as their owner.
    impl_->disable(*record);
    // disable() leaves a queued record in the list, and the next sync would read it after it is
    // freed.
    eraseFrom(impl_->dirtyBodies, record);
    body.physics_ = nullptr;
    body.record_ = nullptr;
    std::erase_if(impl_->bodyRecords, [&](const auto& r) { return r.get() == record; });
}

void Physics::bodySettingsChanged(Rigidbody& body) {
    if (body.record_) body.record_->kinematic = body.isKinematic();
    if (body.record_ && body.record_->enabled) impl_->queue(*body.record_);
}

void Physics::addCollider(Collider& collider) {
    ColliderRecord& record = impl_->recordOf(collider, *this);
    if (record.enabled) return;
    record.enabled = true;
    collider.transform().track(Transform::Tracking::Shaped);
    impl_->queue(record);
}

void Physics::removeCollider(Collider& collider) {
    if (collider.record_) impl_->disable(*collider.record_);
}

// The order protects Bullet's raw pointers: disable() takes the shape and object out of the world,
// the queue lets go of the record, and erasing it then frees them.
void Physics::releaseCollider(Collider& collider) {
    ColliderRecord* record = collider.record_;
    if (!record) return;
    impl_->disable(*record);
    eraseFrom(impl_->dirtyColliders, record);
    collider.physics_ = nullptr;
    collider.record_ = nullptr;
    std::erase_if(impl_->colliderRecords, [&](const auto& r) { return r.get() == record; });
}

void Physics::colliderChanged(Collider& collider) {
    ColliderRecord* record = collider.record_;
    if (!record) return;
    // The mark stays on a disabled collider, so its shape is built anew when it is next placed.
    record->shapeDirty = true;
    if (record->enabled) impl_->queue(*record);
}

}  // namespace engine