// Ray and sphere casts through the casts' index, and the sweep that keeps a continuous body
// from passing through what it meets in one step.
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <optional>

#include "platform/physics/PhysicsImpl.h"
#include "platform/physics/ShapeCore.h"

namespace engine {
namespace {

constexpr float kMaxCastDistance = 1.0e5f;    // m: where an unlimited cast ends (Bullet needs an end point)
constexpr float kPointProbeRadius = 1.0e-4f;  // m: the sphere that stands for a ray's start point

bool onLayers(const ColliderRecord& collider, LayerMask layers) {
    return (layers & layerBit(collider.component->gameObject().layer())) != 0;
}

// Whether two convex shapes overlap (touching does not count).
bool penetrates(const btConvexShape& a, const btTransform& whereA, const btConvexShape& b, const btTransform& whereB) {
    return within(a, whereA, b, whereB, 0.0f);
}

std::optional<RaycastHit> hitFor(const ColliderRecord* collider, float fraction, float length, const btVector3& point,
                                 const btVector3& normal) {
    if (!collider) return std::nullopt;
    RaycastHit hit;
    hit.collider = collider->component;
    hit.distance = fraction * length;
    hit.point = toVec(point);
    hit.normal = normal.fuzzyZero() ? Vec3(0.0f) : toVec(normal.normalized());
    return hit;
}

// Whether the bounds of a sphere of `radius` m (0 for a ray's point) going from `start` to
// `end` meet a collider's at `pose`: Bullet's narrow phase is spared the rest.
bool reaches(btScalar radius, const btVector3& start, const btVector3& end, const btConvexShape& collider,
             const btTransform& pose) {
    // m: well beyond the narrow phase's touching tolerance (a millimetre) and its numerical noise
    constexpr btScalar kReachSlack = 0.01f;
    const btScalar reach = radius + kReachSlack;
    btVector3 stretchLow = start, stretchHigh = start;
    stretchLow.setMin(end);
    stretchHigh.setMax(end);
    stretchLow -= btVector3(reach, reach, reach);
    stretchHigh += btVector3(reach, reach, reach);
    btVector3 colliderLow, colliderHigh;
    collider.getAabb(pose, colliderLow, colliderHigh);
    return TestAabbAgainstAabb2(stretchLow, stretchHigh, colliderLow, colliderHigh);
}

// The cast's start: a small sphere for a ray, the swept sphere itself for a sphere cast.
struct StartProbe {
    StartProbe(btScalar probeRadius, const btVector3& start) : radius(probeRadius), at(start) {}

    // Whether a collider contains the start. A sphere, a capsule or a box does when the start
    // lies nearer its core than the two radii; a hull without faces goes to Bullet's test,
    // unless the bounds lie apart by more than the slack.
    bool inside(const ShapeCore& core, btScalar coreMargin) const {
        return distanceFromWorld(core, at) < radius + coreMargin;
    }
    bool inside(const btConvexShape& collider, const btTransform& pose) {
        // m: bounds nearer than this go to the exact test, well beyond its numerical noise.
        constexpr btScalar kBoundsSlack = 0.01f;
        const btScalar reach = radius + kBoundsSlack;
        btVector3 colliderLow, colliderHigh;
        collider.getAabb(pose, colliderLow, colliderHigh);
        const btVector3 low = at - btVector3(reach, reach, reach);
        const btVector3 high = at + btVector3(reach, reach, reach);
        return TestAabbAgainstAabb2(low, high, colliderLow, colliderHigh) && penetrates(collider, pose, shape(), where());
    }

    // The probe as a shape, for Bullet's own tests: made only for a cast that comes to them.
    const btSphereShape& shape() {
        if (!sphere) sphere.emplace(radius);
        return *sphere;
    }
    btTransform where() const { return btTransform(btQuaternion::getIdentity(), at); }

