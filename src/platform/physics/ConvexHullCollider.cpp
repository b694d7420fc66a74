/*
 * Owns the hull's points and reports every new set to physics.
 */
#include "platform/physics/ConvexHullCollider.h"

#include <utility>

namespace engine {

void ConvexHullCollider::setPoints(std::vector<Vec3> localPoints) {
    points_ = std::move(localPoints);
    shapeChanged();
}

ColliderShape ConvexHullCollider::shape() const {
    ColliderShape shape;
    shape.kind = ShapeKind::ConvexHull;
    // Lent, not copied: valid while this collider lives and its points are not replaced.
    shape.points = &points_;
    return shape;
}

}  // namespace engine
