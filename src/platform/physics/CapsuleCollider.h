#pragma once
// A capsule around the collider's centre: a cylinder with hemispherical ends, lying along
// one local axis (y by default). The height runs end to end, caps included.

#include "platform/physics/Collider.h"

namespace engine {

enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

class CapsuleCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float metres);
    float height() const { return height_; }
    void setHeight(float metres);
    CapsuleAxis axis() const { return axis_; }
    void setAxis(CapsuleAxis axis);
    ColliderShape shape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    CapsuleAxis axis_ = CapsuleAxis::Y;
};

}  // namespace engine
