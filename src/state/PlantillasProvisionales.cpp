// Stand-in models: a hull from above in a colour of each model's own.
#include "state/PlantillasProvisionales.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/render/ShapeRenderer.h"

namespace plantillasProvisionales {
namespace {

// A ship's hull seen from above: 1.8 m wide, 4.4 m long.
constexpr engine::Vec2 kCasco{1.8f, 4.4f};

// Hues spread evenly over the models of one registry, at full saturation and three-quarter value.
engine::Color colorDe(std::size_t indice, std::size_t total) {
    const float h = 6.0f * static_cast<float>(indice) / static_cast<float>(total == 0 ? 1 : total);
    const float x = 1.0f - std::abs(std::fmod(h, 2.0f) - 1.0f);
    const int sector = static_cast<int>(h) % 6;
    const float r[] = {1, x, 0, 0, x, 1}, g[] = {x, 1, 1, x, 0, 0}, b[] = {0, 0, x, 1, 1, x};
    constexpr float kValor = 0.75f;
    return {r[sector] * kValor, g[sector] * kValor, b[sector] * kValor, 1.0f};
}

}  // namespace

void registraFaltantes(engine::Templates& plantillas, const std::vector<std::string>& nombres) {
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        const std::string& nombre = nombres[i];
        if (plantillas.has(nombre)) continue;
        const engine::Color color = colorDe(i, nombres.size());
        plantillas.add(nombre, [nombre, color](engine::World& world) -> engine::GameObject& {
            engine::GameObject& modelo = world.createObject(nombre);
            auto& forma = modelo.addComponent<engine::ShapeRenderer>();
            forma.shape = engine::Shape::Capsule;
            forma.size = kCasco;
            forma.color = color;
            return modelo;
        });
    }
}

}  // namespace plantillasProvisionales
