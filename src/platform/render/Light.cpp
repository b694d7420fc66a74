// The scene's light level.
#include "platform/render/Light.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/render/ComponentCast.h"

namespace engine {

Color Light::sceneLight(const World& world) {
    bool anySun = false;
    Vec3 sum(kAmbient);
    for (const auto& object : world.objects()) {
        for (const auto& component : object->components()) {  // no list made: asked every drawn frame
            const auto* light = componentAs<Light>(component.get());
            if (!light || light->type != LightType::Directional) continue;
            anySun = true;
            if (!light->enabled() || !object->activeInHierarchy() || object->destroyPending()) continue;
            const float height = std::max(0.0f, -light->transform().forward().y);
            sum += Vec3(light->color.r, light->color.g, light->color.b) * (light->intensity * height);
        }
    }
    if (!anySun) return Color{};
    return Color{std::min(sum.x, 1.0f), std::min(sum.y, 1.0f), std::min(sum.z, 1.0f), 1.0f};
}

}  // namespace engine
