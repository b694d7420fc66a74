/*
 * Drives the menu's map screen through its buttons and handlers, then checks the launch settings
 * left in StaticClass, the pending launch, the loading cover and the sounds. MenuMapas builds the
 * menu at a chosen campaign state, opens the map screen and clears the sounds played so far, so
 * the counts cover only the test's own taps. Chest requests end in a recording component that
 * notes the rank and the stored flag at the moment of the call. StaticClass is static state shared
 * by the tests, so its values are read right after the tap that sets them.
 */
#include "menu/botonesSeleccionMapaController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MundoMenu.h"
#include "devtools/LanzamientoDirecto.h"
#include "menu/regalosEspecialesController.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "state/StaticClass.h"
#include "state/TablaMapasNumerados.h"

namespace {

// Records the super chests the map asks for, and the chest's flag as it stood at that moment.
class RegalosQueApuntan final : public regalosEspecialesController {
public:
    std::vector<int> rangos;
    std::vector<int> banderaAlPagar;
    // Records the call instead of paying a gift. The flag is read with a default of 0, so a
    // recorded 1 proves it was written before this call and goes to disk with the save below.
    void generaSuperCofre(int rango) override {
        rangos.push_back(rango);
        banderaAlPagar.push_back(world().prefs().getInt("cofre" + std::to_string(rango), 0));
        world().prefs().save();  // as the gift's wallet operations do
    }
};

// The menu at a campaign state, with a recording gift picker kept across loads.
struct MenuMapas {
    // Keep this declared before mundo. Members are initialised in declaration order, so a later
    // nullptr initialiser would wipe a pointer that the setup callback had stored while mundo was
    // being built.
    RegalosQueApuntan* regalos = nullptr;
    mundoMenu::MundoMenu mundo;

    explicit MenuMapas(int mapaNumerado, std::vector<int> cofresAbiertos = {})
        : mundo([&](engine::World& w) {
              w.prefs().setInt("mapaNumerado", mapaNumerado);
              for (int n : cofresAbiertos) w.prefs().setInt("cofre" + std::to_string(n), 1);
              engine::GameObject& objeto = w.createObject("RegalosEspeciales");
              // The recorder has to outlive scene loads, because tests read it through the raw
              // pointer regalos after the menu has loaded.
              w.keepAcrossLoads(objeto);
              regalos = &objeto.addComponent<RegalosQueApuntan>();
          }) {
        mundo.frames(2);
        mundo.botones("botMapa").clickSeleccionPartida();  // the map screen open, as a player sees it
        mundo.hub().desactivaCanvasCargando();
        mundo.world->system<engine::Audio>().clearPlayed();
    }

