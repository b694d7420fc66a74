// Pausing a scripted match, going on, pausing again and leaving: the run ends in the menu and the
// match was never counted.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "state/ClavesPreferencias.h"

namespace fs = std::filesystem;

namespace {

// Runs one headless match from a short script of pause menu clicks, then reads the outcome from
// two places: the log on standard error for the order in which scenes loaded, and the store for
// the number of matches played. The process has ended before either is read.
TEST(SalidaMenuCli, LeavingByThePauseMenuEndsInTheMenuWithNoMatchCounted) {
    const fs::path carpeta = fs::path(::testing::TempDir()) / ("broadside-salida-" + std::to_string(::getpid()));
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    const fs::path guion = carpeta / "pausa.txt";
    // The last click comes at 6 of the run's 20 seconds, which leaves time for the menu to load.
    std::ofstream(guion) << "3 click clickMenuJuego\n"
                            "4 click clickContinuarMenuJuego\n"
                            "5 click clickMenuJuego\n"
                            "6 click clickSalirMenuJuego\n";
    const fs::path errores = carpeta / "stderr";
    const std::string orden = std::string("env -u DISPLAY ") + BROADSIDE_EXECUTABLE + " --data-dir " +
                              (carpeta / "datos").string() + " --headless --seed 4 --match 0 --script " +
                              guion.string() + " --seconds 20 >/dev/null 2>" + errores.string();
    const int estado = std::system(orden.c_str());
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0);
    std::stringstream log;
    log << std::ifstream(errores).rdbuf();
    const std::string texto = log.str();
    const auto juego = texto.find("scene \"juego\" loaded");
    ASSERT_NE(juego, std::string::npos) << texto;
    // The search starts at the match scene's line, so a menu loaded before the match does not
    // count.
    EXPECT_NE(texto.find("scene \"menu\" loaded", juego), std::string::npos) << texto;

    engine::Log registro;
    engine::PreferenceStore prefs(carpeta / "datos" / engine::PreferenceStore::kFileName, registro);
    // The fallback is -1, so the count must really be stored as 0; a missing key fails.
    EXPECT_EQ(prefs.getInt(claves::kPartidasJugadas, -1), 0);
    fs::remove_all(carpeta);
}

}  // namespace
