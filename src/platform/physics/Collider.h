#pragma once
// A collision shape on an object. It belongs to the nearest enabled Rigidbody on its object or
// above it and moves with that body; without one it is static (placing its object through the
// transform still moves it). A trigger collider pushes nothing: it only reports overlaps.
// Enabling the collider (or activating its object) adds it to the world's physics; disabling
// or destroying removes it.
//
// The object's scale is taken when the collider enters the physics world and whenever its
// shape changes. The body a collider belongs to is settled when either of them is enabled;
// re-parenting an object under another body takes effect when its collider is next enabled.

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Maths.h"

namespace engine {

class Physics;
class Rigidbody;
struct ColliderRecord;

enum class ShapeKind { Sphere, Capsule, Box, ConvexHull };

// A collider's shape in its object's local units, before the object's scale.
struct ColliderShape {
    ShapeKind kind = ShapeKind::Sphere;
    float radius = 0.5f;   // sphere and capsule, m
    float height = 2.0f;   // capsule, end to end, m
    int axis = 1;          // capsule: 0 x, 1 y, 2 z
    Vec3 size{1.0f};       // box, full extents, m
    const std::vector<Vec3>* points = nullptr;  // convex hull, local points
};

class Collider : public Component {
public:
    ~Collider() override;

    // Offset of the shape from its object's origin, local units.
    const Vec3& center() const { return center_; }
    void setCenter(const Vec3& center);
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);

    // The nearest enabled body on this object or above it, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    virtual ColliderShape shape() const = 0;

protected:
    void onEnable() final;
    void onDisable() final;
    // The shape's numbers changed: the physics world rebuilds it before its next use.
    void shapeChanged();

private:
    friend class Physics;

    Vec3 center_{0.0f};
    bool trigger_ = false;
    Physics* physics_ = nullptr;  // the world's physics while this collider has a record there
    ColliderRecord* record_ = nullptr;
};

}  // namespace engine
