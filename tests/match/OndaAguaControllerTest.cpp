// A water wave of the pools' ring: one second of growth and fade each time it is shown, then it
// switches itself off.

#include <gtest/gtest.h>

#include <cmath>

#include "match/MundoPartida.h"
#include "match/OndaAguaController.h"
#include "platform/render/SpriteRenderer.h"

using mundoPartida::Mundo;

namespace {

TEST(OndaAguaController, AWaveGrowsAndFadesForOneSecondAndSwitchesItselfOff) {
    Mundo mundo;
    engine::GameObject* onda = mundo.pool->ondasAgua()[0].get();
    const auto* sprite = onda->getComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    mundo.pool->preparaOndaAgua(0.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(onda->transform().localScale().x, 0.35f);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.6f);
    // Laid flat on the water: the sprite's x/y plane is horizontal, its normal (forward) vertical.
    EXPECT_NEAR(std::abs(onda->transform().forward().y), 1.0f, 1e-5f);

    fixtures::avanzarSegundos(mundo.world, 0.3f);
    EXPECT_NEAR(sprite->color.a, 0.3f, 0.02f);
    fixtures::avanzarSegundos(mundo.world, 0.4f);
    EXPECT_EQ(sprite->color.a, 0.0f);  // fully transparent after 0.6 s
    ASSERT_TRUE(onda->activeSelf());
    fixtures::avanzarSegundos(mundo.world, 0.25f);
    // Grown by itself × dt each frame: about e times over the second.
    EXPECT_NEAR(onda->transform().localScale().x, 0.35f * 2.65f, 0.05f);
    fixtures::avanzarSegundos(mundo.world, 0.1f);
    EXPECT_FALSE(onda->activeSelf());

    // Shown again, it starts over.
    mundo.pool->preparaOndaAgua(0.0f, 0.0f, 0.0f);  // the ring's next wave
    for (int i = 0; i < 599; ++i) mundo.pool->preparaOndaAgua(0.0f, 0.0f, 0.0f);
    EXPECT_TRUE(onda->activeSelf());
    EXPECT_FLOAT_EQ(onda->transform().localScale().x, 0.35f);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.6f);
}

}  // namespace
