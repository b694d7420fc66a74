#pragma once
// What the physics sources share: the records behind each Rigidbody and Collider, the tags
// Bullet's objects carry back to them, and the world's Bullet state. Only the physics sources
// include this; no other header but CastIndex.h (the casts' index, held here) and ShapeCore.h
// (the casts' and the trigger tests' geometry) may expose a Bullet type.

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/CastIndex.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

// m: colliders nearer than this count as touching.
constexpr float kContactSlop = 0.01f;

inline btVector3 toBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }

struct BodyRecord;
struct ColliderRecord;

// What a Bullet collision object stands for: its user pointer.
struct ObjectTag {
    BodyRecord* body = nullptr;          // the body it is, or the body a trigger follows
    ColliderRecord* collider = nullptr;  // set on a collider's own object
    bool placeholder = false;            // a body with no solid collider: it collides with nothing
    bool fliesFree = false;              // a body that flies free (see fliesFree), as its last rebuild found
};

enum class Placement { None, CompoundChild, OwnObject };

struct BodyRecord {
    Rigidbody* component = nullptr;
    bool kinematic = false;  // the component's, kept at hand for the pair filter
    const Transform* transform = nullptr;  // the component's, kept at hand for the syncs
    ObjectTag tag;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRecord*> solids;    // in the compound
    std::vector<ColliderRecord*> triggers;  // own objects that follow the body
    bool enabled = false;
    bool inWorld = false;
    bool queued = false;  // waiting for a rebuild in the next sync
    float ccdRadius = 0.0f;  // m; 0 = discrete detection
    std::uint64_t syncedVersion = 0;  // transform version the Bullet pose matches
    btTransform beforeStep;
    // A body that cannot turn keeps its rotation through a quaternion, which Bullet's matrix
    // gives back a little rounded: the last matrix it was worked out from and the one it gave.
    struct KeptTurn {
        btMatrix3x3 from, to;
        bool known = false;
    } keptTurn;
    // What Bullet's damping keeps of a free body's speeds over a step, worked out once for
    // its dampings and the step's length.
    struct Damping {
        btScalar seconds = -1, linear = 0, angular = 0;  // what it was worked out for
        btScalar linearKept = 1, angularKept = 1;
    } damping;
};

struct ColliderRecord {
    Collider* component = nullptr;
    const Transform* transform = nullptr;  // the component's, kept at hand for the syncs
    std::uint32_t id = 0;
    ObjectTag tag;
    std::unique_ptr<btConvexShape> shape;
    std::unique_ptr<btCollisionObject> object;  // for a static collider or a trigger
    BodyRecord* owner = nullptr;
    Placement placement = Placement::None;
    int childIndex = -1;  // in the owner's compound
    bool enabled = false;
    bool shapeDirty = true;
    bool queued = false;  // waiting to be placed in the next sync
    bool inMoving = false;  // an own object in Physics::Impl::moving
    std::uint64_t order = 0;  // an own object's place among them
    // An own object on its body's own transform follows the body's pose from this, its pose in
    // the body, instead of working its pose out through the transforms.
    bool onBodyTransform = false;
    btTransform inBody;
    std::uint64_t syncedVersion = 0;
};

inline const ObjectTag* tagOf(const btCollisionObject* object) {
    return object ? static_cast<const ObjectTag*>(object->getUserPointer()) : nullptr;
}

inline const ObjectTag* tagOf(const btBroadphaseProxy* proxy) {
    return tagOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

inline bool isTrigger(const ObjectTag& tag) { return tag.collider && tag.collider->component->isTrigger(); }

// The collider behind a Bullet object, given the compound child index Bullet reports.
ColliderRecord* colliderAt(const btCollisionObject* object, int childIndex);

// Which pairs Bullet looks at: never two parts of one body, never two static things, and
// solid pairs only when one side is a dynamic body (a kinematic body against a static
// collider reports nothing).
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
};

// Whether two convex shapes lie nearer than `reach` (overlapping shapes always do).
bool within(const btConvexShape& a, const btTransform& whereA, const btConvexShape& b, const btTransform& whereB,
            btScalar reach);

// Bullet's dispatcher, except for pairs with a trigger: a trigger needs to know only whether it
// touches, so such a pair gets a yes/no test of its own instead of Bullet's contact points
// (which, for overlapping shapes, would go through the penetration-depth solver).
class Dispatcher final : public btCollisionDispatcher {
public:
    explicit Dispatcher(btCollisionConfiguration* configuration);

    // The touching collider pairs with a trigger that this step's narrow phase found, in order.
    struct TriggerTouch {
        ColliderRecord* a;
        ColliderRecord* b;
    };
    std::vector<TriggerTouch> triggerTouches;

private:
    static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    void touchTrigger(const btCollisionObject& first, const btCollisionObject& second);
};

// Whether a body flies free: one with no solid collider (which the broadphase never holds, so
// it meets nothing) that no one moves by hand.
bool fliesFree(const btCollisionObject& object);

