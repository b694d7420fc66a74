#pragma once
// What Bullet rounds by a shape's margin to make a sphere (a point), a capsule (a segment) or a
// box (a smaller box), and the plain geometry the casts and the trigger tests do on it instead
// of Bullet's iterative searches. Only the physics sources include this.

#include <btBulletCollisionCommon.h>

#include <vector>

namespace engine {

struct ShapeCore {
    enum class Kind { Point, Segment, Box, Other };
    Kind kind = Kind::Other;
    btVector3 from{0, 0, 0}, to{0, 0, 0};           // the point, or the segment's ends, in the world
    btTransform pose = btTransform::getIdentity();  // a box's
    btVector3 half{0, 0, 0};                        // a box's half extents
    btScalar margin = 0;                            // m: how far the surface lies from the core
};

// The core of `shape` at `pose`; Kind::Other for a shape of another kind (a convex hull).
ShapeCore coreOf(const btConvexShape& shape, const btTransform& pose);

// How far `point` lies from the core (0 inside a box's). A box's core takes the point in the
// box's own frame; distanceFromWorld takes it in the world for any core.
btScalar distanceTo(const ShapeCore& core, const btVector3& point);
btScalar distanceFromWorld(const ShapeCore& core, const btVector3& point);

// Where a sphere of `radius` m (0 for a ray's point) whose centre goes from `from` along
// `path` first touches the shape: the fraction of the path, the shape's outward normal there
// and the touching point on its surface. Nothing if it does not touch within the path. A
// sphere that touches or overlaps the shape where it starts touches it at fraction 0.
struct CoreTouch {
    btScalar fraction = 0;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
};
bool firstTouch(const ShapeCore& core, const btVector3& from, const btVector3& path, btScalar radius,
                CoreTouch& touch);

// A convex hull shape that knows its faces' planes and its edges (in its own frame), laid once
// its points are in, so that the casts can meet it by plane geometry.
class FacedHullShape final : public btConvexHullShape {
public:
    void layFaces();  // after the last addPoint: it allocates
    // Whether the faces enclose the points: not for a hull of fewer than four points off one
    // plane, nor for one of many points, which the casts leave to Bullet.
    bool solid() const { return planes_.size() >= 4; }

    // A plane holds its outward normal and its offset: inside, normal.dot(p) + w <= 0. An edge
    // is two ends.
    const std::vector<btVector4>& planes() const { return planes_; }
    const std::vector<btVector3>& edges() const { return edges_; }

private:
    std::vector<btVector4> planes_;
    std::vector<btVector3> edges_;
};

// The shape as a hull the casts and trigger tests can meet by its faces, or nothing (another
// kind of shape, or a hull left to Bullet).
const FacedHullShape* facedHull(const btConvexShape& shape);

// How far `point` lies from the hull's points at `pose` (0 inside), and the first touch of a
// swept sphere as above, its margin counted.
btScalar distanceTo(const FacedHullShape& hull, const btTransform& pose, const btVector3& point);
bool firstTouch(const FacedHullShape& hull, const btTransform& pose, const btVector3& from, const btVector3& path,
                btScalar radius, CoreTouch& touch);

}  // namespace engine
