#include "platform/physics/ShapeCore.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// The sweeps work in double: a grazing path gives a quadratic whose roots float would blur.
using Exact = glm::dvec3;

Exact exact(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

constexpr double kMissed = -1.0;

// The first fraction in [0, 1] at which `from + path * t` comes within `reach` of `centre`.
double entryIntoSphere(const Exact& from, const Exact& path, const Exact& centre, double reach) {
    const Exact apart = from - centre;
    const double c = glm::dot(apart, apart) - reach * reach;
    if (c <= 0.0) return 0.0;
    const double b = glm::dot(apart, path);
    if (b >= 0.0) return kMissed;  // going away
    const double discriminant = b * b - glm::dot(path, path) * c;
    if (discriminant < 0.0) return kMissed;
    const double t = c / (-b + std::sqrt(discriminant));  // the nearer root, without cancellation
    return t <= 1.0 ? t : kMissed;
}

// The same for a capsule about the segment [ends0, ends1]: the endless cylinder round it holds
// it, and a path that enters that cylinder beyond one end meets that end's sphere first, if
// anything (the sphere holds the cylinder's cross-section at the end).
double entryIntoCapsule(const Exact& from, const Exact& path, const Exact& end0, const Exact& end1, double reach) {
    const Exact axis = end1 - end0;
    const double axis2 = glm::dot(axis, axis);
    if (axis2 <= 0.0) return entryIntoSphere(from, path, end0, reach);
    const Exact apart = from - end0;
    const Exact apartAcross = apart - axis * (glm::dot(apart, axis) / axis2);
    const Exact pathAcross = path - axis * (glm::dot(path, axis) / axis2);
    const double c = glm::dot(apartAcross, apartAcross) - reach * reach;
    double along = glm::dot(apart, axis) / axis2;  // where the path enters the cylinder, along the axis
    if (c <= 0.0) {
        if (along >= 0.0 && along <= 1.0) return 0.0;
    } else {
        const double a = glm::dot(pathAcross, pathAcross);
        const double b = glm::dot(apartAcross, pathAcross);
        if (a <= 0.0 || b >= 0.0) return kMissed;  // along the axis, or going away from it
        const double discriminant = b * b - a * c;
        if (discriminant < 0.0) return kMissed;
        const double t = c / (-b + std::sqrt(discriminant));
        if (t > 1.0) return kMissed;
        along = glm::dot(apart + path * t, axis) / axis2;
        if (along >= 0.0 && along <= 1.0) return t;
    }
    return entryIntoSphere(from, path, along < 0.0 ? end0 : end1, reach);
}

// The same for a box of half extents `half` at the origin rounded by `reach`: where the path
// enters the box grown by `reach` on every side tells the face it meets, unless it enters
// beside an edge or a corner, where it meets the rounded edge's capsule (of the three edges
// there, the nearest) or nothing.
double entryIntoBox(const Exact& from, const Exact& path, const Exact& half, double reach) {
    double enter = 0.0, leave = 1.0;
    for (int axis = 0; axis < 3; ++axis) {
        const double low = -half[axis] - reach, high = half[axis] + reach;
        if (path[axis] == 0.0) {
            if (from[axis] < low || from[axis] > high) return kMissed;
            continue;
        }
        double near = (low - from[axis]) / path[axis], far = (high - from[axis]) / path[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return kMissed;
    }
    const Exact at = from + path * enter;
    Exact corner(0.0);
    int beside = 0, inside = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (at[axis] < -half[axis] || at[axis] > half[axis]) {
            corner[axis] = at[axis] < 0.0 ? -half[axis] : half[axis];
            ++beside;
        } else {
            inside = axis;
        }
    }
    if (beside <= 1) return enter;
    const auto edgeAlong = [&](int axis) {
        Exact end0 = corner, end1 = corner;
        end0[axis] = -half[axis];
        end1[axis] = half[axis];
        return entryIntoCapsule(from, path, end0, end1, reach);
    };
    if (beside == 2) return edgeAlong(inside);
    double best = kMissed;
    for (int axis = 0; axis < 3; ++axis)
        if (const double t = edgeAlong(axis); t >= 0.0 && (best < 0.0 || t < best)) best = t;
    return best;
}

// The core's point nearest `point`; a box's core takes and gives points in the box's frame.
btVector3 nearestInCore(const ShapeCore& core, const btVector3& point) {
    switch (core.kind) {
        case ShapeCore::Kind::Point:
            return core.from;
        case ShapeCore::Kind::Segment: {
            const btVector3 axis = core.to - core.from;
            const btScalar length2 = axis.length2();
            const btScalar t =
                length2 > 0 ? btClamped((point - core.from).dot(axis) / length2, btScalar(0), btScalar(1)) : 0;
            return core.from + axis * t;
        }
        case ShapeCore::Kind::Box: {
            btVector3 nearest;
            for (int i = 0; i < 3; ++i) nearest[i] = btClamped(point[i], -core.half[i], core.half[i]);
            return nearest;
        }
        case ShapeCore::Kind::Other:
            break;
    }
    return point;
}

// m: a point this near a face's plane lies on it.
constexpr btScalar kOnPlane = 1e-4f;

btScalar above(const btVector4& plane, const btVector3& point) { return plane.dot(point) + plane.getW(); }

// Whether `point` lies inside every face's plane but `skipped`.
bool withinFaces(const FacedHullShape& hull, const btVector3& point, std::size_t skipped) {
    for (std::size_t i = 0; i < hull.planes().size(); ++i)
        if (i != skipped && above(hull.planes()[i], point) > kOnPlane) return false;
    return true;
}

// The hull's point nearest `point` (the point itself inside): on a face whose plane the point
// lies beyond, if its foot there lies within the hull, or else on an edge.
btVector3 nearestInHull(const FacedHullShape& hull, const btVector3& point) {
    btScalar best = std::numeric_limits<btScalar>::max();
    btVector3 nearest = point;
    bool inside = true;
    for (std::size_t i = 0; i < hull.planes().size(); ++i) {
        const btVector4& plane = hull.planes()[i];
        const btScalar height = above(plane, point);
        if (height <= 0) continue;
        inside = false;
        const btVector3 foot = point - plane * height;
        if (height < best && withinFaces(hull, foot, i)) {
            best = height;
            nearest = foot;
        }
    }
    if (inside) return point;
    for (std::size_t i = 0; i + 1 < hull.edges().size(); i += 2) {
        ShapeCore edge;
        edge.kind = ShapeCore::Kind::Segment;
        edge.from = hull.edges()[i];
        edge.to = hull.edges()[i + 1];
        const btVector3 onEdge = nearestInCore(edge, point);
        if (const btScalar apart = onEdge.distance(point); apart < best) {
            best = apart;
            nearest = onEdge;
        }
    }
    return nearest;
}

// The first touch of the hull rounded by `reach`: where the path enters the faces' planes
// pushed out by `reach`, if the place it meets there lies over its face; or else on the
// rounded edges, the first of whose capsules it enters.
double entryIntoHull(const FacedHullShape& hull, const btVector3& from, const btVector3& path, btScalar reach) {
    constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    double enter = 0.0, leave = 1.0;
    std::size_t entered = kNone;
    for (std::size_t i = 0; i < hull.planes().size(); ++i) {
        const double start = above(hull.planes()[i], from) - reach;
        const double towards = hull.planes()[i].dot(path);
        if (towards == 0.0) {
            if (start > 0.0) return kMissed;
            continue;
        }
        const double t = -start / towards;
        if (towards < 0.0 && t > enter) {
            enter = t;
            entered = i;
        } else if (towards > 0.0) {
            leave = std::min(leave, t);
        }
        if (enter > leave) return kMissed;
    }
    if (entered != kNone) {
        const btVector3 centre = from + path * static_cast<btScalar>(enter);
        if (withinFaces(hull, centre - hull.planes()[entered] * reach, entered)) return enter;
    }
    double best = kMissed;
    for (std::size_t i = 0; i + 1 < hull.edges().size(); i += 2) {
        const double t = entryIntoCapsule(exact(from), exact(path), exact(hull.edges()[i]), exact(hull.edges()[i + 1]), reach);
        if (t >= 0.0 && (best < 0.0 || t < best)) best = t;
    }
    return best;
}

// The touch at `fraction` along the path, on a shape whose nearest point to the sphere's
// centre there is `nearest`.
void touchAt(btScalar fraction, const btVector3& centre, const btVector3& nearest, btScalar margin, CoreTouch& touch) {
    touch.fraction = fraction;
    const btVector3 away = centre - nearest;
    touch.normal = away.fuzzyZero() ? btVector3(0, 0, 0) : away.normalized();
    touch.point = nearest + touch.normal * margin;
}

}  // namespace