// Bullet's world, except that each step works out the bounds of the bodies alone: a collider
// with an object of its own (a static one, or a trigger that follows a body) has its bounds
// handed to the broadphase by the sync that poses it, so one that stays put is left alone and
// the broadphase files it among the still ones. Two passes of Bullet's step that can do nothing
// here are left out: the contacts it predicts for bodies under its own continuous detection (no
// body is given it: the sweeps in readBack stand for it), and the count towards sleep (no body
// ever sleeps).
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override;
    // --- for the casts' index (PhysicsCasts.cpp): Bullet's own calls, counted
    void addCollisionObject(btCollisionObject* object, int group = btBroadphaseProxy::StaticFilter,
                            int mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter) override;
    void removeCollisionObject(btCollisionObject* object) override;
    void addRigidBody(btRigidBody* body) override;
    void addRigidBody(btRigidBody* body, int group, int mask) override;
    void removeRigidBody(btRigidBody* body) override;
    std::uint64_t stillMemberships = 0;  // static colliders of their own that joined or left
    std::uint64_t memberships = 0;       // other objects the casts can meet that joined or left
    std::uint64_t steps = 0;        // steps run
    // --- for the step (PhysicsStep.cpp)
    // Bullet's step with the bodies that fly free set aside, for the step's physics to move
    // them on their own (Physics::Impl::fly): Bullet would only carry them through every pass,
    // its islands and its solver for nothing. They keep their places in Bullet's lists, so the
    // others keep the order Bullet keeps them and meets their pairs in, as if they were there.
    void stepHeld(btScalar seconds);

protected:
    void createPredictiveContacts(btScalar) override {}
    void updateActivationState(btScalar) override {}
    void internalSingleStepSimulation(btScalar seconds) override;
    // The islands do not count the bodies set aside (nor do they take a place among the
    // others' islands): for the islands and the solver they are static.
    void calculateSimulationIslands() override;
    void solveConstraints(btContactSolverInfo& info) override;
    // Bullet looks through every object for the kinematic bodies, in case one turned kinematic
    // after it joined; here a body whose settings change joins again (Physics::Impl::rebuild),
    // so they are all among the bodies that are not static.
    void saveKinematicState(btScalar seconds) override;

private:
    btAlignedObjectArray<btRigidBody*> allBodies_;  // m_nonStaticRigidBodies while the free ones are aside
    btAlignedObjectArray<btRigidBody*> aside_;      // the free ones, while they are
};

struct Physics::Impl {
    explicit Impl(World& w);
    ~Impl();

    World& world;
    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
    btSphereShape placeholderShape;  // the shape of a body with no solid collider

    std::vector<std::unique_ptr<BodyRecord>> bodyRecords;
    std::vector<std::unique_ptr<ColliderRecord>> colliderRecords;
    std::vector<BodyRecord*> activeBodies;       // enabled, in enabling order
    std::vector<ColliderRecord*> ownObjects;     // colliders placed as their own objects
    // Those of them whose moves no watched transform counts, in the same order: the ones that
    // follow a body, and static ones seen moving (their transforms are no longer watched).
    std::vector<ColliderRecord*> moving;
    std::uint64_t nextOwnObjectOrder = 1;
    std::uint64_t syncedMoves = 0;               // Transform::trackedChangeCount() at the last full sync
    std::uint64_t castSyncedMoves = 0;           // Transform::shapedChangeCount() at the last sync for casts
    // Transform::watchedChangeCount() at the last sync that posed every own object: while it
    // holds, no static collider outside `moving` moved.
    std::uint64_t syncedStaticMoves = 0;
    std::vector<BodyRecord*> claiming;           // bodies enabled since the last sync
    std::vector<ColliderRecord*> dirtyColliders;
    std::vector<BodyRecord*> dirtyBodies;
    std::uint32_t nextColliderId = 1;
    ContactTracker contacts;

    // --- records
    BodyRecord& recordOf(Rigidbody& body, Physics& physics);
    ColliderRecord& recordOf(Collider& collider, Physics& physics);
    void queue(BodyRecord& body);
    void queue(ColliderRecord& collider);
    void disable(BodyRecord& body);
    void disable(ColliderRecord& collider);

    // --- placement
    // Whether a sync hands the moved bodies' bounds to the broadphase: a cast needs them at once;
    // before a step they can wait for the step, which works them out again.
    enum class BodyBounds { Now, InTheStep };
    void sync(BodyBounds bounds = BodyBounds::Now);
    // Queues the enabled colliders on `transform` and below it; `ownTrackers` of its holders
    // are known not to be colliders.
    void claimBelow(const Transform& transform, std::uint32_t ownTrackers);
    BodyRecord* ownerFor(const ColliderRecord& collider) const;
    void place(ColliderRecord& collider);
    void unplace(ColliderRecord& collider);
    void addOwnObject(ColliderRecord& collider);
    void rebuild(BodyRecord& body);
    void takeOut(BodyRecord& body);
    void applySettings(BodyRecord& body);
    void syncBody(BodyRecord& body, BodyBounds bounds);
    void syncOwnObjects();
    bool syncOwnObject(ColliderRecord& collider);
    void addMoving(ColliderRecord& collider);

    // --- step
    void pushMotion(BodyRecord& body);
    void fly(BodyRecord& body, float seconds);
    void readBack(BodyRecord& body);
    btVector3 clampMotion(const BodyRecord& body, const btVector3& from, const btVector3& to);
    void collectContacts();
    void addTouch(const ColliderRecord& a, const ColliderRecord& b, const btManifoldPoint* point);

    // --- casts (PhysicsCasts.cpp): the Bullet poses synced and the index brought up to them
    CastIndex castIndex;
    CastIndex& castsReady();
};

}  // namespace engine