    // Taps the object's button as a player would.
    bool toca(std::string_view nombre) {
        // A missing object gives false, so callers assert the result. An object without a Button
        // is not handled: the component is dereferenced directly.
        engine::GameObject* objeto = mundo.world->find(nombre);
        return objeto && objeto->getComponent<engine::Button>()->click();
    }
    // Gives direct access to the handlers, for numbers that have no button and for a chest whose
    // button is gone.
    botonesSeleccionMapaController& relevo() {
        return *mundo.world->find("botonesSeleccionMapa")->getComponent<botonesSeleccionMapaController>();
    }
    int suenan(std::string_view clip) { return mundo.world->system<engine::Audio>().timesPlayed(clip); }
    bool lanzando() { return mundo.lanzador().lanzamientoPendiente(); }
    bool cargando() { return mundo.hub().canvasCargando->alpha == 1.0f; }
};

TEST(botonesSeleccionMapaController, EveryCampaignLevelLaunchesItsRowOnline) {
    // The stored level is 10 and a level is refused only when its number is above it, so the whole
    // table is open. A new menu per level keeps one launch from hiding the next.
    for (int n = 1; n <= tablaMapasNumerados::kNumNiveles; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        MenuMapas m(10);
        EXPECT_EQ(StaticClass::mapaNumeradoSeleccionado, 0);  // cleared when the screen first ran
        ASSERT_TRUE(m.toca("mapa" + std::to_string(n)));
        // Levels count from 1 and rows from 0: level 7 reads row 6.
        const FilaMapaNumerado& fila = tablaMapasNumerados::kFilas[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(StaticClass::mapa, fila.mapa);
        EXPECT_TRUE(StaticClass::esOnline);
        EXPECT_EQ(StaticClass::noche, fila.noche);
        EXPECT_EQ(StaticClass::girado, fila.girado);
        EXPECT_FALSE(StaticClass::mapaLibre);
        EXPECT_EQ(StaticClass::condicion, fila.condicion);
        EXPECT_EQ(StaticClass::muertes, fila.muertes);
        EXPECT_EQ(StaticClass::mapaNumeradoSeleccionado, n);
        EXPECT_TRUE(m.lanzando());
        EXPECT_TRUE(m.cargando());
        EXPECT_EQ(m.suenan("sonidoMadera"), 1);
        EXPECT_EQ(m.suenan("clicCompraDesactivado"), 0);
    }
}

TEST(botonesSeleccionMapaController, ALockedLevelOnlyGivesTheRefusalSound) {
    MenuMapas m(1);
    // The tap itself succeeds because the button stays clickable; the handler then refuses it, as
    // 2 is above the stored 1.
    ASSERT_TRUE(m.toca("mapa2"));
    EXPECT_EQ(m.suenan("clicCompraDesactivado"), 1);
    EXPECT_EQ(m.suenan("sonidoMadera"), 0);
    EXPECT_FALSE(m.lanzando());
    EXPECT_FALSE(m.cargando());
    EXPECT_FALSE(StaticClass::esOnline);
    EXPECT_EQ(StaticClass::mapaNumeradoSeleccionado, 0);
}

TEST(botonesSeleccionMapaController, NumbersOutsideTheCampaignThatAreNotAboveTheStoredLevelPlayLevelOne) {
    struct Caso {
        int mapaNumerado, n;
    };
    // In each pair the number is at or below the stored level, so the lock does not stop it: 25
    // passes against 30, and -3 against 1.
    for (const Caso& c : {Caso{1, 0}, Caso{1, -3}, Caso{11, 11}, Caso{30, 25}}) {
        SCOPED_TRACE(std::to_string(c.mapaNumerado) + " / " + std::to_string(c.n));
        MenuMapas m(c.mapaNumerado);
        m.relevo().seleccionMapa(c.n);
        EXPECT_TRUE(m.lanzando());
        EXPECT_EQ(StaticClass::mapa, 0);
        EXPECT_EQ(StaticClass::muertes, 5);
        // Only the match settings fall back to level one; the selected number is kept as it was
        // given, so 25 stays 25.
        EXPECT_EQ(StaticClass::mapaNumeradoSeleccionado, c.n);
    }
    MenuMapas m(10);
    m.relevo().seleccionMapa(11);  // above the stored level
    EXPECT_FALSE(m.lanzando());
    EXPECT_EQ(m.suenan("clicCompraDesactivado"), 1);
}

TEST(botonesSeleccionMapaController, AFreeMapIsAnOnlineMatchWithNoKillTargetAndNoCampaignLevel) {
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("free map " + std::to_string(n));
        MenuMapas m(1);
        ASSERT_TRUE(m.toca("mapaLibre" + std::to_string(n)));
        // Free maps are numbered from 1 on their buttons but stored from 0, so mapaLibre3 stores
        // map 2.
        EXPECT_EQ(StaticClass::mapa, n - 1);
        EXPECT_TRUE(StaticClass::esOnline);
        EXPECT_TRUE(StaticClass::mapaLibre);
        EXPECT_FALSE(StaticClass::noche);
        EXPECT_FALSE(StaticClass::girado);
        EXPECT_EQ(StaticClass::condicion, 0);
        EXPECT_EQ(StaticClass::muertes, 0);
        EXPECT_EQ(StaticClass::mapaNumeradoSeleccionado, 0);
        EXPECT_TRUE(m.lanzando());
        EXPECT_TRUE(m.cargando());
        EXPECT_EQ(m.suenan("sonidoMadera"), 1);
    }
}

TEST(botonesSeleccionMapaController, AnOfflineMapStoresOnlyTheMap) {
    // Offline maps count from 0 in both the button name and the stored value, unlike the free
    // maps.
    for (int mapa = 0; mapa < 3; ++mapa) {
        SCOPED_TRACE("offline map " + std::to_string(mapa));
        MenuMapas m(1);
        m.mundo.botones("botSeleccionOffline").clickSeleccionPartidaOffline();
        // The hub's button may have added sounds of its own, and the count below must see the
        // map's tap alone.
        m.mundo.world->system<engine::Audio>().clearPlayed();
        engine::GameObject* boton = m.mundo.world->find("mapaOffline" + std::to_string(mapa));
        ASSERT_NE(boton, nullptr);
        ASSERT_TRUE(boton->getComponent<engine::Button>()->click());
        EXPECT_EQ(StaticClass::mapa, mapa);
        EXPECT_FALSE(StaticClass::esOnline);  // as the hub left it
        EXPECT_FALSE(StaticClass::mapaLibre);
        EXPECT_EQ(StaticClass::muertes, 0);
        EXPECT_TRUE(m.lanzando());
        EXPECT_EQ(m.suenan("sonidoMadera"), 1);
    }
}

TEST(botonesSeleccionMapaController, HandlerNumbersOutOfRangeDoNothingAtAll) {
    // Level 11 is the highest chest threshold, so a chest number that slipped through the range
    // check would not be stopped by a closed chest.
    MenuMapas m(11);
    auto& r = m.relevo();
    for (int n : {0, 4, -1}) {
        r.seleccionMapaLibre(n);
        r.seleccionCofre(n);
    }
    // The valid offline range is 0 to 2, so these are the values just outside each end.
    for (int n : {-1, 3}) r.seleccionMapaOffline(n);
    EXPECT_FALSE(m.lanzando());
    EXPECT_FALSE(m.cargando());
    EXPECT_EQ(m.suenan("sonidoMadera") + m.suenan("clicCompraDesactivado"), 0);
    EXPECT_TRUE(m.regalos->rangos.empty());
}

TEST(botonesSeleccionMapaController, AChestOpensOnceFromItsThresholdAndStaysOpenAfterTheMenuReloads) {
    struct Caso {
        int cofre, cerrado, abierto;  // mapaNumerado just below its threshold, and at it
    };
    // The thresholds are 4, 8 and 11. Chest 1, for example, refuses at a stored level of 3 and
    // opens at 4.
    for (const Caso& c : {Caso{1, 3, 4}, Caso{2, 7, 8}, Caso{3, 10, 11}}) {
        SCOPED_TRACE("chest " + std::to_string(c.cofre));
        const std::string nombre = "cofre" + std::to_string(c.cofre);
        {
            // The inner block ends this menu before the next one is built, so the two never exist
            // together.
            MenuMapas m(c.cerrado);
            ASSERT_TRUE(m.toca(nombre));
            EXPECT_EQ(m.suenan("clicCompraDesactivado"), 1);
            EXPECT_TRUE(m.regalos->rangos.empty());
            EXPECT_EQ(m.mundo.prefs().getInt(nombre), 0);
        }
        MenuMapas m(c.abierto);
        ASSERT_TRUE(m.toca(nombre));
        EXPECT_EQ(m.regalos->rangos, std::vector<int>{c.cofre});
        EXPECT_EQ(m.regalos->banderaAlPagar, std::vector<int>{1});  // stored before the gift's saves
        EXPECT_EQ(m.suenan("sonidoMadera"), 1);
        EXPECT_EQ(m.mundo.world->find(nombre), nullptr);  // the opened chest is gone

        // The chest's button no longer exists, so the handler is called directly. The refusal has
        // to come from the stored flag, as the level is still at the threshold.
        m.relevo().seleccionCofre(c.cofre);  // a second try
        EXPECT_EQ(m.regalos->rangos.size(), 1u);
        EXPECT_EQ(m.suenan("clicCompraDesactivado"), 1);

        // The stored level still reaches the threshold after the reload, so only the saved flag
        // can keep the chest away.
        m.mundo.world->loadSceneNow("menu");
        m.mundo.frames(2);
        EXPECT_EQ(m.mundo.world->find(nombre), nullptr);
    }
}

TEST(botonesSeleccionMapaController, TheDirectLaunchOfALevelGoesThroughItsMarkersPath) {
    MenuMapas m(7);
    ParametrosPartida p;
    // Level 7 with a stored level of 7 is the highest one open, and its row sets girado, a
    // condition and a kill target, so a launch that skipped the row would show.
    p.nivelCampana = 7;
    LanzadorDirecto::lanza(*m.mundo.world, p);
    const FilaMapaNumerado& fila = tablaMapasNumerados::kFilas[6];
    EXPECT_EQ(StaticClass::mapa, fila.mapa);
    EXPECT_TRUE(StaticClass::girado);
    EXPECT_EQ(StaticClass::condicion, 3);
    EXPECT_EQ(StaticClass::muertes, 15);
    EXPECT_EQ(StaticClass::mapaNumeradoSeleccionado, 7);
    EXPECT_TRUE(m.lanzando());
}

}  // namespace
