#pragma once
// Draws the world as the current camera sees it: the sea plane and the sky above the horizon,
// the static pictures (islands, the shore), the sea's own drawings over the open water, then
// every other drawing, shape, sprite, particle and lamp glow from the furthest to the nearest
// (lower sorting orders first), all darkened by the scene's light and cooled by the night.
// Objects sunk more than kSunkDepth below the sea are hidden by the water.
//
// On the CPU the sea and the static pictures are kept as one saved picture while the camera,
// the light and those pictures stand still (the menu), and only what moves is drawn over it.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Maths.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/FoundComponents.h"
#include "platform/render/ParticleSystem.h"

namespace engine {

class Drawing;
class Painter;
class SpriteArt;
class World;

class ScenePainter {
public:
    static constexpr float kSunkDepth = 1.0f;  // m below the sea level
    // Triangles are cut to the view widened by this factor on each side, so nothing is sent to
    // the renderer thousands of screens away (the sea reaches far behind the camera).
    static constexpr float kGuardBand = 2.0f;

    ScenePainter();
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
        bool sea = false;         // the sea's own drawing: over the open sea only
        std::size_t index = 0;    // in the order collected, for equal orders and depths
    };
    // A static picture on show this frame, expanded into points only when it is drawn.
    struct Kept {
        const Drawing* drawing = nullptr;
        glm::mat4 toWorld{1.0f};
        int order = 0;
        float depth = 0.0f;
        std::size_t index = 0;
    };

    // What every drawn component of a frame works from.
    struct Pass {
        const Camera& camera;
        const Camera::Projection& view;
        const SpriteArt* art;
        float seconds;
        glm::mat4 facingCamera;  // the camera's rotation
    };
    // Where an object that draws stands this frame.
    struct Placed {
        Vec3 position;
        float depth;   // m from the camera
        bool beyond;   // its origin outside the camera's depth range
        glm::mat4 toWorld;
    };

    // Where `object` stands, or none when nothing of it is drawn (inactive, sunk).
    std::optional<Placed> place(const GameObject& object, const Pass& pass) const;
    void collectOne(const Component& component, const Placed& placed, const Pass& pass);
    // Adds `flat` (triangles on the object's x/z plane, or x/y) placed by `toWorld`.
    Item& addTriangles(int order, float depth, Color color, std::span<const Vec2> flat, const glm::mat4& toWorld,
                       bool onXz);
    void collect(World& world, const Camera& camera, const Camera::Projection& view);
    // Whether a disc of `radius` metres about `centre` can show in the view widened by `band`
    // on each side (by default the guard band).
    bool inView(const Camera::Projection& view, const Vec3& centre, float radius, float nearClip,
                float band = kGuardBand) const;
    // Whether a disc of `radius` metres about `centre` can show on the screen: what cannot is
    // not even tessellated.
    bool onScreen(const Camera::Projection& view, const Vec3& centre, float radius, float nearClip) const {
        return inView(view, centre, radius, nearClip, 1.0f);
    }
    // Tells a sea drawing placed by `toWorld` which part of its plane the camera sees.
    void seenArea(const Camera::Projection& view, const glm::mat4& toWorld, DrawList& list) const;
    std::uint64_t layerKey(const Camera& camera, const Camera::Projection& view, Color light) const;
    void drawBase(const Camera& camera, const Camera::Projection& view, Color light, Painter& painter);
    void drawKept(const Camera& camera, const Camera::Projection& view, Color light, Painter& painter);
    void drawItems(const Camera& camera, const Camera::Projection& view, Color light, bool sea, Painter& painter);
    // `list`'s triangles placed by `toWorld`, as an item of per-vertex colours.
    Item addDrawing(const DrawList& list, int order, float depth, const glm::mat4& toWorld, bool onXz);
    // Projects and fills triangles coloured per vertex; a triangle reaching behind `nearClip` is left out.
    void fillPerVertex(const Camera::Projection& view, const Item& item, Color light, float nearClip, Painter& painter);
    // Clips world-space triangles to the view (from `nearClip` metres on), projects and fills them.
    void fill(const Camera::Projection& view, const Vec3* triangles, std::size_t count, Color color, Painter& painter,
              float nearClip);

    FoundComponents<Component> drawn_;  // every component that draws, whatever its state
    std::vector<Item> items_;
    std::vector<Kept> kept_;
    std::vector<Vec3> points_;
    std::vector<Color> colors_;       // per-vertex items' colours, at their points_' indices
    std::vector<DrawVertex> screenVertices_;
    DrawList list_;
    std::vector<Vec2> screenPoints_;
    std::vector<Vec3> polygon_;
    std::vector<Vec3> clipped_;
    std::vector<ParticleSystem::Particle> particles_;
    std::uint64_t lastKey_ = 0;       // the layer key of the frame before
    int stillFrames_ = 0;             // frames in a row drawn with the key of the frame before
};

}  // namespace engine
