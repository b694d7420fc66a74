// Ray and sphere casts through the casts' index, and the sweep that keeps a continuous body
// from passing through what it meets in one step.
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <optional>

#include "platform/physics/PhysicsImpl.h"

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

// The core of a sphere or a capsule: the segment whose points lie `radius` m inside its
// surface (both ends one point for a sphere).
struct RoundCore {
    btVector3 a, b;
    btScalar radius;
};

std::optional<RoundCore> roundCore(const btConvexShape& collider, const btTransform& pose) {
    if (collider.getShapeType() == SPHERE_SHAPE_PROXYTYPE)
        return RoundCore{pose.getOrigin(), pose.getOrigin(), static_cast<const btSphereShape&>(collider).getRadius()};
    if (collider.getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return std::nullopt;
    const auto& capsule = static_cast<const btCapsuleShape&>(collider);
    btVector3 half(0, 0, 0);
    half[capsule.getUpAxis()] = capsule.getHalfHeight();
    return RoundCore{pose(-half), pose(half), capsule.getRadius()};
}

// How a sphere lies against a sphere or a capsule, worked out directly: apart, overlapping, or
// too near touching to tell without the exact test.
enum class Overlap { Apart, Inside, Unsure };

Overlap sphereAgainst(const btConvexShape& collider, const btTransform& pose, const btVector3& centre, btScalar radius) {
    // m: nearer the boundary than this goes to the exact test
    constexpr btScalar kClearance = 1.0e-3f;
    const std::optional<RoundCore> core = roundCore(collider, pose);
    if (!core) return Overlap::Unsure;
    const btVector3 axis = core->b - core->a;
    const btScalar length2 = axis.length2();
    const btScalar t = length2 > 0.0f ? btClamped((centre - core->a).dot(axis) / length2, btScalar(0), btScalar(1)) : 0.0f;
    const btVector3 nearest = core->a + axis * t;
    const btScalar reach = radius + core->radius;
    const btScalar apart = nearest.distance(centre);
    if (apart < reach - kClearance) return Overlap::Inside;
    if (apart > reach + kClearance) return Overlap::Apart;
    return Overlap::Unsure;
}

// How near the segments [p0, p1] and [q0, q1] come, in double so that nearly parallel ones
// keep their accuracy.
double segmentsApart(const btVector3& p0, const btVector3& p1, const btVector3& q0, const btVector3& q1) {
    const glm::dvec3 start(p0.x(), p0.y(), p0.z()), other(q0.x(), q0.y(), q0.z());
    const glm::dvec3 d1 = glm::dvec3(p1.x(), p1.y(), p1.z()) - start;
    const glm::dvec3 d2 = glm::dvec3(q1.x(), q1.y(), q1.z()) - other;
    const glm::dvec3 r = start - other;
    const double a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    double s = 0.0, t = 0.0;
    if (a > 0.0 && e > 0.0) {
        const double b = glm::dot(d1, d2), c = glm::dot(d1, r);
        const double denominator = a * e - b * b;
        s = denominator > 0.0 ? std::clamp((b * f - c * e) / denominator, 0.0, 1.0) : 0.0;
        t = (b * s + f) / e;
        if (t < 0.0 || t > 1.0) {
            t = std::clamp(t, 0.0, 1.0);
            s = std::clamp((b * t - c) / a, 0.0, 1.0);
        }
    } else if (a > 0.0) {
        s = std::clamp(-glm::dot(d1, r) / a, 0.0, 1.0);
    } else if (e > 0.0) {
        t = std::clamp(f / e, 0.0, 1.0);
    }
    return glm::length(start + d1 * s - (other + d2 * t));
}

// Whether a sphere of `radius` m (0 for a ray's point) going from `start` to `end` comes within
// touching of a collider at `pose`. The exact sweep reports a touch only there, so a collider
// out of reach of the stretch before the nearest hit so far could not come nearer.
bool reaches(btScalar radius, const btVector3& start, const btVector3& end, const btConvexShape& collider,
             const btTransform& pose) {
    // m: well beyond the exact sweep's touching tolerance (a millimetre) and its numerical noise
    constexpr btScalar kReachSlack = 0.01f;
    const btScalar reach = radius + kReachSlack;
    btVector3 stretchLow = start, stretchHigh = start;
    stretchLow.setMin(end);
    stretchHigh.setMax(end);
    stretchLow -= btVector3(reach, reach, reach);
    stretchHigh += btVector3(reach, reach, reach);
    btVector3 colliderLow, colliderHigh;
    collider.getAabb(pose, colliderLow, colliderHigh);
    if (!TestAabbAgainstAabb2(stretchLow, stretchHigh, colliderLow, colliderHigh)) return false;
    const std::optional<RoundCore> core = roundCore(collider, pose);
    return !core || segmentsApart(start, end, core->a, core->b) <= reach + core->radius;
}

// The cast's start: a small sphere for a ray, the swept sphere itself for a sphere cast.
struct StartProbe {
    StartProbe(const btConvexShape& probeShape, const btTransform& start) : shape(probeShape), where(start) {
        shape.getAabb(where, low, high);
        low -= btVector3(kBoundsSlack, kBoundsSlack, kBoundsSlack);
        high += btVector3(kBoundsSlack, kBoundsSlack, kBoundsSlack);
    }

    // Whether a collider at `pose` contains the start. Bounds apart by more than the slack
    // cannot overlap, and a sphere's overlap with a sphere or a capsule is plain geometry away
    // from touching: both spare most colliders the exact test.
    bool inside(const btConvexShape& collider, const btTransform& pose) const {
        btVector3 colliderLow, colliderHigh;
        collider.getAabb(pose, colliderLow, colliderHigh);
        if (!TestAabbAgainstAabb2(low, high, colliderLow, colliderHigh)) return false;
        if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
            const Overlap overlap =
                sphereAgainst(collider, pose, where.getOrigin(), static_cast<const btSphereShape&>(shape).getRadius());
            if (overlap != Overlap::Unsure) return overlap == Overlap::Inside;
        }
        return penetrates(collider, pose, shape, where);
    }

    // m: bounds nearer than this go to the exact test, well beyond its numerical noise.
    static constexpr float kBoundsSlack = 0.01f;
    const btConvexShape& shape;
    btTransform where;
    btVector3 low, high;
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

// The probe's bounds about its centre, as far as a candidate's bounds are grown for it.
btVector3 reachOf(const StartProbe& probe) { return (probe.high - probe.low) * 0.5f; }

// A ray met by each collider in the index its path crosses, nearest bounds first, until the
// nearest hit lies before the next collider's bounds.
struct RayHit final : btCollisionWorld::RayResultCallback {
    RayHit(LayerMask wanted, const btConvexShape& startProbe, const btVector3& start, const btVector3& end)
        : nearest(wanted), probe(startProbe, btTransform(btQuaternion::getIdentity(), start)), from(start), to(end) {}

    void run(CastIndex& index) {
        const btTransform start(btQuaternion::getIdentity(), from), end(btQuaternion::getIdentity(), to);
        for (const CastIndex::Candidate& candidate : index.along(from, to, reachOf(probe))) {
            if (candidate.entry > nearest.closest) break;
            const CastPart& at = *candidate.part;
            const ObjectTag* tag = tagOf(at.object);
            if (!tag || !nearest.wanted(*tag) || !onLayers(*at.collider, nearest.layers)) continue;
            if (!reaches(0.0f, from, from.lerp(to, nearest.closest), *at.collider->shape, at.pose)) continue;
            part = &at;
            btCollisionWorld::rayTestSingle(start, end, const_cast<btCollisionObject*>(at.object), at.collider->shape.get(),
                                            at.pose, *this);
        }
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btScalar fraction = result.m_hitFraction;
        ColliderRecord& collider = *part->collider;
        if (!nearest.closer(&collider, fraction) || probe.inside(*collider.shape, part->pose)) return m_closestHitFraction;
        const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal : part->pose.getBasis() * result.m_hitNormalLocal;
        nearest.take(collider, fraction, normal, from.lerp(to, fraction));
        m_closestHitFraction = fraction;
        return fraction;
    }

    Nearest nearest;
    StartProbe probe;
    btVector3 from, to;
    const CastPart* part = nullptr;  // the one being tested
};

// A convex probe swept past each candidate collider with Bullet's own narrow phase, the
// candidates coming from the casts' index (a cast) or from Bullet's broadphase in its own
// order (the continuous sweep inside the step, where the index is not kept). A collider the
// probe overlaps where it starts is left out before its narrow phase: the cast would not
// report it, and an overlapping pair is the narrow phase's dearest case.
class Sweep : btBroadphaseRayCallback {
public:
    Sweep(LayerMask layers, const btConvexShape& probeShape, const btTransform& start, const btTransform& end)
        : nearest(layers), probe(probeShape, start), from(start), to(end) {
        const btVector3 path = to.getOrigin() - from.getOrigin();
        const btVector3 direction = path.fuzzyZero() ? btVector3(0, 0, 0) : path.normalized();
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] = direction[axis] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0.0f;
        }
        m_lambda_max = direction.dot(path);
    }
    virtual ~Sweep() = default;

    void run(btBroadphaseInterface& broadphase) {
        btVector3 linear, angular;
        btTransformUtil::calculateVelocity(from, to, 1.0f, linear, angular);
        const btTransform turnOnly(from.getRotation());
        btVector3 low, high;
        probe.shape.calculateTemporalAabb(turnOnly, btVector3(0, 0, 0), angular, 1.0f, low, high);
        broadphase.rayTest(from.getOrigin(), to.getOrigin(), *this, low, high);
    }

    // The same sweep over the colliders in the index its path crosses, nearest bounds first,
    // until the nearest hit lies before the next collider's bounds.
    void run(CastIndex& index) {
        for (const CastIndex::Candidate& candidate : index.along(from.getOrigin(), to.getOrigin(), reachOf(probe))) {
            if (candidate.entry > nearest.closest) break;
            const CastPart& part = *candidate.part;
            const ObjectTag* tag = tagOf(part.object);
            if (tag && wanted(*tag)) sweepPart(*part.object, *part.collider, part.pose);
        }
    }

    Nearest nearest;

