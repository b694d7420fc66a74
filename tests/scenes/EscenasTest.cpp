// The scene registry: every scene name builds, and every registry entry of the first scene's
// catalogue can be instantiated.
#include <gtest/gtest.h>

#include "fixtures/Avanzar.h"
#include "match/PolygonProjectileScript.h"
#include "platform/core/World.h"
#include "scenes/Escenas.h"
#include "state/AlmacenGoController.h"
#include "state/NombresEscenas.h"
#include "state/NombresEstado.h"

namespace {

// The lists are read from the catalogue object that the first scene creates, so that scene must be
// loaded before anything can be instantiated by name.
TEST(Escenas, EveryRegistryEntryOfTheCatalogueBuilds) {
    engine::World world;
    escenas::registra(world);
    ASSERT_TRUE(world.loadSceneNow(kEscenaPrimera));
    engine::GameObject* almacenGo = world.find(kNombreAlmacenGo);
    ASSERT_NE(almacenGo, nullptr);
    const auto* almacen = almacenGo->getComponent<AlmacenGoController>();
    ASSERT_NE(almacen, nullptr);
    // A projectile needs more than to exist: without its script on the root object it fails here.
    for (const auto& nombre : almacen->balas()) {
        SCOPED_TRACE(nombre);
        engine::GameObject* bala = world.instantiate(nombre);
        ASSERT_NE(bala, nullptr);
        EXPECT_NE(bala->getComponent<PolygonProjectileScript>(), nullptr);
    }
    // Pointers let one loop walk both lists without copying them. Ships and characters are only
    // required to build.
    for (const auto* registro : {&almacen->barcos(), &almacen->personajes()})
        for (const auto& nombre : *registro) {
            SCOPED_TRACE(nombre);
            EXPECT_NE(world.instantiate(nombre), nullptr);
        }
}

TEST(Escenas, EverySceneOfTheGameLoads) {
    engine::World world;
    world.log().startCapture();
    escenas::registra(world);
    for (auto nombre : {kEscenaPrimera, kEscenaMenu, kEscenaJuego, kEscenaError}) {
        SCOPED_TRACE(nombre);
        EXPECT_TRUE(world.loadSceneNow(nombre));
        fixtures::avanzarFrames(world, 2);
        EXPECT_EQ(world.scenes().activeScene(), nombre);
    }
    // A scene can load and step while an exception ends up in the log, so the captured log is
    // searched once, after all four scenes.
    EXPECT_FALSE(world.log().contains("exception in"));
}

}  // namespace
