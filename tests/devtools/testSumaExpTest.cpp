// The menu's three test buttons, clicked: experience that the level display shows at once, the
// whole store wiped and saved (first-run values back at the next start), one more match saved.
#include "devtools/testSumaExp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CarpetaPrueba.h"
#include "fixtures/Avanzar.h"
#include "menu/NivelMenuController.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "scenes/Escenas.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEscenas.h"
#include "state/PreferenciasController.h"

namespace {

// The game booted on a store file, with the level display and the three buttons of the test panel.
struct PanelPruebas {
    // Owns the objects that the raw pointers below refer to, so those are valid only as long as
    // this panel.
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    testSumaExp* pruebas = nullptr;
    NivelMenuController* nivel = nullptr;
    engine::TextLabel* numeroNivel = nullptr;
    engine::Button* sumaExperiencia = nullptr;
    engine::Button* borraTodo = nullptr;
    engine::Button* unaPartidaMas = nullptr;

    // The store goes in before the first scene loads, because booting writes the first-run values
    // to it: the wiping test finds the initial coins on disk straight after this constructor. The
    // display, its label and the script are linked before the one frame at the end, so they run
    // that frame already connected.
    explicit PanelPruebas(const std::filesystem::path& almacen) {
        world->log().startCapture();
        world->setPrefs(std::make_unique<engine::PreferenceStore>(almacen, world->log()));
        escenas::registra(*world);
        world->loadSceneNow(kEscenaPrimera);
        engine::GameObject& display = world->createObject("nivelMenu");
        nivel = &display.addComponent<NivelMenuController>();
        numeroNivel = &world->createObject("text_nivelMenu", &display.transform()).addComponent<engine::TextLabel>();
        nivel->text_nivelMenu = numeroNivel->handleAs<engine::TextLabel>();
        pruebas = &world->createObject("testSumaExp").addComponent<testSumaExp>();
        pruebas->nivelMenuScript = nivel->handleAs<NivelMenuController>();
        sumaExperiencia = &boton("test_sumaYCheckExperiencia", &testSumaExp::test_sumaYCheckExperiencia);
        borraTodo = &boton("test_BorraPP", &testSumaExp::test_BorraPP);
        unaPartidaMas = &boton("test_10partidasJugadas", &testSumaExp::test_10partidasJugadas);
        fixtures::avanzarFrames(*world, 1);
    }

    // The listener keeps the panel's address and the chosen method, and looks up pruebas only at
    // the click. The panel must therefore stay where it was built while its buttons can be
    // clicked.
    engine::Button& boton(const std::string& nombre, void (testSumaExp::*handler)()) {
        auto& b = world->createObject(nombre).addComponent<engine::Button>();
        b.onClick.addListener([this, handler] { (pruebas->*handler)(); });
        return b;
    }
    engine::PreferenceStore& prefs() { return world->prefs(); }
};

// What is on disk, read by a store of its own.
int guardado(const std::filesystem::path& almacen, std::string_view clave, int siFalta) {
    // The store is a temporary that is gone when the function returns, and its separate log adds
    // nothing to the panel's captured lines. Callers pass -1 as siFalta to recognise a missing
    // key.
    engine::Log log;
    return engine::PreferenceStore(almacen, log).getInt(clave, siFalta);
}

// The cases sit on the level limits: 3749 + 1500 = 5249 is still level 2, while 3750 + 1500 = 5250
// is already level 3. A missing key counts as 0, so the first click gives 1500.
TEST(testSumaExp, EachExperienceClickAdds1500AndTheLevelShowsIt) {
    struct Caso {
        int antes;  // -1: the key is missing
        int despues;
        const char* nivel;
    };
    // Level 1 ends at 2500 experience, level 2 at 5250.
    for (const Caso caso : {Caso{-1, 1500, "1"}, Caso{1000, 2500, "2"}, Caso{3749, 5249, "2"}, Caso{3750, 5250, "3"}}) {
        SCOPED_TRACE(caso.antes);
        CarpetaPrueba carpeta;
        PanelPruebas panel(carpeta.raiz / "prefs.sqlite");
        // Removed outright, so the case does not depend on what booting stored under this key.
        if (caso.antes < 0) panel.prefs().deleteKey(claves::kExperienciaMenu);
        else panel.prefs().setInt(claves::kExperienciaMenu, caso.antes);
        ASSERT_TRUE(panel.sumaExperiencia->click());
        EXPECT_EQ(panel.prefs().getInt(claves::kExperienciaMenu, -1), caso.despues);
        // No frame is stepped after the click, so the label must have been refreshed during the
        // click itself.
        EXPECT_EQ(panel.numeroNivel->text, caso.nivel);
    }
}

TEST(testSumaExp, WipingTheStoreClearsTheFirstRunValuesOnDiskUntilTheNextStart) {
    CarpetaPrueba carpeta;
    const auto almacen = carpeta.raiz / "prefs.sqlite";
    {
        // The inner block ends the first panel's life, so the reads below also show that closing
        // the game does not write the wiped values back.
        PanelPruebas panel(almacen);
        ASSERT_EQ(guardado(almacen, claves::kMonedas, -1), PreferenciasController::kMonedasIniciales);
        // A value changed after boot, so the wipe has to remove more than the first-run amount.
        panel.prefs().setInt(claves::kMonedas, 777);
        ASSERT_TRUE(panel.borraTodo->click());
        EXPECT_FALSE(panel.prefs().hasKey(claves::kMonedas));
        EXPECT_FALSE(panel.prefs().hasKey(claves::kMusica));
    }
    EXPECT_EQ(guardado(almacen, claves::kMonedas, -1), -1);
    EXPECT_EQ(guardado(almacen, claves::kMusica, -1), -1);
    // A second boot on the same, now empty, store must behave like a first run and hand out the
    // initial coins again.
    PanelPruebas otraVez(almacen);
    EXPECT_EQ(otraVez.prefs().getInt(claves::kMonedas, -1), PreferenciasController::kMonedasIniciales);
}

TEST(testSumaExp, EachMatchClickCountsOneMoreSavesAndLogsTheCount) {
    CarpetaPrueba carpeta;
    const auto almacen = carpeta.raiz / "prefs.sqlite";
    PanelPruebas panel(almacen);
    panel.prefs().setInt(claves::kPartidasJugadas, 9);
    ASSERT_TRUE(panel.unaPartidaMas->click());
    // Read from disk while the panel is still open, so the click has to save by itself and not
    // leave it to shutdown.
    EXPECT_EQ(guardado(almacen, claves::kPartidasJugadas, -1), 10);
    // The count must be the last thing logged, so nothing may be logged after it during the click.
    EXPECT_EQ(panel.world->log().captured().back(), "Partidas jugadas: 10");
    // Without the key the count starts from 0, so one click stores 1.
    panel.prefs().deleteKey(claves::kPartidasJugadas);
    ASSERT_TRUE(panel.unaPartidaMas->click());
    EXPECT_EQ(guardado(almacen, claves::kPartidasJugadas, -1), 1);
    EXPECT_EQ(panel.world->log().captured().back(), "Partidas jugadas: 1");
}

}  // namespace
