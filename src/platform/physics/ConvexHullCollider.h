#pragma once
// The convex hull of a set of local points (a hull model's vertices), offset by the centre.

#include <vector>

#include "platform/physics/Collider.h"

namespace engine {

class ConvexHullCollider final : public Collider {
public:
    const std::vector<Vec3>& points() const { return points_; }
    // Fewer than four points that do not span a volume still make a (flat) hull.
    void setPoints(std::vector<Vec3> localPoints);
    ColliderShape shape() const override;

private:
    std::vector<Vec3> points_;
};

}  // namespace engine