ShapeCore coreOf(const btConvexShape& shape, const btTransform& pose) {
    ShapeCore core;
    core.margin = shape.getMarginNonVirtual();
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            core.kind = ShapeCore::Kind::Point;
            core.from = core.to = pose.getOrigin();
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            btVector3 half(0, 0, 0);
            half[capsule.getUpAxis()] = capsule.getHalfHeight();
            core.kind = ShapeCore::Kind::Segment;
            core.from = pose(-half);
            core.to = pose(half);
            break;
        }
        case BOX_SHAPE_PROXYTYPE:
            core.kind = ShapeCore::Kind::Box;
            core.pose = pose;
            core.half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithoutMargin();
            break;
        default:
            break;
    }
    return core;
}

btScalar distanceTo(const ShapeCore& core, const btVector3& point) { return point.distance(nearestInCore(core, point)); }

btScalar distanceFromWorld(const ShapeCore& core, const btVector3& point) {
    return distanceTo(core, core.kind == ShapeCore::Kind::Box ? core.pose.invXform(point) : point);
}

bool firstTouch(const ShapeCore& core, const btVector3& from, const btVector3& path, btScalar radius,
                CoreTouch& touch) {
    const double reach = static_cast<double>(radius) + static_cast<double>(core.margin);
    double t = kMissed;
    switch (core.kind) {
        case ShapeCore::Kind::Point:
            t = entryIntoSphere(exact(from), exact(path), exact(core.from), reach);
            break;
        case ShapeCore::Kind::Segment:
            t = entryIntoCapsule(exact(from), exact(path), exact(core.from), exact(core.to), reach);
            break;
        case ShapeCore::Kind::Box:
            t = entryIntoBox(exact(core.pose.invXform(from)), exact(core.pose.getBasis().transpose() * path),
                             exact(core.half), reach);
            break;
        case ShapeCore::Kind::Other:
            break;
    }
    if (t < 0.0) return false;
    const auto fraction = static_cast<btScalar>(t);
    const btVector3 centre = from + path * fraction;
    const bool box = core.kind == ShapeCore::Kind::Box;
    touchAt(fraction, centre, box ? core.pose(nearestInCore(core, core.pose.invXform(centre))) : nearestInCore(core, centre),
            core.margin, touch);
    return true;
}