protected:
    virtual bool wanted(const ObjectTag& tag) const { return nearest.wanted(tag); }

private:
    // Hands the narrow phase's hit on one collider to the sweep.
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

    void sweepPart(const btCollisionObject& object, ColliderRecord& collider, const btTransform& pose) {
        if (!onLayers(collider, nearest.layers) || !canReach(*collider.shape, pose) || probe.inside(*collider.shape, pose))
            return;
        PartHit hit(nearest, collider);
        btCollisionWorld::objectQuerySingle(&probe.shape, from, to, const_cast<btCollisionObject*>(&object),
                                            collider.shape.get(), pose, hit, 0.0f);
    }

    bool canReach(const btConvexShape& collider, const btTransform& pose) const {
        if (probe.shape.getShapeType() != SPHERE_SHAPE_PROXYTYPE) return true;
        const btScalar radius = static_cast<const btSphereShape&>(probe.shape).getRadius();
        const btVector3 start = from.getOrigin();
        return reaches(radius, start, start.lerp(to.getOrigin(), nearest.closest), collider, pose);
    }

    StartProbe probe;
    btTransform from, to;
};

// What stops a continuous body: anything solid but the body itself.
class ContinuousSweep final : public Sweep {
public:
    ContinuousSweep(const BodyRecord& self, const btConvexShape& probeShape, const btTransform& start, const btTransform& end)
        : Sweep(kAllLayers, probeShape, start, end), me(self) {}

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

void DynamicsWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
    countMembership(*object, stillMemberships, memberships);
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
                             Transform::changeCount(), dynamics.steps};
    castIndex.refresh(now, activeBodies, ownObjects, moving);
    return castIndex;
}

