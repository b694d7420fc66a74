/*
 * Test handlers that change the preference store directly and keep no count of their own between
 * calls.
 */
#include "devtools/testSumaExp.h"

#include <string>

#include "menu/NivelMenuController.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "state/ClavesPreferencias.h"

void testSumaExp::test_sumaYCheckExperiencia() {
    auto& prefs = world().prefs();
    prefs.setInt(claves::kExperienciaMenu, prefs.getInt(claves::kExperienciaMenu, 0) + NivelMenuController::kExperienciaTest);
    // The new total is already in the store here, so without a level display only the refresh is
    // skipped.
    if (NivelMenuController* nivel = nivelMenuScript.get()) nivel->checkNivelMenu();
    else world().log().warning("testSumaExp: no nivelMenuScript set; the level is not shown again");
}

void testSumaExp::test_BorraPP() {
    world().prefs().deleteAll();
    world().prefs().save();
}

void testSumaExp::test_10partidasJugadas() {
    auto& prefs = world().prefs();
    // A missing key reads as 0, so the first call after test_BorraPP() stores 1.
    const int partidas = prefs.getInt(claves::kPartidasJugadas, 0) + 1;
    prefs.setInt(claves::kPartidasJugadas, partidas);
    world().log().info("Partidas jugadas: " + std::to_string(partidas));
    prefs.save();
}