    btScalar radius;  // m
    btVector3 at;
    std::optional<btSphereShape> sphere;
};

// The nearest hit so far on the wanted layers.
struct Nearest {
    explicit Nearest(LayerMask wanted) : layers(wanted) {}

    bool wanted(const ObjectTag& tag) const { return !tag.placeholder && (!tag.collider || onLayers(*tag.collider, layers)); }
    bool closer(const ColliderRecord* collider, btScalar fraction) const {
        return collider && onLayers(*collider, layers) && fraction < closest;
    }
    void take(ColliderRecord& collider, btScalar fraction, const btVector3& normal, const btVector3& point) {
        closest = fraction;
        best = &collider;
        bestNormal = normal;
        bestPoint = point;
    }

    LayerMask layers;
    btScalar closest = 1.0f;
    ColliderRecord* best = nullptr;
    btVector3 bestNormal{0, 0, 0};
    btVector3 bestPoint{0, 0, 0};
};

// A sphere (or a ray's point, radius 0) swept past each candidate collider: a sphere, a
// capsule, a box or a convex hull met where the geometry says, a hull without faces all round
// (flat, or of many points) through Bullet's own narrow phase. The candidates come from the
// casts' index (a cast) or from Bullet's broadphase in its own order (the continuous sweep
// inside the step, where the index is not kept). A collider the sweep starts in is left out:
// the cast would not report it.
class Sweep : btBroadphaseRayCallback {
public:
    Sweep(LayerMask layers, btScalar sweptRadius, const btVector3& start, const btVector3& end)
        : nearest(layers), radius(sweptRadius), probe(std::max(sweptRadius, kPointProbeRadius), start), from(start),
          to(end) {}
    virtual ~Sweep() = default;

    void run(btBroadphaseInterface& broadphase) {
        const btVector3 path = to - from;
        const btVector3 direction = path.fuzzyZero() ? btVector3(0, 0, 0) : path.normalized();
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] = direction[axis] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0.0f;
        }
        m_lambda_max = direction.dot(path);
        const btVector3 reach(probe.radius, probe.radius, probe.radius);
        broadphase.rayTest(from, to, *this, -reach, reach);
    }

    // The same sweep over the colliders in the index its path crosses, nearest bounds first,
    // until the nearest hit lies before the next collider's bounds.
    void run(CastIndex& index) {
        const btScalar reach = probe.radius;
        for (const CastIndex::Candidate& candidate : index.along(from, to, btVector3(reach, reach, reach))) {
            if (candidate.entry > nearest.closest) break;
            const CastPart& part = *candidate.part;
            const ObjectTag* tag = tagOf(part.object);
            if (tag && wanted(*tag)) sweepPart(*part.object, *part.collider, part.pose, part.core());
        }
    }

    Nearest nearest;

protected:
    virtual bool wanted(const ObjectTag& tag) const { return nearest.wanted(tag); }

private:
    // Hands Bullet's hit on one collider to the sweep, for a sphere or for a ray.
    struct PartHit final : btCollisionWorld::ConvexResultCallback {
        PartHit(Nearest& into, ColliderRecord& collider) : nearest(into), part(collider) {
            m_closestHitFraction = nearest.closest;
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
            if (!nearest.closer(&part, result.m_hitFraction)) return nearest.closest;
            const btVector3 normal =
                normalInWorldSpace ? result.m_hitNormalLocal
                                   : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
            nearest.take(part, result.m_hitFraction, normal, result.m_hitPointLocal);
            m_closestHitFraction = nearest.closest;
            return nearest.closest;
        }
        Nearest& nearest;
        ColliderRecord& part;
    };
    struct PartRayHit final : btCollisionWorld::RayResultCallback {
        PartRayHit(Sweep& of, ColliderRecord& collider, const btTransform& where)
            : sweep(of), nearest(of.nearest), part(collider), pose(where) {
            m_closestHitFraction = nearest.closest;
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
            const btScalar fraction = result.m_hitFraction;
            if (!nearest.closer(&part, fraction)) return nearest.closest;
            const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal : pose.getBasis() * result.m_hitNormalLocal;
            nearest.take(part, fraction, normal, sweep.from.lerp(sweep.to, fraction));
            m_closestHitFraction = fraction;
            return fraction;
        }
        const Sweep& sweep;
        Nearest& nearest;
        ColliderRecord& part;
        const btTransform& pose;
    };

