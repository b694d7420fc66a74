// The self-hiding effect: hidden 6 s after its first run, and only that once.
#include <gtest/gtest.h>

#include "fixtures/Avanzar.h"
#include "match/desactivacionAnimaciones.h"
#include "platform/core/World.h"

namespace {

TEST(DesactivacionAnimaciones, HidesSixSecondsAfterItsFirstRunAndOnlyOnce) {
    engine::World world;
    engine::GameObject& efecto = world.createObject("efecto");
    efecto.addComponent<desactivacionAnimaciones>();
    fixtures::avanzarSegundos(world, 5.9f);
    EXPECT_TRUE(efecto.activeSelf());
    fixtures::avanzarSegundos(world, 0.2f);
    EXPECT_FALSE(efecto.activeSelf());

    // Switched on again, it stays: the delay is set once per object.
    efecto.setActive(true);
    fixtures::avanzarSegundos(world, 10.0f);
    EXPECT_TRUE(efecto.activeSelf());
}

TEST(DesactivacionAnimaciones, AnEffectSwitchedOffEarlyForgetsItsHide) {
    engine::World world;
    engine::GameObject& efecto = world.createObject("efecto");
    efecto.addComponent<desactivacionAnimaciones>();
    fixtures::avanzarSegundos(world, 3.0f);
    efecto.setActive(false);
    efecto.setActive(true);
    fixtures::avanzarSegundos(world, 10.0f);
    EXPECT_TRUE(efecto.activeSelf());
}

}  // namespace
