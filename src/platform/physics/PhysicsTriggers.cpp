// Pairs with a trigger: a yes/no touch test on each pair of parts whose bounds meet, in place
// of Bullet's contact points.
#include "platform/physics/PhysicsImpl.h"

namespace engine {
namespace {

// Calls `visit(collider, pose)` for each collider an object stands for: itself, or each part
// of a body's compound.
template <class F>
void forEachPart(const btCollisionObject& object, F&& visit) {
    const ObjectTag* tag = tagOf(&object);
    if (!tag || tag->placeholder) return;
    if (tag->collider) {
        visit(*tag->collider, object.getWorldTransform());
        return;
    }
    const btCollisionShape* shape = object.getCollisionShape();
    if (!shape->isCompound()) return;
    const auto& compound = *static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
        if (auto* collider = static_cast<ColliderRecord*>(compound.getChildShape(i)->getUserPointer()))
            visit(*collider, object.getWorldTransform() * compound.getChildTransform(i));
}

}  // namespace

Dispatcher::Dispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {
    setNearCallback(&Dispatcher::nearCallback);
}

void Dispatcher::nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* first = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* second = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const ObjectTag* a = tagOf(first);
    const ObjectTag* b = tagOf(second);
    if (!a || !b || (!isTrigger(*a) && !isTrigger(*b))) {
        defaultNearCallback(pair, dispatcher, info);
        return;
    }
    if (dispatcher.needsCollision(first, second)) static_cast<Dispatcher&>(dispatcher).touchTrigger(*first, *second);
}

void Dispatcher::touchTrigger(const btCollisionObject& first, const btCollisionObject& second) {
    const btVector3 slack(kContactSlop, kContactSlop, kContactSlop);
    forEachPart(first, [&](ColliderRecord& a, const btTransform& poseA) {
        btVector3 lowA, highA;
        a.shape->getAabb(poseA, lowA, highA);
        lowA -= slack;
        highA += slack;
        forEachPart(second, [&](ColliderRecord& b, const btTransform& poseB) {
            btVector3 lowB, highB;
            b.shape->getAabb(poseB, lowB, highB);
            if (TestAabbAgainstAabb2(lowA, highA, lowB, highB) && within(*a.shape, poseA, *b.shape, poseB, kContactSlop))
                triggerTouches.push_back({&a, &b});
        });
    });
}

}  // namespace engine
