// The register of first-run values, created in its fixed order.
#include "state/PreferenciasController.h"

#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "state/ClavesPreferencias.h"
#include "state/fechaBinaria.h"

namespace {

// A missing integer key reads -1 with default -1 (so a stored -1 counts as missing too);
// a missing string key reads "".
bool faltaEntero(const engine::PreferenceStore& prefs, std::string_view clave) { return prefs.getInt(clave, -1) == -1; }
// A stored empty string counts as missing too, so it is replaced by the initial value.
bool faltaTexto(const engine::PreferenceStore& prefs, std::string_view clave) { return prefs.getString(clave, "").empty(); }

// Writes only when the key is missing, so running the register again leaves the player's stored
// values alone.
void enteroSiFalta(engine::PreferenceStore& prefs, std::string_view clave, int valor) {
    if (faltaEntero(prefs, clave)) prefs.setInt(clave, valor);
}

}  // namespace

// Runs through the whole register on each awake. Most steps write only what is missing, and a
// single save at the end covers them all.
void PreferenciasController::awake() {
    auto& prefs = world().prefs();
    if (faltaTexto(prefs, claves::kNombreServer)) prefs.setString(claves::kNombreServer, "-");
    creaFechasSiFaltan();
    creaProgresoSiFalta();
    // The starting diamonds are granted once, with kDiamantesIniciales as the marker. This comes
    // after creaProgresoSiFalta, which may have just put 0 in the balance, and overwrites it. Once
    // the marker is 1, a missing balance is recreated as 0 and the grant is not repeated.
    if (prefs.getInt(claves::kDiamantesIniciales, 0) == 0) {
        prefs.setInt(claves::kDiamantes, kDiamantesIniciales);
        prefs.setInt(claves::kDiamantesIniciales, 1);
    }
    enteroSiFalta(prefs, claves::kLlaves, 0);
    // The first item of each catalogue is always owned, whatever happened to its key.
    prefs.setInt(std::string(claves::kPrefijoBarco) + "0", 1);
    prefs.setInt(std::string(claves::kPrefijoBala) + "0", 1);
    prefs.setInt(std::string(claves::kPrefijoPersonaje) + "0", 1);
    reparaSelecciones();
    creaAjustesSiFaltan();
    creaValoracionesSiFaltan();
    prefs.save();
}

// Missing dates are set ten years back from the device clock, so a wait measured from them has
// long since run out.
void PreferenciasController::creaFechasSiFaltan() {
    auto& prefs = world().prefs();
    auto haceTiempo = [this] { return fechaBinaria::codifica(fechaBinaria::haceDiezAnios(world().device().now())); };
    if (faltaTexto(prefs, claves::kUltimoSetMisiones)) {
        prefs.setString(claves::kUltimoSetMisiones, haceTiempo());
        // Takes the text just stored instead of calling haceTiempo again, so both dates start out
        // identical.
        prefs.setString(claves::kUltimoCofre, prefs.getString(claves::kUltimoSetMisiones));
    }
    if (faltaTexto(prefs, claves::kUltimoAd4000Gratis)) prefs.setString(claves::kUltimoAd4000Gratis, haceTiempo());
    if (faltaTexto(prefs, claves::kUltimoRegaloDiario)) {
        prefs.setString(claves::kUltimoRegaloDiario, haceTiempo());
        // A new cycle date clears the seven day marks with it; otherwise days collected in an
        // earlier cycle would still read as 1.
        for (auto dia : claves::clavesRegaloDiario) prefs.setInt(dia, 0);
    }
}

// Each key is tested by itself, so one that is missing gets its first-run value without resetting
// the rest of the progress.
void PreferenciasController::creaProgresoSiFalta() {
    auto& prefs = world().prefs();
    enteroSiFalta(prefs, claves::kPartidasParaValoracion, kPartidasParaValoracion);
    enteroSiFalta(prefs, claves::kValoracionHecha, 0);
    enteroSiFalta(prefs, claves::kPartidasJugadas, 0);
    enteroSiFalta(prefs, claves::kNivelMenu, 1);
    enteroSiFalta(prefs, claves::kExperienciaMenu, 0);
    enteroSiFalta(prefs, claves::kMonedas, kMonedasIniciales);
    enteroSiFalta(prefs, claves::kDiamantes, 0);
    enteroSiFalta(prefs, claves::kUltimRankTodas, kSinRanking);
    enteroSiFalta(prefs, claves::kUltimRankMejor, kSinRanking);
}

// Makes sure each kind has a selection, stored both as an ownership key and as an index.
void PreferenciasController::reparaSelecciones() {
    struct Seleccion {
        std::string_view clave, claveInt, valorInicial;
    };
    constexpr Seleccion kSelecciones[] = {
        {claves::kBarcoSeleccionado, claves::kBarcoSeleccionadoInt, "barco0"},
        {claves::kBalaSeleccionado, claves::kBalaSeleccionadoInt, "bala0"},
        {claves::kPersonajeSeleccionado, claves::kPersonajeSeleccionadoInt, "personaje0"},
    };
    auto& prefs = world().prefs();
    for (const auto& seleccion : kSelecciones) {
        if (faltaTexto(prefs, seleccion.clave)) prefs.setString(seleccion.clave, seleccion.valorInicial);
        // A missing index reads -1 and becomes 0, as does any other negative value; a stored 3
        // stays 3.
        if (prefs.getInt(seleccion.claveInt, -1) < 1) prefs.setInt(seleccion.claveInt, 0);
    }
}

// Music and the numbered map start at 1, while map chests, level gifts and promotional codes start
// at 0, meaning not done yet.
void PreferenciasController::creaAjustesSiFaltan() {
    auto& prefs = world().prefs();
    enteroSiFalta(prefs, claves::kMusica, 1);
    enteroSiFalta(prefs, claves::kMapaNumerado, 1);
    for (auto clave : claves::clavesCofreMapa) enteroSiFalta(prefs, clave, 0);
    for (auto clave : claves::clavesRegaloNivel) enteroSiFalta(prefs, clave, 0);
    for (auto clave : claves::kCodigosPromocionales) enteroSiFalta(prefs, clave, 0);
}

void PreferenciasController::creaValoracionesSiFaltan() {
    auto& prefs = world().prefs();
    // The counter stands for the whole group: while it exists the three prompt flags are left
    // untouched, and when it is missing they all go back to 0 along with it.
    if (!faltaEntero(prefs, claves::kNumValoracionesAndroidPedidas)) return;
    prefs.setInt(claves::kNumValoracionesAndroidPedidas, 0);
    for (auto clave : claves::clavesValoracion) prefs.setInt(clave, 0);
}
