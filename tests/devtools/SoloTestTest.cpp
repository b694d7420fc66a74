// The template check: the hero and the ship templates made where asked, each gone half a second
// after it was made, also when made in quick succession or with the check switched off.
#include "devtools/SoloTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fixtures/Avanzar.h"
#include "platform/core/World.h"
#include "state/AlmacenGoController.h"
#include "state/NombresEstado.h"

namespace {

// Puts a catalogue controller, a spawn object and a SoloTest component into a fresh world, calls
// the component's two making methods directly and moves simulated time on to see what they made
// disappear. Expected names are read from the same catalogue the component uses. What was made is
// checked through the component's handles while it exists, and by counting names once time has
// passed. The last test does without this fixture, so that neither the catalogue nor a spawn is
// there.
struct Prueba {
    engine::World world;
    AlmacenGoController* almacen = nullptr;
    SoloTest* solo = nullptr;
    engine::GameObject* spawn = nullptr;

    // The spawn is moved off the origin and turned 90 degrees so that a ship left at the default
    // position or heading would fail the comparison. Its handle is assigned before the first frame
    // runs.
    Prueba() {
        almacen = &world.createObject(std::string(kNombreAlmacenGo)).addComponent<AlmacenGoController>();
        spawn = &world.createObject("spawnBarco");
        spawn->transform().setPosition(engine::Vec3(5.0f, 0.0f, -3.0f));
        spawn->transform().setRotation(engine::maths::euler(0.0f, 90.0f, 0.0f));
        solo = &world.createObject("SoloTest").addComponent<SoloTest>();
        solo->spawnBarco = spawn->handle();
        fixtures::avanzarFrames(world, 1);
    }
    // Whether an object with `nombre` is there (not destroyed).
    int cuantos(const std::string& nombre) const {
        // A destroyed object can still be in the world's list while its removal is pending, so it
        // is filtered out here. A count, rather than yes or no, lets the quick-succession test
        // tell two objects of one name from one.
        int n = 0;
        for (const auto& objeto : world.objects())
            if (objeto->name() == nombre && !objeto->destroyPending()) ++n;
        return n;
    }
};

bool cerca(const engine::Vec3& a, const engine::Vec3& b) { return glm::length(a - b) < 1e-4f; }

TEST(SoloTest, TheHeroAppearsAtItsSpotLookingUpAndIsGoneHalfASecondLater) {
    Prueba p;
    const std::string heroe = p.almacen->personajes()[30];
    p.solo->instanciaPersonaje();
    // The raw pointer is used only before time moves on; afterwards the object may be gone, so the
    // later checks go by name and by handle.
    engine::GameObject* creado = p.solo->personaje.get();
    ASSERT_NE(creado, nullptr);
    EXPECT_EQ(creado->name(), heroe);
    EXPECT_TRUE(cerca(creado->transform().position(), engine::Vec3(0.0f, 1.0f, 0.0f)));
    EXPECT_TRUE(cerca(creado->transform().forward(), engine::maths::kUp));
    // 0.45 s and then 0.1 s more bracket the half second: still there at 0.45, gone by 0.55.
    fixtures::avanzarSegundos(p.world, 0.45f);
    EXPECT_EQ(p.cuantos(heroe), 1);
    fixtures::avanzarSegundos(p.world, 0.1f);
    EXPECT_EQ(p.cuantos(heroe), 0);
    EXPECT_FALSE(p.solo->personaje);
}

TEST(SoloTest, TheShipAppearsAtTheSpawnAsItsChildAndGoesWithItsWait) {
    Prueba p;
    const std::string barco = p.almacen->barcos()[33];
    p.solo->instanciaBarco();
    engine::GameObject* creado = p.solo->barco.get();
    ASSERT_NE(creado, nullptr);
    EXPECT_EQ(creado->name(), barco);
    EXPECT_EQ(creado->transform().parent(), &p.spawn->transform());
    EXPECT_TRUE(cerca(creado->transform().position(), engine::Vec3(5.0f, 0.0f, -3.0f)));
    EXPECT_TRUE(cerca(creado->transform().forward(), p.spawn->transform().forward()));
    fixtures::avanzarSegundos(p.world, 0.55f);
    EXPECT_EQ(p.cuantos(barco), 0);
    // The spawn must not keep a child entry for the ship that was destroyed.
    EXPECT_EQ(p.spawn->transform().childCount(), 0);
}

TEST(SoloTest, EachTestObjectGoesHalfASecondAfterItsOwnMaking) {
    struct Caso {
        const char* nombre;
        bool apagaAntes;  // the check's own object switched off after the second click
    };
    for (const Caso caso : {Caso{"left on", false}, Caso{"switched off", true}}) {
        SCOPED_TRACE(caso.nombre);
        Prueba p;
        const std::string heroe = p.almacen->personajes()[30];
        p.solo->instanciaPersonaje();
        fixtures::avanzarSegundos(p.world, 0.2f);
        p.solo->instanciaPersonaje();
        // Switched off after both objects were made, so their removal must not depend on the
        // component's object staying active.
        if (caso.apagaAntes) p.solo->gameObject().setActive(false);
        EXPECT_EQ(p.cuantos(heroe), 2);
        fixtures::avanzarSegundos(p.world, 0.35f);  // 0.55 s after the first
        EXPECT_EQ(p.cuantos(heroe), 1);
        fixtures::avanzarSegundos(p.world, 0.2f);  // 0.55 s after the second
        EXPECT_EQ(p.cuantos(heroe), 0);
    }
}

TEST(SoloTest, WithoutTheCatalogueOrASpawnNothingIsMade) {
    engine::World world;
    world.log().startCapture();
    SoloTest& solo = world.createObject("SoloTest").addComponent<SoloTest>();
    fixtures::avanzarFrames(world, 1);
    // Counted after the first frame, so only what the two calls add could change the number.
    const std::size_t objetos = world.objects().size();
    solo.instanciaPersonaje();
    solo.instanciaBarco();
    EXPECT_EQ(world.objects().size(), objetos);
    EXPECT_FALSE(solo.personaje);
    EXPECT_FALSE(solo.barco);
    EXPECT_TRUE(world.log().contains("SoloTest"));
}

}  // namespace
