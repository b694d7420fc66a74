// Pairs with a trigger: a yes/no touch test on each pair of parts whose bounds meet, in place
// of Bullet's contact points.
#include "platform/physics/PhysicsImpl.h"
#include "platform/physics/ShapeCore.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// m: a pair this near the touching distance goes to Bullet's exact test, well beyond the
// numerical noise of either answer.
constexpr btScalar kClearance = 1.0e-3f;
// Most steps of the search for the place along a segment nearest another shape: each keeps
// 0.618 of the span, so the span ends below 1e-5 of the segment, far inside the clearance.
constexpr int kSearchSteps = 24;
constexpr btScalar kGoldenCut = 0.381966f;  // (3 - sqrt 5) / 2
// m: how far a convex hull's points may lie beyond its faces' planes (the slack the faces are
// laid with).
constexpr btScalar kBeyondFace = 1.0e-4f;

using Core = ShapeCore;

enum class Verdict { Touching, Apart, Unsure };

// The answer bounds on the distance between two cores give against the distance that touches.
Verdict verdict(btScalar low, btScalar high, btScalar reach) {
    if (high < reach - kClearance) return Verdict::Touching;
    if (low > reach + kClearance) return Verdict::Apart;
    return Verdict::Unsure;
}

// The least distance between the box of a segment's ends and a box at the origin: no place
// along the segment comes nearer.
btScalar boundsGap(const btVector3& from, const btVector3& to, const btVector3& half) {
    btVector3 gap(0, 0, 0);
    for (int i = 0; i < 3; ++i)
        gap[i] = btMax(btMax(btMin(from[i], to[i]) - half[i], -half[i] - btMax(from[i], to[i])), btScalar(0));
    return gap.length();
}

// The least distance between two segments, in double: the nearest place on the first for each
// place on the second runs along a line through the plane of their two directions, clamped to
// the ends; near-parallel segments, whose distance barely changes along them, take either end.
double segmentGap(const Core& first, const Core& second) {
    using Exact = glm::dvec3;
    const Exact from1(first.from.x(), first.from.y(), first.from.z());
    const Exact from2(second.from.x(), second.from.y(), second.from.z());
    const Exact axis1 = Exact(first.to.x(), first.to.y(), first.to.z()) - from1;
    const Exact axis2 = Exact(second.to.x(), second.to.y(), second.to.z()) - from2;
    const Exact apart = from1 - from2;
    const double length1 = glm::dot(axis1, axis1), length2 = glm::dot(axis2, axis2);
    const double along2 = glm::dot(axis2, apart);
    const auto clamped = [](double t) { return std::clamp(t, 0.0, 1.0); };
    double s = 0.0, t = 0.0;
    if (length1 <= 0.0) {
        t = length2 > 0.0 ? clamped(along2 / length2) : 0.0;
    } else {
        const double along1 = glm::dot(axis1, apart);
        if (length2 <= 0.0) {
            s = clamped(-along1 / length1);
        } else {
            const double cross = glm::dot(axis1, axis2);
            const double skew = length1 * length2 - cross * cross;
            s = skew > 0.0 ? clamped((cross * along2 - along1 * length2) / skew) : 0.0;
            t = (cross * s + along2) / length2;
            if (t < 0.0) {
                t = 0.0;
                s = clamped(-along1 / length1);
            } else if (t > 1.0) {
                t = 1.0;
                s = clamped((cross - along1) / length1);
            }
        }
    }
    return glm::length(apart + axis1 * s - axis2 * t);
}