    bool process(const btBroadphaseProxy* proxy) override {
        if (nearest.closest == 0.0f) return false;  // nothing can come nearer
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const ObjectTag* tag = tagOf(object);
        if (!tag || !wanted(*tag)) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        if (!shape->isCompound()) {
            if (tag->collider) sweepPart(*object, *tag->collider, object->getWorldTransform());
            return true;
        }
        const auto& compound = *static_cast<const btCompoundShape*>(shape);
        for (int i = 0; i < compound.getNumChildShapes(); ++i)
            if (auto* collider = static_cast<ColliderRecord*>(compound.getChildShape(i)->getUserPointer()))
                sweepPart(*object, *collider, object->getWorldTransform() * compound.getChildTransform(i));
        return true;
    }

    // A part met through the broadphase, its core worked out here.
    void sweepPart(const btCollisionObject& object, ColliderRecord& collider, const btTransform& pose) {
        sweepPart(object, collider, pose, coreOf(*collider.shape, pose));
    }

    // `core`: the collider's shape's core at `pose`.
    void sweepPart(const btCollisionObject& object, ColliderRecord& collider, const btTransform& pose,
                   const ShapeCore& core) {
        if (!onLayers(collider, nearest.layers)) return;
        CoreTouch touch;
        if (core.kind != ShapeCore::Kind::Other) {
            if (!probe.inside(core, core.margin) && firstTouch(core, from, to - from, radius, touch)) take(collider, touch);
            return;
        }
        if (const FacedHullShape* hull = facedHull(*collider.shape)) {
            if (distanceTo(*hull, pose, from) >= probe.radius + hull->getMarginNonVirtual() &&
                firstTouch(*hull, pose, from, to - from, radius, touch))
                take(collider, touch);
            return;
        }
        if (!reaches(radius, from, from.lerp(to, nearest.closest), *collider.shape, pose) ||
            probe.inside(*collider.shape, pose))
            return;
        auto* target = const_cast<btCollisionObject*>(&object);
        const btTransform start(btQuaternion::getIdentity(), from), end(btQuaternion::getIdentity(), to);
        if (radius > 0.0f) {
            PartHit hit(nearest, collider);
            btCollisionWorld::objectQuerySingle(&probe.shape(), start, end, target, collider.shape.get(), pose, hit, 0.0f);
        } else {
            PartRayHit hit(*this, collider, pose);
            btCollisionWorld::rayTestSingle(start, end, target, collider.shape.get(), pose, hit);
        }
    }

    void take(ColliderRecord& collider, const CoreTouch& touch) {
        if (nearest.closer(&collider, touch.fraction)) nearest.take(collider, touch.fraction, touch.normal, touch.point);
    }

    btScalar radius;  // m: 0 for a ray
    StartProbe probe;
    btVector3 from, to;
};

// What stops a continuous body: anything solid but the body itself.
class ContinuousSweep final : public Sweep {
public:
    ContinuousSweep(const BodyRecord& self, btScalar radius, const btVector3& start, const btVector3& end)
        : Sweep(kAllLayers, radius, start, end), me(self) {}

private:
    bool wanted(const ObjectTag& tag) const override { return !tag.placeholder && tag.body != &me && !isTrigger(tag); }
    const BodyRecord& me;
};

}  // namespace

