// Perspective projection and the choice of the current camera.
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/render/FoundComponents.h"

namespace engine {

Vec3 Camera::worldToView(const Vec3& world) const {
    return glm::inverse(transform().rotation()) * (world - transform().position());
}

float Camera::pixelsPerMetre(float depth, Vec2 screenPixels) const {
    const float halfFov = glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)) * 0.5f;
    const float across = narrowestAspect > 0.0f ? std::min(screenPixels.y, screenPixels.x / narrowestAspect) : screenPixels.y;
    const float focal = across * 0.5f / std::tan(halfFov);
    return depth > 0.0f ? focal / depth : 0.0f;
}

Camera::Projection Camera::projection(Vec2 screenPixels) const {
    // The scale is taken at a depth of 1 m, so projecting a point later only needs a division by
    // its own depth.
    return Projection{glm::mat3_cast(glm::inverse(transform().rotation())), transform().position(), screenPixels,
                      pixelsPerMetre(1.0f, screenPixels)};
}

Vec2 Camera::viewToScreen(const Vec3& view, Vec2 screenPixels) const {
    return projection(screenPixels).viewToScreen(view);
}

Vec3 Camera::worldToScreenPoint(const Vec3& world, Vec2 screenPixels) const {
    const Projection onScreen = projection(screenPixels);
    const Vec3 view = onScreen.worldToView(world);
    // A point at or behind the camera lands on the screen centre, so z must be checked before x
    // and y are used.
    return Vec3(onScreen.viewToScreen(view), view.z);
}

Camera* Camera::current(const World& world) {
    thread_local FoundComponents<Camera> cameras;  // asked every drawn frame
    Camera* best = nullptr;
    cameras.forEach(world, [&](Camera& camera) {
        const GameObject& object = camera.gameObject();
        if (object.activeInHierarchy() && !object.destroyPending() && camera.enabled() &&
            (!best || camera.depth > best->depth))
            best = &camera;
    });
    return best;
}

}  // namespace engine
