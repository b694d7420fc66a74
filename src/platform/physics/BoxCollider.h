#pragma once
// A box around the collider's centre, aligned with its object's axes.

#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    // Full extents along the local x, y and z axes, m.
    const Vec3& size() const { return size_; }
    void setSize(const Vec3& metres);
    ColliderShape shape() const override;

private:
    Vec3 size_{1.0f};
};

}  // namespace engine