bool within(const btConvexShape& a, const btTransform& whereA, const btConvexShape& b, const btTransform& whereB,
            btScalar reach) {
    // The closest-point search alone answers it: it finds no closest points when the shapes
    // overlap, and how deep they overlap (the depth solver's work) does not matter here.
    btVoronoiSimplexSolver simplex;
    btGjkPairDetector detector(&a, &b, &simplex, nullptr);
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = whereA;
    input.m_transformB = whereB;
    btPointCollector closest;
    detector.getClosestPoints(input, closest, nullptr);
    return !closest.m_hasResult || closest.m_distance < reach;
}

namespace {

// What an object joining or leaving changes for the casts: a static collider of its own is in
// the index's grid; a body with no solid collider (a placeholder) cannot be met.
void countMembership(const btCollisionObject& object, std::uint64_t& still, std::uint64_t& moving) {
    const ObjectTag* tag = tagOf(&object);
    if (tag && tag->collider && !tag->collider->owner)
        ++still;
    else if (!tag || !tag->placeholder)
        ++moving;
}

}  // namespace

// A body with no solid collider (a ball flying by its sweeps) meets nothing: it joins the
// world's objects, to be moved by the step, but never the broadphase, whose trees would
// otherwise file it again at nearly every step only to find pairs that are all refused.
void DynamicsWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
    countMembership(*object, stillMemberships, memberships);
    if (const ObjectTag* tag = tagOf(object); tag && tag->placeholder) {
        object->setWorldArrayIndex(m_collisionObjects.size());
        m_collisionObjects.push_back(object);
        return;
    }
    btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
}

void DynamicsWorld::removeCollisionObject(btCollisionObject* object) {
    countMembership(*object, stillMemberships, memberships);
    btDiscreteDynamicsWorld::removeCollisionObject(object);
}

void DynamicsWorld::addRigidBody(btRigidBody* body) {
    countMembership(*body, stillMemberships, memberships);
    btDiscreteDynamicsWorld::addRigidBody(body);
}

void DynamicsWorld::addRigidBody(btRigidBody* body, int group, int mask) {
    countMembership(*body, stillMemberships, memberships);
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
    countMembership(*body, stillMemberships, memberships);
    btDiscreteDynamicsWorld::removeRigidBody(body);
}

void DynamicsWorld::internalSingleStepSimulation(btScalar seconds) {
    ++steps;
    btDiscreteDynamicsWorld::internalSingleStepSimulation(seconds);
}

CastIndex& Physics::Impl::castsReady() {
    sync();
    const CastIndexStamp now{dynamics.stillMemberships, Transform::watchedChangeCount(), dynamics.memberships,
                             Transform::shapedChangeCount(), dynamics.steps};
    castIndex.refresh(now, activeBodies, ownObjects, moving);
    return castIndex;
}

btVector3 Physics::Impl::clampMotion(const BodyRecord& body, const btVector3& from, const btVector3& to) {
    if (body.ccdRadius <= 0.0f || from.distance2(to) <= body.ccdRadius * body.ccdRadius) return to;
    ContinuousSweep sweep(body, body.ccdRadius, from, to);
    sweep.run(broadphase);
    return sweep.nearest.best ? from.lerp(to, sweep.nearest.closest) : to;
}

std::optional<RaycastHit> Physics::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                           LayerMask layers) {
    return sphereCast(origin, 0.0f, direction, maxDistance, layers);
}

std::optional<RaycastHit> Physics::sphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                              float maxDistance, LayerMask layers) {
    const float length = std::min(maxDistance, kMaxCastDistance);
    if (!(length > 0.0f) || glm::length(direction) < 1e-6f) return std::nullopt;
    CastIndex& index = impl_->castsReady();
    Sweep sweep(layers, radius > 0.0f ? radius : 0.0f, toBt(origin), toBt(origin + glm::normalize(direction) * length));
    sweep.run(index);
    const Nearest& n = sweep.nearest;
    return hitFor(n.best, n.closest, length, n.bestPoint, n.bestNormal);
}

}  // namespace engine