// The faces' planes are those through three of the points that have every point behind them
// (each kept once), and two points on two faces' planes at once are the ends of an edge, or of a
// piece of one, or of a line inside a face: its capsule lies in the rounded hull all the same.
void FacedHullShape::layFaces() {
    constexpr btScalar kSameNormal = 1e-6f;  // 1 - cosine below which two faces' normals are one
    // Points past which the search through every three of them would take too long (it goes
    // as the fourth power): a hull of more is left to Bullet.
    constexpr int kMostPoints = 32;
    planes_.clear();
    edges_.clear();
    if (getNumPoints() > kMostPoints) return;
    std::vector<btVector3> points;
    for (int i = 0; i < getNumPoints(); ++i) points.push_back(getScaledPoint(i));
    const auto behindAll = [&](const btVector4& plane) {
        return std::all_of(points.begin(), points.end(), [&](const btVector3& p) { return above(plane, p) <= kOnPlane; });
    };
    const auto known = [&](const btVector4& plane) {
        return std::any_of(planes_.begin(), planes_.end(), [&](const btVector4& other) {
            return other.dot(plane) > 1 - kSameNormal && btFabs(other.getW() - plane.getW()) < kOnPlane;
        });
    };
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j)
            for (std::size_t k = j + 1; k < points.size(); ++k) {
                const btVector3 normal = (points[j] - points[i]).cross(points[k] - points[i]);
                if (normal.length2() < kOnPlane * kOnPlane) continue;  // the three lie on one line
                for (const btVector3& way : {normal.normalized(), -normal.normalized()}) {
                    const btVector4 plane(way.x(), way.y(), way.z(), -way.dot(points[i]));
                    if (behindAll(plane) && !known(plane)) planes_.push_back(plane);
                }
            }
    // Points all on one plane give that plane both ways and no side: no enclosure.
    if (planes_.size() < 4) {
        planes_.clear();
        return;
    }
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            const auto onBoth = [&](const btVector4& plane) {
                return btFabs(above(plane, points[i])) < kOnPlane && btFabs(above(plane, points[j])) < kOnPlane;
            };
            if (std::count_if(planes_.begin(), planes_.end(), onBoth) < 2) continue;
            edges_.push_back(points[i]);
            edges_.push_back(points[j]);
        }
}

// The hull's queries run in its own frame.
btScalar distanceTo(const FacedHullShape& hull, const btTransform& pose, const btVector3& point) {
    const btVector3 local = pose.invXform(point);
    return local.distance(nearestInHull(hull, local));
}

bool firstTouch(const FacedHullShape& hull, const btTransform& pose, const btVector3& from, const btVector3& path,
                btScalar radius, CoreTouch& touch) {
    const btVector3 localFrom = pose.invXform(from);
    const btVector3 localPath = pose.getBasis().transpose() * path;
    const double t = entryIntoHull(hull, localFrom, localPath, radius + hull.getMarginNonVirtual());
    if (t < 0.0) return false;
    const auto fraction = static_cast<btScalar>(t);
    const btVector3 centre = from + path * fraction;
    touchAt(fraction, centre, pose(nearestInHull(hull, localFrom + localPath * fraction)), hull.getMarginNonVirtual(),
            touch);
    return true;
}

const FacedHullShape* facedHull(const btConvexShape& shape) {
    if (shape.getShapeType() != CONVEX_HULL_SHAPE_PROXYTYPE) return nullptr;
    const auto& hull = static_cast<const FacedHullShape&>(shape);
    return hull.solid() ? &hull : nullptr;
}

}  // namespace engine
