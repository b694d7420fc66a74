// The catalogue component on "--ALMACENGO": persistence across scene loads, the asset
// registries, their stand-in templates, and the menu catalogues wired to the registries.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/render/ShapeRenderer.h"
#include "state/AlmacenGoController.h"
#include "state/NombresEstado.h"

namespace {

// The first scene holds the catalogue; "menu" is any later scene.
void registraEscenas(engine::World& world) {
    // Both scenes are only registered here; their builders run when a test loads the scene. The
    // catalogue object is made by the first scene alone, so a test that later loads "menu" and
    // still finds the catalogue knows it is the surviving one and not a fresh copy.
    world.scenes().add("primerEscena", [](engine::World& w) {
        w.createObject(std::string(kNombreAlmacenGo)).addComponent<AlmacenGoController>();
    });
    world.scenes().add("menu", [](engine::World& w) { w.createObject("CONTROLADORMENU"); });
}

// Looks the object up by its name first and only then asks it for the component, giving null when
// no object has that name. Tests therefore assert on the result before they dereference it.
AlmacenGoController* buscaAlmacen(const engine::World& world) {
    engine::GameObject* objeto = world.find(kNombreAlmacenGo);
    return objeto ? objeto->getComponent<AlmacenGoController>() : nullptr;
}

TEST(AlmacenGoController, ReadersFindTheCatalogueByName) {
    engine::World world;
    registraEscenas(world);
    ASSERT_TRUE(world.loadSceneNow("primerEscena"));

    const AlmacenGoController* almacen = buscaAlmacen(world);
    ASSERT_NE(almacen, nullptr);
    const CatalogoMenu& barcos = almacen->catalogoMenu(TipoSwipe::Barco);
    // Menu position and template index are different numbers: the first ship in the menu shows
    // template 10. The next line reads that same entry from the registry to show that the index
    // leads to "barco10".
    EXPECT_EQ(barcos.indicePrefab(0), 10);
    EXPECT_EQ(almacen->barcos()[10], "barco10");
    EXPECT_EQ(almacen->catalogoMenu(TipoSwipe::Bala).arrayGOMenu()[0], "BulletBlue");
    EXPECT_EQ(almacen->catalogoMenu(TipoSwipe::Personaje).mejorasNombre()[0], "personaje0");
}

TEST(AlmacenGoController, SurvivesLaterSceneLoadsWithItsContent) {
    engine::World world;
    registraEscenas(world);
    ASSERT_TRUE(world.loadSceneNow("primerEscena"));
    // The handle is taken before the later loads, so it refers to this very object. Finding an
    // object by name afterwards would not tell the original from a replacement; comparing it with
    // the handle does.
    const engine::Handle<engine::GameObject> objeto = world.find(kNombreAlmacenGo)->handle();
    ASSERT_TRUE(world.loadSceneNow("menu"));
    // "menu" is loaded twice so that the object has to outlive both the scene it was created in
    // and a change between two later scenes.
    ASSERT_TRUE(world.loadSceneNow("menu"));

    ASSERT_TRUE(objeto);
    EXPECT_EQ(world.find(kNombreAlmacenGo), objeto.get());
    const AlmacenGoController* almacen = buscaAlmacen(world);
    ASSERT_NE(almacen, nullptr);
    // The menu has 52 cannon skins but the registry 56 bullets, because the four effect bullets at
    // indices 0 to 3 have no menu item.
    EXPECT_EQ(almacen->catalogoMenu(TipoSwipe::Bala).size(), 52);
    EXPECT_EQ(almacen->balas().size(), 56u);
    // Proves that the menu scene was really built, so the catalogue did not remain merely because
    // no load took place.
    EXPECT_NE(world.find("CONTROLADORMENU"), nullptr);
}

TEST(AlmacenGoController, RegistriesAreSizedByTheCounts) {
    engine::World world;
    const auto& almacen = world.createObject(std::string(kNombreAlmacenGo)).addComponent<AlmacenGoController>();
    struct Caso { const char* registro; const std::vector<std::string>& nombres; int cuenta; };
    for (const Caso& caso : {Caso{"balas", almacen.balas(), 56}, Caso{"barcos", almacen.barcos(), 34},
                             Caso{"personajes", almacen.personajes(), 31}, Caso{"mapas", almacen.mapas(), 3},
                             Caso{"imagenesMejoras", almacen.imagenesMejoras(), 15},
                             Caso{"sonidosMejoras", almacen.sonidosMejoras(), 15},
                             Caso{"sonidosPowerUps", almacen.sonidosPowerUps(), 10}}) {
        SCOPED_TRACE(caso.registro);
        EXPECT_EQ(caso.nombres.size(), static_cast<std::size_t>(caso.cuenta));
        // An empty name would still count towards the size, so a slot that was never filled is
        // caught here.
        for (const std::string& nombre : caso.nombres) EXPECT_FALSE(nombre.empty());
    }
    EXPECT_EQ(AlmacenGoController::numBalas, 56);
    EXPECT_EQ(AlmacenGoController::numSkinBarcos, 34);
    EXPECT_EQ(AlmacenGoController::numPersonajes, 31);
}

TEST(AlmacenGoController, RegistriesHoldTheirAssetsInIndexOrder) {
    engine::World world;
    const auto& almacen = world.createObject(std::string(kNombreAlmacenGo)).addComponent<AlmacenGoController>();
    struct Caso { const std::vector<std::string>& registro; std::size_t indice; const char* nombre; };
    for (const Caso& caso : {Caso{almacen.balas(), 0, "AcidMissile"}, Caso{almacen.balas(), 1, "IceMissile"},
                             Caso{almacen.balas(), 2, "LavaMissile"}, Caso{almacen.balas(), 3, "OilMissile"},
                             Caso{almacen.barcos(), 0, "barco0"}, Caso{almacen.barcos(), 33, "barco33"},
                             Caso{almacen.personajes(), 30, "personaje30"}, Caso{almacen.mapas(), 0, "mapaCaribe"},
                             Caso{almacen.mapas(), 1, "mapaTundra"}, Caso{almacen.mapas(), 2, "mapaAsia"},
                             Caso{almacen.imagenesMejoras(), 0, "velocidadJugador"},
                             Caso{almacen.imagenesMejoras(), 14, "distanciaBala"},
                             Caso{almacen.sonidosMejoras(), 2, "vidaS"},
                             Caso{almacen.sonidosMejoras(), 11, "disparoFrontalS"},
                             Caso{almacen.sonidosMejoras(), 14, "distanciaVueloS"},
                             Caso{almacen.sonidosPowerUps(), 0, "p0"}, Caso{almacen.sonidosPowerUps(), 9, "p9"}}) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(caso.registro[caso.indice], caso.nombre);
    }
    // After the four effect bullets: thirteen families, four colours each.
    const std::array<std::string, 13> familias{
        "AntimatterMissile", "BlackHoleMissile", "Bullet", "Fireball", "Grenade", "Laser", "LightningMissile",
        "NukeMissile", "PlasmaMissile", "ProtonMissile", "RocketMissile", "SniperBullet", "SpikeMissile"};
    const std::array<std::string, 4> colores{"Blue", "Green", "Purple", "Red"};
    // p starts at 4 because p - 4 is unsigned and would wrap for the effect bullets. Colours
    // change fastest: p = 17 gives 13 / 4 = 3 and 13 % 4 = 1, so "FireballGreen"; the last, p =
    // 55, gives 12 and 3, so "SpikeMissileRed".
    for (std::size_t p = 4; p < almacen.balas().size(); ++p) {
        SCOPED_TRACE("p " + std::to_string(p));
        EXPECT_EQ(almacen.balas()[p], familias[(p - 4) / 4] + colores[(p - 4) % 4]);
    }
}

