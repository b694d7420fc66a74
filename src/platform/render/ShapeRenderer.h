#pragma once
// How an object looks from above: a flat, filled shape on its object's x/z plane (x right,
// z forward), centred on the object and turned and scaled with it. A ship is a capsule along z,
// a bullet a small circle, an island a polygon, a power-up a box, a wave a circle.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Maths.h"

namespace engine {

enum class Shape { Circle, Box, Capsule, Polygon };

class ShapeRenderer final : public Component {
public:
    static constexpr int kCircleSegments = 32;

    Shape shape = Shape::Circle;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // Metres along x and z: a circle's diameter (x; an ellipse when z differs), a box's sides,
    // a capsule's width and overall length (round ends, along z).
    Vec2 size{1.0f, 1.0f};
    std::vector<Vec2> polygon;  // Polygon: the outline's corners (x, z) in metres, in order
    int sortingOrder = 0;       // drawn after lower orders, whatever the distance

    // The outline on the x/z plane, metres (x, z), anticlockwise seen from above.
    std::vector<Vec2> outline() const;
    // The filled shape as triangles (three points each) on the same plane; concave polygons
    // are cut into ears. Kept until the shape, its size or its corners change.
    const std::vector<Vec2>& triangles() const;
    // How far the shape reaches from its centre, metres.
    float radius() const;

    // Triangles of any simple outline (either winding), three points each.
    static std::vector<Vec2> triangulate(const std::vector<Vec2>& outline);

private:
    mutable std::vector<Vec2> triangles_;
    mutable float radius_ = 0.0f;  // of triangles_
    mutable bool trianglesBuilt_ = false;
    mutable Shape builtShape_ = Shape::Circle;  // what triangles_ was cut from
    mutable Vec2 builtSize_{0.0f};
    mutable std::vector<Vec2> builtPolygon_;
};

}  // namespace engine
