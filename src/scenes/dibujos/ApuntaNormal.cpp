#include "scenes/dibujos/ApuntaNormal.h"

#include <cmath>
#include <numbers>

#include "platform/core/Transform.h"

namespace dibujos {

void ApuntaNormal::onEnable() {
    const engine::Transform* padre = transform().parent();
    if (!padre) return;
    const engine::Vec3 normal = padre->rotation() * engine::maths::kUp;
    const float rumbo = std::atan2(normal.x, normal.z) * 180.0f / std::numbers::pi_v<float>;
    transform().setRotation(engine::maths::euler(0.0f, rumbo, 0.0f));
}

}  // namespace dibujos