TEST(AlmacenGoController, EveryMenuItemPreviewsItsRegistryEntry) {
    engine::World world;
    const auto& almacen = world.createObject(std::string(kNombreAlmacenGo)).addComponent<AlmacenGoController>();
    struct Caso { TipoSwipe tipo; const std::vector<std::string>& registro; };
    for (const Caso& caso : {Caso{TipoSwipe::Barco, almacen.barcos()}, Caso{TipoSwipe::Bala, almacen.balas()},
                             Caso{TipoSwipe::Personaje, almacen.personajes()}}) {
        const CatalogoMenu& c = almacen.catalogoMenu(caso.tipo);
        EXPECT_EQ(c.tipo(), caso.tipo);
        for (int m = 0; m < c.size(); ++m) {
            SCOPED_TRACE(c.mejorasNombre()[static_cast<std::size_t>(m)]);
            // m stays within the catalogue, so the optional index holds a value. The two range
            // checks below are ASSERTs because p is then used to index the registry, and a bad p
            // must end the test before that read.
            const int p = *c.indicePrefab(m);
            ASSERT_GE(p, caso.tipo == TipoSwipe::Bala ? 4 : 0);  // never an effect bullet
            ASSERT_LT(p, static_cast<int>(caso.registro.size()));
            EXPECT_EQ(c.arrayGOMenu()[static_cast<std::size_t>(m)], caso.registro[static_cast<std::size_t>(p)]);
        }
    }
}

