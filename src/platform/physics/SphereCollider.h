#pragma once
// A sphere around the collider's centre.

#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float metres);
    ColliderShape shape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
