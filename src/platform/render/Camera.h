#pragma once
// A perspective camera: its object's transform places it and it looks along its forward axis
// (+z), with its up axis up the screen. The backend draws the world from the current camera:
// the sky in the background colour, the sea plane, then every renderer.

#include "platform/core/Component.h"
#include "platform/core/Maths.h"

namespace engine {

class World;

class Camera final : public Component {
public:
    // The projection onto one screen, worked out once for many points (a frame's worth): valid
    // while the camera stays where it is.
    struct Projection {
        glm::mat3 toView{1.0f};  // world directions to the camera's frame
        Vec3 eye{0.0f};
        Vec2 screen{0.0f};       // pixels
        float focal = 0.0f;      // pixels per metre at a depth of 1 m

        Vec3 worldToView(const Vec3& world) const { return toView * (world - eye); }
        Vec2 viewToScreen(const Vec3& view) const {
            return screen * 0.5f + Vec2(view.x, view.y) * (view.z > 0.0f ? focal / view.z : 0.0f);
        }
    };

    float fieldOfView = 60.0f;    // vertical, degrees
    // On a screen narrower than this width / height the view widens to show as much across as a
    // screen of this shape would (the sides stay in view in a 4:3 window); 0 = never.
    float narrowestAspect = 0.0f;
    float nearClip = 0.3f;        // m; nothing nearer is drawn
    float farClip = 1000.0f;      // m; nothing further is drawn
    int depth = 0;                // of the enabled cameras, the one of highest depth is drawn
    Color backgroundColor{0.53f, 0.74f, 0.87f, 1.0f};  // the sky
    bool showSea = true;          // the plane y = seaLevel, seen from above
    float seaLevel = 0.0f;        // m
    Color seaColor{0.106f, 0.31f, 0.447f, 1.0f};  // deep water

    // A world point in the camera's frame: x right, y up, z forward (the depth), metres.
    Vec3 worldToView(const Vec3& world) const;
    // Screen pixels (x right, y up from the lower-left corner) of a world point on a screen of
    // `screenPixels`, and its depth in metres in z; a depth of 0 or less is behind the camera.
    Vec3 worldToScreenPoint(const Vec3& world, Vec2 screenPixels) const;
    // A view-frame point (depth > 0) to screen pixels.
    Vec2 viewToScreen(const Vec3& view, Vec2 screenPixels) const;
    // Pixels per metre across the view at `depth` metres.
    float pixelsPerMetre(float depth, Vec2 screenPixels) const;
    Projection projection(Vec2 screenPixels) const;

    // The camera the world is seen through: the active, enabled camera of highest depth
    // (the first created among equals), or null.
    static Camera* current(const World& world);
};

}  // namespace engine
