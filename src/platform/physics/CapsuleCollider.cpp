/*
 * Keeps a capsule's radius, height and axis, tells physics of each real change and packs them into
 * a ColliderShape on request.
 */
#include "platform/physics/CapsuleCollider.h"

namespace engine {

void CapsuleCollider::setRadius(float metres) {
    if (radius_ == metres) return;
    radius_ = metres;
    shapeChanged();
}

void CapsuleCollider::setHeight(float metres) {
    if (height_ == metres) return;
    height_ = metres;
    shapeChanged();
}

void CapsuleCollider::setAxis(CapsuleAxis axis) {
    if (axis_ == axis) return;
    axis_ = axis;
    shapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape shape;
    shape.kind = ShapeKind::Capsule;
    shape.radius = radius_;
    shape.height = height_;
    // The enum's values are the indices that ColliderShape expects, so Y becomes 1.
    shape.axis = static_cast<int>(axis_);
    return shape;
}

}  // namespace engine
