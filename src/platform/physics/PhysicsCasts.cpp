// Ray and sphere casts, and the sweep that keeps a continuous body from passing through what
// it meets in one step.
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>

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
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector detector(&a, &b, &simplex, &depth);
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = whereA;
    input.m_transformB = whereB;
    btPointCollector closest;
    detector.getClosestPoints(input, closest, nullptr);
    return !closest.m_hasResult || closest.m_distance < 0.0f;
}

btTransform worldPose(const ColliderRecord& collider) {
    if (collider.placement == Placement::CompoundChild)
        return collider.owner->body->getWorldTransform() * collider.owner->compound->getChildTransform(collider.childIndex);
    return collider.object->getWorldTransform();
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

// Keeps the nearest hit on the wanted layers whose collider does not contain the start.
template <class Base>
struct NearestHit : Base {
    NearestHit(LayerMask wanted, const btConvexShape& startProbe, const btTransform& start)
        : layers(wanted), probe(startProbe), from(start) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ObjectTag* tag = tagOf(proxy);
        if (!tag || tag->placeholder) return false;
        return !tag->collider || onLayers(*tag->collider, layers);
    }

    // Bullet passes the outer object and, for a compound, the child's index.
    btScalar consider(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* part, btScalar fraction,
                      const btVector3& normal, const btVector3& point) {
        ColliderRecord* collider = colliderAt(object, part ? part->m_triangleIndex : -1);
        if (!collider || !onLayers(*collider, layers) || fraction >= this->m_closestHitFraction)
            return this->m_closestHitFraction;
        if (penetrates(*collider->shape, worldPose(*collider), probe, from)) return this->m_closestHitFraction;
        this->m_closestHitFraction = fraction;
        best = collider;
        bestNormal = normal;
        bestPoint = point;
        return fraction;
    }

    LayerMask layers;
    const btConvexShape& probe;
    btTransform from;
    ColliderRecord* best = nullptr;
    btVector3 bestNormal{0, 0, 0};
    btVector3 bestPoint{0, 0, 0};
};

struct RayHit final : NearestHit<btCollisionWorld::RayResultCallback> {
    RayHit(LayerMask wanted, const btConvexShape& startProbe, const btTransform& start, const btVector3& end)
        : NearestHit(wanted, startProbe, start), to(end) {}
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        const btVector3 point = from.getOrigin().lerp(to, result.m_hitFraction);
        return consider(result.m_collisionObject, result.m_localShapeInfo, result.m_hitFraction, normal, point);
    }
    btVector3 to;
};

struct SweepHit : NearestHit<btCollisionWorld::ConvexResultCallback> {
    using NearestHit::NearestHit;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return consider(result.m_hitCollisionObject, result.m_localShapeInfo, result.m_hitFraction, normal,
                        result.m_hitPointLocal);
    }
};

// What stops a continuous body: anything solid but the body itself.
struct ContinuousSweep final : SweepHit {
    ContinuousSweep(const BodyRecord& self, const btConvexShape& startProbe, const btTransform& start)
        : SweepHit(kAllLayers, startProbe, start), me(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ObjectTag* tag = tagOf(proxy);
        return tag && !tag->placeholder && tag->body != &me && !isTrigger(*tag);
    }
    const BodyRecord& me;
};

}  // namespace

btVector3 Physics::Impl::clampMotion(const BodyRecord& body, const btVector3& from, const btVector3& to) {
    if (body.ccdRadius <= 0.0f || from.distance2(to) <= body.ccdRadius * body.ccdRadius) return to;
    const btSphereShape probe(body.ccdRadius);
    const btTransform start(btQuaternion::getIdentity(), from);
    ContinuousSweep sweep(body, probe, start);
    dynamics.convexSweepTest(&probe, start, btTransform(btQuaternion::getIdentity(), to), sweep);
    return sweep.best ? from.lerp(to, sweep.m_closestHitFraction) : to;
}

std::optional<RaycastHit> Physics::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                           LayerMask layers) {
    const float length = std::min(maxDistance, kMaxCastDistance);
    if (!(length > 0.0f) || glm::length(direction) < 1e-6f) return std::nullopt;
    impl_->sync();
    const btVector3 from = toBt(origin);
    const btVector3 to = toBt(origin + glm::normalize(direction) * length);
    const btSphereShape probe(kPointProbeRadius);
    RayHit result(layers, probe, btTransform(btQuaternion::getIdentity(), from), to);
    impl_->dynamics.rayTest(from, to, result);
    return hitFor(result.best, result.m_closestHitFraction, length, result.bestPoint, result.bestNormal);
}

std::optional<RaycastHit> Physics::sphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                              float maxDistance, LayerMask layers) {
    if (!(radius > 0.0f)) return raycast(origin, direction, maxDistance, layers);
    const float length = std::min(maxDistance, kMaxCastDistance);
    if (!(length > 0.0f) || glm::length(direction) < 1e-6f) return std::nullopt;
    impl_->sync();
    const btTransform from(btQuaternion::getIdentity(), toBt(origin));
    const btTransform to(btQuaternion::getIdentity(), toBt(origin + glm::normalize(direction) * length));
    const btSphereShape probe(radius);
    SweepHit result(layers, probe, from);
    impl_->dynamics.convexSweepTest(&probe, from, to, result);
    return hitFor(result.best, result.m_closestHitFraction, length, result.bestPoint, result.bestNormal);
}


}  // namespace engine
