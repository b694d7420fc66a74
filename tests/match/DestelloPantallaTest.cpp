// The full-screen flashes: the fade from 0.8, the switch-off after 1 s, and a flash switched on
// again half-way, for both kinds.
#include <gtest/gtest.h>

#include "fixtures/Avanzar.h"
#include "match/NombresPartida.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/ObjetosCombate.h"

namespace {

TEST(DestelloPantalla, FadesFromWhiteAndSwitchesOffAfterOneSecondAndRestartsWhenSwitchedOnAgain) {
    for (std::string_view nombre : {kNombrePanelDano, kNombrePanelImpactoCertero}) {
        SCOPED_TRACE(std::string(nombre));
        engine::World world;
        engine::GameObject& camara = objetosCombate::construyeCamaraPartida(world);
        engine::GameObject* destello = camara.transform().find(nombre) ? &camara.transform().find(nombre)->gameObject() : nullptr;
        ASSERT_NE(destello, nullptr);
        ASSERT_FALSE(destello->activeSelf());  // nothing in the match switches it on
        const auto& sprite = *destello->getComponent<engine::SpriteRenderer>();

        destello->setActive(true);
        EXPECT_EQ(sprite.color, (engine::Color{1.0f, 1.0f, 1.0f, 0.8f}));
        fixtures::avanzarSegundos(world, 0.5f);
        EXPECT_NEAR(sprite.color.a, 0.3f, 1e-3f);
        EXPECT_EQ(sprite.color.r, 1.0f);

        // Switched on again half-way: back to 0.8, and a whole second from now.
        destello->setActive(false);
        destello->setActive(true);
        EXPECT_EQ(sprite.color.a, 0.8f);
        fixtures::avanzarSegundos(world, 0.9f);
        EXPECT_TRUE(destello->activeSelf());
        EXPECT_EQ(sprite.color.a, 0.0f);  // clear from 0.8 s on, never below
        fixtures::avanzarSegundos(world, 0.15f);
        EXPECT_FALSE(destello->activeSelf());
    }
}

}  // namespace
