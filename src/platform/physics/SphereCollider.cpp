/*
 * Keeps a sphere's radius and describes it as a ColliderShape, announcing a change only when the
 * radius really differs.
 */
#include "platform/physics/SphereCollider.h"

namespace engine {

void SphereCollider::setRadius(float metres) {
    if (radius_ == metres) return;
    radius_ = metres;
    shapeChanged();
}

ColliderShape SphereCollider::shape() const {
    ColliderShape shape;
    shape.kind = ShapeKind::Sphere;
    shape.radius = radius_;
    return shape;
}

}  // namespace engine
