// A new player's first session through the real executable, from an empty data folder, played by
// the script tests/app/primeraSesion.txt: a ship bought, campaign level 1, the revive refused, the
// doubled summary, the daily reward, a second match, quit. The store it leaves must hold what the
// run's own log says was paid; one seed replays the same session and another plays another.
#include <gtest/gtest.h>

#include "fixtures/Ejecutable.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "state/ClavesPreferencias.h"
#include "state/PreferenciasController.h"
#include "state/TablaCatalogo.h"

namespace {

namespace fs = std::filesystem;

// Plays whole scripted sessions and checks the store each leaves against the payments in its log.
// juega runs one process per seed in parallel, waits for them all, then turns each log into
// summaries, doublings and daily rewards. One test opens the store and rebuilds the coin balance
// from those numbers; the other compares stores and summary lines between sessions. The stores are
// opened only after juega returns, when the processes have ended.
constexpr const char* kGuion = BROADSIDE_TEST_DIR "/app/primeraSesion.txt";
// The first seed's session must meet every expectation of the payment test; the other only has to
// finish two matches and differ from it.
constexpr std::uint32_t kSemilla = 6, kOtraSemilla = 3;
constexpr int kLimiteSegundos = 1500;  // game time; the script quits long before
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizado = true;
#else
constexpr bool kSanitizado = false;
#endif

// The log line is kept whole beside its parsed values, so that two sessions can be compared on
// everything a summary prints.
struct Resumen {
    bool ganada;
    int recompensa;
    std::string linea;
};

// Filled in two steps: the session's thread stores the execution, and the lists are read from its
// log once all threads have ended.
struct Sesion {
    ejecutable::Ejecucion ejecucion;
    std::vector<Resumen> resumenes;  // one per match, in order
    std::vector<int> doblados;       // the rewards paid a second time
    std::vector<int> diarias;        // the coins of each daily reward collected
    fs::path datos;
};

// The captured groups of every log line the pattern matches whole.
std::vector<std::vector<std::string>> coincidencias(const std::string& log, const std::regex& patron) {
    std::vector<std::vector<std::string>> resultado;
    std::istringstream entrada(log);
    std::smatch m;
    for (std::string linea; std::getline(entrada, linea);)
        if (std::regex_match(linea, m, patron)) resultado.emplace_back(m.begin(), m.end());
    return resultado;
}

// The pattern's first group must capture digits only, since std::stoi throws on text that starts
// with no number.
std::vector<int> numerosDe(const std::string& log, const std::regex& patron) {
    std::vector<int> resultado;
    for (const auto& grupos : coincidencias(log, patron)) resultado.push_back(std::stoi(grupos[1]));
    return resultado;
}

std::vector<Resumen> resumenesDe(const std::string& log) {
    // A line such as "summary: won after 95 s, ...: reward 120, coins 620" gives true, 120 and the
    // line itself. The doubling's line starts with "summary doubled:", so it does not match and is
    // not counted as another match.
    static const std::regex patron(R"(summary: (won|lost) after \d+ s, .*: reward (\d+), coins \d+)");
    std::vector<Resumen> resultado;
    for (const auto& g : coincidencias(log, patron)) resultado.push_back({g[1] == "won", std::stoi(g[2]), g[0]});
    return resultado;
}

// Every stored value a session can change, dates aside, as one text.
std::string valoresGuardados(const engine::PreferenceStore& prefs) {
    std::vector<std::string> claves{std::string(claves::kPartidasJugadas), std::string(claves::kNivelMenu),
                                    std::string(claves::kExperienciaMenu), std::string(claves::kMapaNumerado),
                                    std::string(claves::kUltimRankTodas), std::string(claves::kUltimRankMejor)};
    auto agrega = [&claves](const auto& lista) {
        for (const auto& clave : lista) claves.emplace_back(clave);
    };
    agrega(claves::monedero);
    agrega(claves::clavesSeleccion);
    agrega(claves::clavesMision);
    agrega(claves::contadoresMisionTotales);
    agrega(claves::contadoresMisionEnPartida);
    agrega(claves::clavesRegaloDiario);
    agrega(claves::clavesCofreMapa);
    agrega(claves::clavesRegaloNivel);
    const std::pair<std::string_view, TipoSwipe> inventarios[] = {
        {claves::kPrefijoBarco, TipoSwipe::Barco}, {claves::kPrefijoBala, TipoSwipe::Bala},
        {claves::kPrefijoPersonaje, TipoSwipe::Personaje}};
    // One key for each catalogue row, the prefix followed by the row's index, so the comparison
    // covers what is not owned as well.
    for (const auto& [prefijo, tipo] : inventarios)
        for (std::size_t m = 0; m < tablaCatalogo::filas(tipo).size(); ++m)
            claves.push_back(std::string(prefijo) + std::to_string(m));
    std::string texto;
    // Each key is read both as a number and as text, so the list needs no types. The fallbacks
    // INT_MIN and "-" give an absent key a line of its own, and a key present in only one store
    // makes the texts differ.
    for (const auto& clave : claves)
        texto += clave + "=" + std::to_string(prefs.getInt(clave, INT_MIN)) + "/" + prefs.getString(clave, "-") + "\n";
    return texto;
}

class PrimeraSesionCli : public ::testing::Test {
protected:
    void SetUp() override {
        carpeta_ = fs::temp_directory_path() / ("broadside-sesion-" + std::to_string(::getpid()));
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    // Each session in a folder of its own, all at once.
    std::vector<Sesion> juega(const std::vector<std::uint32_t>& semillas) {
        // Sized before any thread starts and never resized: each thread holds a reference to its
        // own element, which a reallocation would leave dangling.
        std::vector<Sesion> sesiones(semillas.size());
        std::vector<std::thread> hilos;
        for (std::size_t i = 0; i < semillas.size(); ++i) {
            const fs::path carpeta = carpeta_ / std::to_string(i);
            fs::create_directories(carpeta);
            sesiones[i].datos = carpeta / "datos";
            // The folder and the seed are captured by value, because the loop's folder is gone
            // before the thread needs it. No two threads write the same session, so they need no
            // lock.
            hilos.emplace_back([&sesion = sesiones[i], carpeta, semilla = semillas[i]] {
                sesion.ejecucion = ejecutable::ejecuta(
                    carpeta, "",
                    "--headless --seconds " + std::to_string(kLimiteSegundos) + " --seed " + std::to_string(semilla) +
                        " --data-dir " + sesion.datos.string() + " --script " + kGuion);
            });
        }
        // The logs can be read only after this, and destroying a thread that was not joined would
        // terminate the test program.
        for (auto& hilo : hilos) hilo.join();
        for (Sesion& sesion : sesiones) {
            sesion.resumenes = resumenesDe(sesion.ejecucion.errores);
            sesion.doblados = numerosDe(sesion.ejecucion.errores, std::regex(R"(summary doubled: reward (\d+), coins \d+)"));
            sesion.diarias = numerosDe(sesion.ejecucion.errores, std::regex(R"(daily reward: day \d+, (\d+) coins)"));
        }
        return sesiones;
    }

    fs::path carpeta_;
};

// Whole sessions take minutes under the sanitizers (two matches against 25 bots each): there
// they run only when asked for; the soak covers matches under the sanitizers.
void saltaSinPedirlo() {
    if (kSanitizado && !std::getenv("BROADSIDE_FULL_PLAYTHROUGH"))
        GTEST_SKIP() << "sanitized build: set BROADSIDE_FULL_PLAYTHROUGH=1 to play the whole session";
}

TEST_F(PrimeraSesionCli, TheStoreHoldsWhatTheSessionPaid) {
    saltaSinPedirlo();
    if (IsSkipped()) return;
    const std::vector<Sesion> sesiones = juega({kSemilla});
    const Sesion& sesion = sesiones[0];
    ASSERT_EQ(sesion.ejecucion.codigo, 0) << sesion.ejecucion.errores;
    ASSERT_EQ(sesion.resumenes.size(), 2u) << sesion.ejecucion.errores;
    ASSERT_EQ(sesion.doblados.size(), 1u) << "the first summary's free doubling";
    // Doubling pays the same reward a second time: a summary of 120 logs another 120, not 240.
    EXPECT_EQ(sesion.doblados[0], sesion.resumenes[0].recompensa);
    EXPECT_EQ(sesion.ejecucion.errores.find("a press cannot reach"), std::string::npos) << sesion.ejecucion.errores;

    engine::Log log;
    const engine::PreferenceStore prefs(sesion.datos / engine::PreferenceStore::kFileName, log);
    // Looked for after the store is opened above, so it covers the session and this opening alike.
    EXPECT_FALSE(fs::exists(sesion.datos / (std::string(engine::PreferenceStore::kFileName) + ".broken-1")));

    const auto barcos = tablaCatalogo::filas(TipoSwipe::Barco);
    std::vector<int> comprados;
    // Row 0 is left out, so only ships beyond the first count as purchases.
    for (int m = 1; m < static_cast<int>(barcos.size()); ++m)
        if (prefs.getInt(std::string(claves::kPrefijoBarco) + std::to_string(m), 0) == 1) comprados.push_back(m);
    ASSERT_EQ(comprados.size(), 1u) << "one ship bought";
    const int barco = comprados.front();
    // The selection is stored twice, as the row number and as the ship's inventory key, and both
    // must name the ship just bought.
    EXPECT_EQ(prefs.getInt(claves::kBarcoSeleccionadoInt, -1), barco);
    EXPECT_EQ(prefs.getString(claves::kBarcoSeleccionado), std::string(claves::kPrefijoBarco) + std::to_string(barco));

    const std::vector<int>& diarias = sesion.diarias;
    ASSERT_EQ(diarias.size(), 1u) << "one daily reward collected";
    int recogidos = 0;
    for (const auto dia : claves::clavesRegaloDiario) recogidos += prefs.getInt(dia, 0);
    EXPECT_EQ(recogidos, 1);

    int ganado = 0;  // what the summaries paid, each once
    for (const Resumen& r : sesion.resumenes) ganado += r.recompensa;
    int pagado = ganado;
    for (int d : sesion.doblados) pagado += d;
    // With rewards of 100 and 60, the first doubled, and a daily reward of 50, ganado is 160 and
    // pagado 260: the coins must be the starting sum less the ship's price plus 310, while the
    // experience is 160.
    EXPECT_EQ(prefs.getInt(claves::kMonedas, -1), PreferenciasController::kMonedasIniciales -
                                                      barcos[static_cast<std::size_t>(barco)].precio + pagado +
                                                      diarias[0]);
    EXPECT_EQ(prefs.getInt(claves::kExperienciaMenu, -1), ganado) << "experience counts each match once";
    EXPECT_EQ(prefs.getInt(claves::kPartidasJugadas, -1), 2);
    // The second match is offline: only a won campaign level opens the next one.
    EXPECT_EQ(prefs.getInt(claves::kMapaNumerado, -1), sesion.resumenes[0].ganada ? 2 : 1);
    int contadores = 0;
    for (std::size_t slot = 0; slot < claves::kNumMisiones; ++slot)
        contadores += prefs.getInt(claves::contadoresMisionTotales[slot], 0) +
                      prefs.getInt(claves::contadoresMisionEnPartida[slot], 0);
    EXPECT_GT(contadores, 0) << "the matches moved the mission counters";
}

TEST_F(PrimeraSesionCli, OneSeedReplaysTheSessionAndAnotherPlaysAnother) {
    saltaSinPedirlo();
    if (IsSkipped()) return;
    // The first two sessions share a seed but not a folder, so the second replays from an empty
    // store instead of continuing the first.
    const std::vector<Sesion> sesiones = juega({kSemilla, kSemilla, kOtraSemilla});
    for (const Sesion& sesion : sesiones) {
        ASSERT_EQ(sesion.ejecucion.codigo, 0) << sesion.ejecucion.errores;
        ASSERT_EQ(sesion.resumenes.size(), 2u) << sesion.ejecucion.errores;
    }
    engine::Log log;
    const engine::PreferenceStore primera(sesiones[0].datos / engine::PreferenceStore::kFileName, log);
    const engine::PreferenceStore repetida(sesiones[1].datos / engine::PreferenceStore::kFileName, log);
    EXPECT_EQ(valoresGuardados(primera), valoresGuardados(repetida));
    // Indexes two summaries without a check, which the assertions in the loop above make valid.
    const auto partidas = [](const Sesion& s) { return s.resumenes[0].linea + "\n" + s.resumenes[1].linea; };
    EXPECT_EQ(partidas(sesiones[0]), partidas(sesiones[1]));
    EXPECT_NE(partidas(sesiones[0]), partidas(sesiones[2]));
}

}  // namespace
