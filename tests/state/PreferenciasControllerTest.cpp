// First-run values of the preference store and what a later start repairs.
#include "state/PreferenciasController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "state/ClavesPreferencias.h"
#include "state/fechaBinaria.h"

namespace {

using namespace std::chrono;

// The world's clock and the seeded times come from this one instant, so the results don't depend
// on the day the tests run.
const fechaBinaria::Instante kAhora = sys_days{year{2026} / 12 / 26} + hours{8};

// Runs the defaults component once in a world whose store is `prefs`'s contents.
void arranca(engine::World& world) {
    // The clock goes in before the component exists, because the component has done its work by
    // the time addComponent returns; the tests read the store straight afterwards. A second call
    // in the same world adds another component over the same store, which is how a later start is
    // played.
    world.device().setClock([] { return kAhora; });
    world.createObject("Configuracion").addComponent<PreferenciasController>();
}

TEST(PreferenciasController, AFreshInstallationGetsEveryFirstRunValue) {
    const char* zonaAnterior = std::getenv("TZ");
    // Copied before setenv runs, because the pointer from getenv may no longer be valid once the
    // environment changes.
    const std::string anterior = zonaAnterior ? zonaAnterior : "";
    // UTC keeps the local hour at 8 whatever the machine's own setting, and tzset makes the C
    // library take up the new zone.
    setenv("TZ", "UTC", 1);
    tzset();
    struct Restaura {
        std::string zona;
        bool habia;
        // Runs on every normal way out of the test. The object is declared before the world, so
        // the world is destroyed first, still under UTC. A variable that was unset is removed
        // again, which is why habia is kept beside the string.
        ~Restaura() {
            if (habia) setenv("TZ", zona.c_str(), 1);
            else unsetenv("TZ");
            tzset();
        }
    } restaura{anterior, zonaAnterior != nullptr};
    engine::World world;
    arranca(world);
    auto& prefs = world.prefs();
    struct Entero {
        const char* clave;
        int valor;
    };
    const Entero enteros[] = {
        {"monedas", 5000}, {"diamantes", 3}, {"diamantesIniciales", 1}, {"llaves", 0}, {"nivelMenu", 1},
        {"experienciaMenu", 0}, {"mapaNumerado", 1}, {"barco0", 1}, {"bala0", 1}, {"personaje0", 1},
        {"barcoSeleccionadoInt", 0}, {"balaSeleccionadoInt", 0}, {"personajeSeleccionadoInt", 0},
        {"ultimRankTodas", 999999}, {"ultimRankMejor", 999999}, {"partidasParaValoracion", 5},
        {"valoracionHecha", 0}, {"partidasJugadas", 0}, {"musica", 1}, {"cofre1", 0}, {"cofre3", 0},
        {"regaloLvl2", 0}, {"regaloLvl25", 0}, {"dia1", 0}, {"dia7", 0}, {"numValoracionesAndroidPedidas", 0},
        {"primeraValoraconAndroid", 0}, {"terceraValoraconAndroid", 0},
    };
    for (const auto& e : enteros) {
        SCOPED_TRACE(e.clave);
        EXPECT_TRUE(prefs.hasKey(e.clave));
        // A missing key would read as -7, which no row expects, so even the rows of 0 show that
        // the value was really written.
        EXPECT_EQ(prefs.getInt(e.clave, -7), e.valor);
    }
    EXPECT_EQ(prefs.getString("nombreServer"), "-");
    EXPECT_EQ(prefs.getString("barcoSeleccionado"), "barco0");
    EXPECT_EQ(prefs.getString("balaSeleccionado"), "bala0");
    EXPECT_EQ(prefs.getString("personajeSeleccionado"), "personaje0");
    EXPECT_FALSE(prefs.hasKey("barco1"));
    EXPECT_FALSE(prefs.hasKey("nombre"));

    // Ten calendar years before 2026-12-26 08:00, read in the zone the test runs under.
    const auto haceDiez = sys_days{year{2016} / 12 / 26} + hours{8};
    // Counted in calendar years, the ten years are 3652 days here because two leap days fall in
    // between; 10 * 365 would be two days off.
    for (const char* clave : {"ultimoSetMisiones", "ultimoAd4000Gratis", "ultimoRegaloDiario"}) {
        SCOPED_TRACE(clave);
        EXPECT_EQ(fechaBinaria::decodifica(prefs.getString(clave)), haceDiez);
    }
    EXPECT_EQ(prefs.getString("ultimoCofre"), prefs.getString("ultimoSetMisiones"));
}

TEST(PreferenciasController, ALaterStartFillsOnlyWhatIsMissingAndRepairsItemZeroAndSelections) {
    engine::World world;
    auto& prefs = world.prefs();
    const std::string setAntiguo = fechaBinaria::codifica(kAhora - hours{24 * 3});
    prefs.setString("ultimoSetMisiones", setAntiguo);  // "ultimoCofre" missing (its chest was collected)
    prefs.setInt("monedas", 120);
    prefs.setInt("diamantes", 40);
    prefs.setInt("diamantesIniciales", 1);
    // Item 0 must be owned, so a stored 0 is put back to 1. Of the selections below, -5 becomes 0,
    // while 7 stays although no key here marks barco7 as owned.
    prefs.setInt("barco0", 0);
    prefs.setInt("barcoSeleccionadoInt", 7);
    prefs.setInt("balaSeleccionadoInt", -5);
    prefs.setString("personajeSeleccionado", "personaje4");
    prefs.setInt("nivelMenu", -1);  // a stored -1 counts as missing
    prefs.setInt("dia3", 1);
    prefs.setString("ultimoRegaloDiario", fechaBinaria::codifica(kAhora));
    prefs.setInt("numValoracionesAndroidPedidas", 2);  // the prompt flags are not written again
    arranca(world);

    EXPECT_EQ(prefs.getString("ultimoSetMisiones"), setAntiguo);
    // A fresh store gets both times together. Here the mission set's time is present, so the
    // missing chest time is left missing.
    EXPECT_FALSE(prefs.hasKey("ultimoCofre"));
    EXPECT_EQ(prefs.getInt("monedas"), 120);
    EXPECT_EQ(prefs.getInt("diamantes"), 40);
    EXPECT_EQ(prefs.getInt("barco0"), 1);
    EXPECT_EQ(prefs.getInt("barcoSeleccionadoInt"), 7);
    EXPECT_EQ(prefs.getInt("balaSeleccionadoInt"), 0);
    EXPECT_EQ(prefs.getString("personajeSeleccionado"), "personaje4");
    EXPECT_EQ(prefs.getInt("nivelMenu"), 1);
    EXPECT_EQ(prefs.getInt("dia3"), 1);  // the daily cycle was not restarted
    EXPECT_EQ(prefs.getInt("numValoracionesAndroidPedidas"), 2);
    EXPECT_FALSE(prefs.hasKey("primeraValoraconAndroid"));
}

// What play has changed is never put back to its first-run value by a later start.
TEST(PreferenciasController, ALaterStartKeepsEveryRowPlayHasChanged) {
    engine::World world;
    auto& prefs = world.prefs();
    arranca(world);  // the first start
    struct Fila {
        std::string clave;
        int valor;
    };
    std::vector<Fila> jugadas = {{"musica", 0}, {"mapaNumerado", 7}};
    for (auto clave : claves::clavesCofreMapa) jugadas.push_back({std::string(clave), 1});
    for (auto clave : claves::clavesRegaloNivel) jugadas.push_back({std::string(clave), 1});
    for (auto clave : claves::kCodigosPromocionales) jugadas.push_back({std::string(clave), 1});
    // The first four days hold 1 and the rest 0, a cycle stopped halfway. With the last gift 20
    // hours before the clock's time, a later start must not begin it again.
    for (std::size_t d = 0; d < claves::clavesRegaloDiario.size(); ++d)
        jugadas.push_back({std::string(claves::clavesRegaloDiario[d]), d < 4 ? 1 : 0});
    for (const Fila& fila : jugadas) prefs.setInt(fila.clave, fila.valor);
    const std::string ultimoRegalo = fechaBinaria::codifica(kAhora - hours{20});
    prefs.setString("ultimoRegaloDiario", ultimoRegalo);

    arranca(world);  // a later start

    for (const Fila& fila : jugadas) {
        SCOPED_TRACE(fila.clave);
        EXPECT_EQ(prefs.getInt(fila.clave, -7), fila.valor);
    }
    EXPECT_EQ(prefs.getString("ultimoRegaloDiario"), ultimoRegalo);
}

TEST(PreferenciasController, StartingDiamondsAreGivenOncePerInstallation) {
    engine::World world;
    arranca(world);
    // The first start gave 3 diamonds and wrote diamantesIniciales as 1, so the second must leave
    // this 0 alone and not top it up.
    world.prefs().setInt("diamantes", 0);  // spent
    arranca(world);
    EXPECT_EQ(world.prefs().getInt("diamantes"), 0);
}

TEST(PreferenciasController, SavesTheStoreOnceItIsDone) {
    // The process id keeps test runs going on at the same time from sharing a folder.
    const auto carpeta = std::filesystem::temp_directory_path() / ("broadside-prefs-" + std::to_string(::getpid()));
    // Leftovers of a broken run must go first, or old values on disk could satisfy the checks.
    std::filesystem::remove_all(carpeta);
    {
        // The inner scope ends the world, and the store it owns, before the file is opened again
        // below, so the values read there come from disk.
        engine::World world;
        world.setPrefs(std::make_unique<engine::PreferenceStore>(carpeta / "prefs.sqlite", world.log()));
        arranca(world);
    }
    engine::World otra;
    engine::PreferenceStore guardada(carpeta / "prefs.sqlite", otra.log());
    EXPECT_EQ(guardada.getInt("monedas"), 5000);
    EXPECT_EQ(guardada.getString("nombreServer"), "-");
    std::filesystem::remove_all(carpeta);
}

}  // namespace
