// A shape's triangles, and how far they reach, follow its kind, size and corners when they
// change after a frame.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/render/ShapeRenderer.h"

using namespace engine;

namespace {

float area(const std::vector<Vec2>& triangles) {
    float total = 0.0f;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const Vec2 a = triangles[t + 1] - triangles[t], b = triangles[t + 2] - triangles[t];
        total += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return total;
}

TEST(ShapeRenderer, TrianglesAreCutAgainWhenTheShapeChanges) {
    struct Case {
        const char* name;
        std::function<void(ShapeRenderer&)> change;
        float area;    // m², after the change
        float radius;  // m
    };
    const Case cases[] = {
        {"wider box", [](ShapeRenderer& s) { s.size = Vec2(4.0f, 2.0f); }, 8.0f, std::sqrt(5.0f)},
        {"box to polygon",
         [](ShapeRenderer& s) {
             s.shape = Shape::Polygon;
             s.polygon = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {0, 1}};  // an L: 3 + 2
         },
         5.0f, std::sqrt(18.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeRenderer shape;
        shape.shape = Shape::Box;
        shape.size = Vec2(2.0f, 2.0f);
        EXPECT_NEAR(area(shape.triangles()), 4.0f, 1e-4f);
        EXPECT_NEAR(shape.radius(), std::sqrt(2.0f), 1e-4f);
        c.change(shape);
        EXPECT_NEAR(area(shape.triangles()), c.area, 1e-4f);
        EXPECT_NEAR(shape.radius(), c.radius, 1e-4f);
    }
    // A corner of the polygon moved in place: the same count of corners, another outline.
    ShapeRenderer island;
    island.shape = Shape::Polygon;
    island.polygon = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    EXPECT_NEAR(area(island.triangles()), 4.0f, 1e-4f);
    island.polygon[2] = Vec2(4.0f, 4.0f);
    EXPECT_NEAR(area(island.triangles()), 8.0f, 1e-4f);
    EXPECT_NEAR(island.radius(), std::sqrt(32.0f), 1e-4f);
}

}  // namespace
