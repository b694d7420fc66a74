/*
 * Keeps a box's full extents, tells physics when they really change and describes the box on
 * request.
 */
#include "platform/physics/BoxCollider.h"

namespace engine {

void BoxCollider::setSize(const Vec3& metres) {
    if (size_ == metres) return;
    size_ = metres;
    shapeChanged();
}

ColliderShape BoxCollider::shape() const {
    ColliderShape shape;
    shape.kind = ShapeKind::Box;
    shape.size = size_;
    return shape;
}

}  // namespace engine
