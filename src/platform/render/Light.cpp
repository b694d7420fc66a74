// The scene's light level.
#include "platform/render/Light.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/render/FoundComponents.h"

namespace engine {

Color Light::sceneLight(const World& world) {
    thread_local FoundComponents<Light> lights;  // asked every drawn frame
    bool anySun = false;
    Vec3 sum(kAmbient);
    lights.forEach(world, [&](const Light& light) {
        if (light.type != LightType::Directional) return;
        anySun = true;
        const GameObject& object = light.gameObject();
        if (!light.enabled() || !object.activeInHierarchy() || object.destroyPending()) return;
        const float height = std::max(0.0f, -light.transform().forward().y);
        sum += Vec3(light.color.r, light.color.g, light.color.b) * (light.intensity * height);
    });
    if (!anySun) return Color{};
    return Color{std::min(sum.x, 1.0f), std::min(sum.y, 1.0f), std::min(sum.z, 1.0f), 1.0f};
}

}  // namespace engine
