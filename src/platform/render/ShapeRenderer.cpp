// Shape outlines and their triangles.
#include "platform/render/ShapeRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Half the sum of the cross products round the closed outline: positive when it runs
// anticlockwise, negative when clockwise, 0 for no points.
float signedArea(const std::vector<Vec2>& points) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) twice += cross(points[i], points[(i + 1) % points.size()]);
    return twice * 0.5f;
}

// Points of an ellipse arc about `center`, anticlockwise from `fromRadians`.
void arc(std::vector<Vec2>& out, Vec2 center, Vec2 radii, float fromRadians, float spanRadians, int segments) {
    // Both ends are included, so this adds one point more than there are segments.
    for (int i = 0; i <= segments; ++i) {
        const float angle = fromRadians + spanRadians * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radii);
    }
}

// Needs an anticlockwise triangle, where an inside point lies left of every edge. A point on an
// edge counts as inside.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, p - a) >= 0.0f && cross(c - b, p - b) >= 0.0f && cross(a - c, p - c) >= 0.0f;
}

}  // namespace

std::vector<Vec2> ShapeRenderer::outline() const {
    constexpr float kPi = std::numbers::pi_v<float>;
    const Vec2 half = size * 0.5f;
    std::vector<Vec2> points;
    switch (shape) {
        case Shape::Circle:
            arc(points, Vec2(0.0f), half, 0.0f, 2.0f * kPi, kCircleSegments);
            points.pop_back();  // the last point repeats the first
            break;
        case Shape::Box:
            points = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
            break;
        case Shape::Capsule: {
            // A size of 1 by 2 gives a radius of 0.5 and arc centres at y = 0.5 and -0.5; the long
            // sides arise from joining the ends of the two arcs. When the width exceeds the
            // height, the straight part is 0 and the arcs form an ellipse.
            const float radius = std::min(half.x, half.y);
            const float straight = half.y - radius;  // half the length of the straight sides
            arc(points, Vec2(0.0f, straight), Vec2(half.x, radius), 0.0f, kPi, kCircleSegments / 2);
            arc(points, Vec2(0.0f, -straight), Vec2(half.x, radius), kPi, kPi, kCircleSegments / 2);
            break;
        }
        case Shape::Polygon:
            points = polygon;
            // Polygons may be given in either direction; the outline comes out anticlockwise like
            // the other shapes.
            if (signedArea(points) < 0.0f) std::reverse(points.begin(), points.end());
            break;
    }
    return points;
}

const std::vector<Vec2>& ShapeRenderer::triangles() const {
    const bool current = trianglesBuilt_ && builtShape_ == shape && builtSize_ == size &&
                         (shape != Shape::Polygon || builtPolygon_ == polygon);
    if (current) return triangles_;
    triangles_ = triangulate(outline());
    radius_ = 0.0f;
    for (const Vec2& p : triangles_) radius_ = std::max(radius_, glm::length(p));
    trianglesBuilt_ = true;
    builtShape_ = shape;
    builtSize_ = size;
    if (shape == Shape::Polygon) builtPolygon_ = polygon;
    else builtPolygon_.clear();
    return triangles_;
}

float ShapeRenderer::radius() const {
    triangles();
    return radius_;
}

// Returns three points per triangle. An outline of n corners that is cut completely gives n - 2
// triangles: a square loses one corner, and the three left form the second.
std::vector<Vec2> ShapeRenderer::triangulate(const std::vector<Vec2>& outline) {
    std::vector<Vec2> ring = outline;
    // The corner and inside tests below both rely on anticlockwise order.
    if (signedArea(ring) < 0.0f) std::reverse(ring.begin(), ring.end());
    std::vector<Vec2> triangles;
    // Ear clipping: cut off a convex corner whose triangle holds no other corner, until three are left.
    while (ring.size() > 3) {
        const std::size_t count = ring.size();
        bool cut = false;
        for (std::size_t i = 0; i < count && !cut; ++i) {
            const Vec2 a = ring[(i + count - 1) % count], b = ring[i], c = ring[(i + 1) % count];
            // Going anticlockwise, a convex corner turns left, which makes this product positive.
            if (cross(b - a, c - b) <= 0.0f) continue;  // reflex or flat corner
            bool empty = true;
            // The triangle's own three corners are left out, since they lie on its edges and would
            // count as inside.
            for (std::size_t j = 0; j < count && empty; ++j)
                if (j != i && j != (i + 1) % count && j != (i + count - 1) % count)
                    empty = !insideTriangle(ring[j], a, b, c);
            if (!empty) continue;
            triangles.insert(triangles.end(), {a, b, c});
            // Erasing shifts the later indices, so the scan ends after one cut and starts again on
            // the smaller ring.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
        }
        // Without a cut the ring no longer shrinks and the loop would not end.
        if (!cut) break;  // a self-crossing outline: draw what was cut
    }
    // Fewer than three points add nothing, and neither does a ring given up on above.
    if (ring.size() == 3) triangles.insert(triangles.end(), ring.begin(), ring.end());
    return triangles;
}

}  // namespace engine