btVector3 Physics::Impl::clampMotion(const BodyRecord& body, const btVector3& from, const btVector3& to) {
    if (body.ccdRadius <= 0.0f || from.distance2(to) <= body.ccdRadius * body.ccdRadius) return to;
    const btSphereShape probe(body.ccdRadius);
    ContinuousSweep sweep(body, probe, btTransform(btQuaternion::getIdentity(), from),
                          btTransform(btQuaternion::getIdentity(), to));
    sweep.run(broadphase);
    return sweep.nearest.best ? from.lerp(to, sweep.nearest.closest) : to;
}

std::optional<RaycastHit> Physics::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                           LayerMask layers) {
    const float length = std::min(maxDistance, kMaxCastDistance);
    if (!(length > 0.0f) || glm::length(direction) < 1e-6f) return std::nullopt;
    CastIndex& index = impl_->castsReady();
    const btVector3 from = toBt(origin);
    const btVector3 to = toBt(origin + glm::normalize(direction) * length);
    const btSphereShape probe(kPointProbeRadius);
    RayHit result(layers, probe, from, to);
    result.run(index);
    return hitFor(result.nearest.best, result.nearest.closest, length, result.nearest.bestPoint, result.nearest.bestNormal);
}

std::optional<RaycastHit> Physics::sphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                              float maxDistance, LayerMask layers) {
    if (!(radius > 0.0f)) return raycast(origin, direction, maxDistance, layers);
    const float length = std::min(maxDistance, kMaxCastDistance);
    if (!(length > 0.0f) || glm::length(direction) < 1e-6f) return std::nullopt;
    CastIndex& index = impl_->castsReady();
    const btSphereShape probe(radius);
    Sweep sweep(layers, probe, btTransform(btQuaternion::getIdentity(), toBt(origin)),
                btTransform(btQuaternion::getIdentity(), toBt(origin + glm::normalize(direction) * length)));
    sweep.run(index);
    const Nearest& n = sweep.nearest;
    return hitFor(n.best, n.closest, length, n.bestPoint, n.bestNormal);
}

}  // namespace engine
