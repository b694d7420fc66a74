/*
 * Dresses the campaign map from a single number, the level reached. Levels and joins before it are
 * unlocked, the level itself is highlighted, and chests follow their own thresholds plus a flag in
 * preferences. Elements are only unlocked or highlighted here, so one not reached keeps the look
 * it already had.
 */
#include "menu/SeleccionMenuController.h"

#include "menu/cofreMapasController.h"
#include "menu/mapaConcretoController.h"
#include "menu/mapaLibreController.h"
#include "menu/unionesMapasController.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "state/ClavesPreferencias.h"

namespace {

// "mapaNumerado" that opens each chest: reaching level 4, level 8, and finishing the campaign.
constexpr std::array<int, SeleccionMenuController::kNumCofres> kUmbralesCofre{4, 8, 11};

// Calls one method on the first `hasta` elements, stopping at the array's end and skipping empty
// handles.
template <class T, std::size_t N>
void cadaUno(const std::array<engine::Handle<T>, N>& elementos, int hasta, void (T::*operacion)()) {
    for (int i = 0; i < hasta && i < static_cast<int>(N); ++i)
        if (T* e = elementos[static_cast<std::size_t>(i)].get()) (e->*operacion)();
}

}  // namespace

// Chests count from 1 and nothing is checked here: n must be within 1..kNumCofres.
int SeleccionMenuController::umbralCofre(int n) { return kUmbralesCofre[static_cast<std::size_t>(n - 1)]; }

void SeleccionMenuController::start() { checkEstados(world().prefs().getInt(claves::kMapaNumerado, 1)); }

void SeleccionMenuController::checkEstados(int estadoMapas) {
    checkCofres(estadoMapas);
    if (estadoMapas >= 1 && estadoMapas <= kNumMapas) {
        // State 5 unlocks levels 1 to 4 and the joins 1 to 4, and highlights level 5.
        cadaUno(mapa, estadoMapas - 1, &mapaConcretoController::setDesbloqueado);
        if (mapaConcretoController* actual = mapa[static_cast<std::size_t>(estadoMapas - 1)].get()) actual->setResaltado();
        cadaUno(union_, estadoMapas - 1, &unionesMapasController::setDesbloqueado);
    } else {
        // Past the last level there is none left to highlight, so everything is unlocked.
        cadaUno(mapa, kNumMapas, &mapaConcretoController::setDesbloqueado);
        cadaUno(union_, kNumMapas - 1, &unionesMapasController::setDesbloqueado);
    }
    cadaUno(mapaLibre, kNumMapasLibres, &mapaLibreController::setDesbloqueado);
}

// State 9 passes 4 and 8 but not 11, so chests 1 and 2 change and chest 3 is left alone.
void SeleccionMenuController::checkCofres(int estadoMapas) {
    const engine::PreferenceStore& prefs = world().prefs();
    // The chests open in order: the first threshold not reached ends the walk.
    for (int n = 1; n <= kNumCofres && estadoMapas >= umbralCofre(n); ++n) {
        cofreMapasController* c = cofre[static_cast<std::size_t>(n - 1)].get();
        if (!c) continue;
        // A non-zero flag shows the chest as unlocked; zero highlights it.
        if (prefs.getInt(claves::clavesCofreMapa[static_cast<std::size_t>(n - 1)], 0) != 0)
            c->setDesbloqueado();
        else
            c->setResaltado();
    }
}

void SeleccionMenuController::testEstados() {
    world().prefs().setInt(claves::kMapaNumerado, auxTestEstados);
    checkEstados(auxTestEstados);
    // Advances after showing, so each call displays the next state.
    ++auxTestEstados;
}
