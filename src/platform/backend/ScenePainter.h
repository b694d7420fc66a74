#pragma once
// Draws the world as the current camera sees it: the sea plane with a faint grid (so motion
// shows) and the sky above the horizon, then every shape, sprite, particle and lamp glow from
// the furthest to the nearest (lower sorting orders first), all darkened by the scene's light.
// Objects sunk more than kSunkDepth below the sea are hidden by the water.

#include <span>
#include <vector>

#include "platform/core/Maths.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/ParticleSystem.h"

namespace engine {

class Painter;
class World;

class ScenePainter {
public:
    static constexpr float kSunkDepth = 1.0f;  // m below the sea level

    void draw(World& world, Painter& painter);

private:
    struct Item {
        int order = 0;
        float depth = 0.0f;       // m from the camera, of the object
        Color color;
        bool glows = false;       // a lamp's light: not darkened by the night
        std::size_t first = 0;    // into points_: world-space triangles, three points each
        std::size_t count = 0;
        bool perVertex = false;   // colours from colors_ (same index as points_), times `color`
    };

    // Adds `flat` (triangles on the object's x/z plane, or x/y) placed by `toWorld`.
    Item& addTriangles(int order, float depth, Color color, std::span<const Vec2> flat, const glm::mat4& toWorld,
                       bool onXz);
    void collect(World& world, const Camera& camera, const Camera::Projection& view);
    void drawSea(const Camera& camera, const Camera::Projection& view, Color light, Painter& painter);
    // A drawing's (or a sprite's art's) triangles, in `list_`, placed by `toWorld`.
    void addDrawing(int order, float depth, const glm::mat4& toWorld, bool onXz);
    // Projects and fills triangles coloured per vertex; a triangle reaching behind `nearClip` is left out.
    void fillPerVertex(const Camera::Projection& view, const Item& item, Color light, float nearClip, Painter& painter);
    // Clips world-space triangles to the view (from `nearClip` metres on), projects and fills them.
    void fill(const Camera::Projection& view, const Vec3* triangles, std::size_t count, Color color, Painter& painter,
              float nearClip);

    std::vector<Item> items_;
    std::vector<Vec3> points_;
    std::vector<Color> colors_;       // per-vertex items' colours, at their points_' indices
    std::vector<DrawVertex> screenVertices_;
    DrawList list_;
    std::vector<Vec2> screenPoints_;
    std::vector<Vec3> polygon_;
    std::vector<Vec3> clipped_;
    std::vector<Vec3> grid_;
    std::vector<ParticleSystem::Particle> particles_;
};

}  // namespace engine