TEST(AlmacenGoController, ShipAndHeroTemplatesBuildAHullInAColourOfTheirOwn) {
    engine::World world;
    const auto& almacen = world.createObject(std::string(kNombreAlmacenGo)).addComponent<AlmacenGoController>();
    for (const auto* registro : {&almacen.barcos(), &almacen.personajes()}) {
        // The list starts afresh for each registry, so colours must differ among ships and among
        // heroes, but a ship may share one with a hero.
        std::vector<engine::Color> colores;
        for (const std::string& plantilla : *registro) {
            SCOPED_TRACE(plantilla);
            const engine::GameObject* modelo = world.instantiate(plantilla);
            ASSERT_NE(modelo, nullptr);
            EXPECT_EQ(modelo->name(), plantilla);
            const auto* forma = modelo->getComponent<engine::ShapeRenderer>();
            ASSERT_NE(forma, nullptr);
            EXPECT_EQ(forma->shape, engine::Shape::Capsule);
            // The colour is counted before it is added to the list, otherwise each one would find
            // itself and the check would fail.
            EXPECT_EQ(std::count(colores.begin(), colores.end(), forma->color), 0) << "a colour of its own";
            colores.push_back(forma->color);
        }
    }
}

TEST(AlmacenGoController, EveryUpgradeAndPowerUpSoundIsAClip) {
    engine::World world;
    const auto& almacen = world.createObject(std::string(kNombreAlmacenGo)).addComponent<AlmacenGoController>();
    auto& audio = world.system<engine::Audio>();
    for (const auto* registro : {&almacen.sonidosMejoras(), &almacen.sonidosPowerUps()})
        for (const std::string& sonido : *registro) {
            SCOPED_TRACE(sonido);
            // A registry entry is only a name, so the check asks the world's audio system for a
            // clip under it; the trace above tells which name has none.
            EXPECT_TRUE(audio.clip(sonido).has_value());
        }
}

TEST(AlmacenGoController, KeepsATemplateBuilderRegisteredBeforeIt) {
    engine::World world;
    // The order matters: this builder is added before the component exists, and the component must
    // then leave it in place. Its object is called "casco real" rather than "barco5", so the name
    // tells which of the two builders ran.
    world.templates().add("barco5", [](engine::World& w) -> engine::GameObject& { return w.createObject("casco real"); });
    world.createObject(std::string(kNombreAlmacenGo)).addComponent<AlmacenGoController>();

    const engine::GameObject* modelo = world.instantiate("barco5");
    ASSERT_NE(modelo, nullptr);
    EXPECT_EQ(modelo->name(), "casco real");
}

}  // namespace
