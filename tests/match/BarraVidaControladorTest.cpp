// The health bar under a moving, turning ship: fixed height, fixed offset along world z, never
// turning with the ship.
#include <gtest/gtest.h>

#include <cmath>

#include "fixtures/Avanzar.h"
#include "match/BarraVidaControlador.h"
#include "platform/core/World.h"
#include "scenes/ObjetosCombate.h"

namespace {

bool cerca(const engine::Vec3& a, const engine::Vec3& b) { return glm::length(a - b) <= 1e-4f; }

TEST(BarraVida, StandsAtItsHeightAndOffsetFromTheShipAndNeverTurnsWithIt) {
    engine::World world;
    engine::GameObject& barco = world.createObject("Jugador");
    barco.transform().setPosition({10.0f, 0.5f, 4.0f});
    engine::GameObject& barra = objetosCombate::construyeBarraVida(world, barco.transform()).objeto;
    world.step();
    EXPECT_TRUE(cerca(barra.transform().position(), {10.0f, 2.0f, 7.0f}));

    struct Paso {
        engine::Vec3 donde;
        float rumbo;  // degrees about the vertical
    };
    const Paso pasos[] = {{{12.0f, 0.5f, 4.5f}, 30.0f}, {{-8.0f, 0.4f, -20.0f}, 135.0f}, {{0.0f, -2.0f, 0.0f}, 271.0f}};
    for (const Paso& paso : pasos) {
        barco.transform().setPosition(paso.donde);
        barco.transform().setRotation(engine::maths::euler(0.0f, paso.rumbo, 0.0f));
        world.step();
        SCOPED_TRACE("heading " + std::to_string(paso.rumbo));
        EXPECT_TRUE(cerca(barra.transform().position(), {paso.donde.x, 2.0f, paso.donde.z + 3.0f}));
        // Its right still points along world x and its forward along world z.
        EXPECT_TRUE(cerca(barra.transform().right(), {1.0f, 0.0f, 0.0f}));
        EXPECT_TRUE(cerca(barra.transform().forward(), {0.0f, 0.0f, 1.0f}));
    }
}

}  // namespace