// Whether a point or segment and another core lie within `reach`, told as far as plain
// geometry can tell. Two segments have their distance in closed form. Otherwise a segment
// starts from what its ends give; then, since the distance from a place running along the
// segment to a convex core is convex in the place, a golden-section search closes in on its
// least value, and since that distance changes no faster than the segment's length per unit
// of the place, the span still open bounds what the search missed.
Verdict nearerThan(Core line, const Core& other, btScalar reach) {
    if (other.kind == Core::Kind::Box) {
        line.from = other.pose.invXform(line.from);
        line.to = other.pose.invXform(line.to);
    }
    if (line.kind == Core::Kind::Segment && other.kind == Core::Kind::Segment) {
        const auto gap = static_cast<btScalar>(segmentGap(line, other));
        return verdict(gap, gap, reach);
    }
    if (line.kind == Core::Kind::Point) {
        const btScalar d = distanceTo(other, line.from);
        return verdict(d, d, reach);
    }
    const btVector3 axis = line.to - line.from;
    const btScalar length = axis.length();
    const auto at = [&](btScalar t) { return distanceTo(other, line.from + axis * t); };
    btScalar best = btMin(at(0), at(1));
    const btScalar floor = other.kind == Core::Kind::Box ? boundsGap(line.from, line.to, other.half) : 0;
    if (const Verdict v = verdict(floor, best, reach); v != Verdict::Unsure) return v;
    btScalar low = 0, high = 1;
    btScalar left = kGoldenCut, right = 1 - kGoldenCut;
    btScalar atLeft = at(left), atRight = at(right);
    for (int step = 0; step < kSearchSteps; ++step) {
        if (atLeft < atRight) {
            high = right;
            right = left;
            atRight = atLeft;
            left = low + kGoldenCut * (high - low);
            atLeft = at(left);
        } else {
            low = left;
            left = right;
            atLeft = atRight;
            right = high - kGoldenCut * (high - low);
            atRight = at(right);
        }
        best = btMin(best, btMin(atLeft, atRight));
        if (const Verdict v = verdict(best - length * (high - low), best, reach); v != Verdict::Unsure) return v;
    }
    return Verdict::Unsure;
}

// Whether a point or segment and a convex hull with faces at `pose` lie within `reach` of the
// hull's points, as far as their ends tell: apart when both lie beyond one face's plane by
// more (the hull lies behind every one, and so does all of the segment's nearness to it),
// touching when one of them lies near enough.
Verdict nearerThan(const Core& line, const FacedHullShape& hull, const btTransform& pose, btScalar reach) {
    const btVector3 from = pose.invXform(line.from);
    const btVector3 to = pose.invXform(line.to);
    const auto above = [](const btVector4& plane, const btVector3& point) { return plane.dot(point) + plane.getW(); };
    for (const btVector4& plane : hull.planes())
        if (btMin(above(plane, from), above(plane, to)) > reach + kClearance + kBeyondFace) return Verdict::Apart;
    const auto near = [&](const btVector3& end) { return distanceTo(hull, pose, end) < reach - kClearance; };
    return near(line.from) || (line.kind == Core::Kind::Segment && near(line.to)) ? Verdict::Touching : Verdict::Unsure;
}

// What the cores of two shapes tell of whether they lie within `reach`.
Verdict nearerThan(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    Core first = coreOf(a, poseA);
    Core second = coreOf(b, poseB);
    const btScalar reach = first.margin + second.margin + kContactSlop;
    // A hull goes second.
    const bool hullFirst = first.kind == Core::Kind::Other;
    const FacedHullShape* hull = facedHull(hullFirst ? a : b);
    const btTransform& hullPose = hullFirst ? poseA : poseB;
    // The simpler core runs the search: a point needs none.
    if (second.kind < first.kind) std::swap(first, second);
    if (first.kind == Core::Kind::Box || first.kind == Core::Kind::Other) return Verdict::Unsure;
    if (second.kind != Core::Kind::Other) return nearerThan(first, second, reach);
    return hull ? nearerThan(first, *hull, hullPose, reach) : Verdict::Unsure;
}

// Whether two shapes lie nearer than the contact slop, told from their cores where that is
// plain geometry; Bullet's closest-point search where the shapes are of other kinds or the
// distance is too near the slop to tell.
bool touches(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    if (const Verdict v = nearerThan(a, poseA, b, poseB); v != Verdict::Unsure) return v == Verdict::Touching;
    return within(a, poseA, b, poseB, kContactSlop);
}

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
    // The bounds the broadphase holds enclose every part's bounds by Bullet's contact margin,
    // more than the touch test's slack: when they are apart, so are all the parts.
    const btBroadphaseProxy& p0 = *pair.m_pProxy0;
    const btBroadphaseProxy& p1 = *pair.m_pProxy1;
    if (!TestAabbAgainstAabb2(p0.m_aabbMin, p0.m_aabbMax, p1.m_aabbMin, p1.m_aabbMax)) return;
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
            if (TestAabbAgainstAabb2(lowA, highA, lowB, highB) && touches(*a.shape, poseA, *b.shape, poseB))
                triggerTouches.push_back({&a, &b});
        });
    });
}

}  // namespace engine
