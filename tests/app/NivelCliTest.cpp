// The executable's direct launch of a campaign level: refused (exit 2, one error line) outside
// the campaign, above the saved game's level or mixed with the free match options.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// Runs the built executable through the shell and judges it by its exit code and its two captured
// streams. Each test gets an empty data folder; guarda, when a test needs an advanced campaign,
// writes the store there first, and ejecuta then launches the program on that same folder. A test
// that never calls guarda plays as a new player.
class NivelCli : public ::testing::Test {
protected:
    void SetUp() override {
        carpeta_ = fs::temp_directory_path() / ("broadside-nivel-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    // A saved game that has reached campaign level `mapaNumerado`.
    void guarda(int mapaNumerado) {
        engine::Log log;
        // The store is a local, so it is gone before ejecuta starts the process that opens the
        // same file.
        engine::PreferenceStore store(carpeta_ / "prefs.sqlite", log);
        store.setInt("mapaNumerado", mapaNumerado);
        ASSERT_TRUE(store.save());
    }

    struct Ejecucion {
        int codigo;
        std::string salida, errores;
    };
    Ejecucion ejecuta(const std::string& argumentos) {
        const fs::path salida = carpeta_ / "stdout", errores = carpeta_ / "stderr";
        // The shell splits argumentos at its spaces, so one string can carry several options.
        // Dropping DISPLAY makes the headless run do without a display.
        const std::string orden = std::string("env -u DISPLAY ") + BROADSIDE_EXECUTABLE + " --headless --data-dir " +
                                  carpeta_.string() + " " + argumentos + " >" + salida.string() + " 2>" + errores.string();
        const int estado = std::system(orden.c_str());
        // std::system gives a wait status, not an exit code. Anything but a normal exit becomes
        // -1, which equals none of the codes the tests expect.
        return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, lee(salida), lee(errores)};
    }
    // A file that cannot be opened reads as empty text.
    static std::string lee(const fs::path& ruta) {
        std::ifstream archivo(ruta);
        std::stringstream texto;
        texto << archivo.rdbuf();
        return texto.str();
    }

    fs::path carpeta_;
};

TEST_F(NivelCli, ALevelTheSavedGameHasReachedIsPlayed) {
    guarda(4);
    const auto ejecucion = ejecuta("--level 4 --seconds 1 --seed 5");
    EXPECT_EQ(ejecucion.codigo, 0) << ejecucion.errores;
    EXPECT_EQ(ejecucion.salida.rfind("match 1.00 s: ship at", 0), 0u) << ejecucion.salida;
}

TEST_F(NivelCli, ALevelAboveTheSavedGameOrOutsideTheCampaignIsRefused) {
    guarda(4);
    struct Caso {
        const char* argumentos;
        const char* error;
    };
    // With level 4 saved, 5 and 10 lie in the campaign but are still closed, while 0 and 11 fall
    // outside it and get the same error as text. The last three use level 2, which is open, so
    // only the mixed options can cause the refusal.
    const Caso casos[] = {
        {"--level 5", "campaign level 5 is not open yet"},
        {"--level 10", "campaign level 10 is not open yet"},
        {"--level 0", "bad --level value"},
        {"--level 11", "bad --level value"},
        {"--level two", "bad --level value"},
        {"--level", "--level needs a value"},
        {"--level 2 --match 1", "--level sets the whole match"},
        {"--level 2 --online", "--level sets the whole match"},
        {"--level 2 --kills 4", "--level sets the whole match"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.argumentos);
        const auto ejecucion = ejecuta(c.argumentos);
        EXPECT_EQ(ejecucion.codigo, 2);
        EXPECT_NE(ejecucion.errores.find(c.error), std::string::npos) << ejecucion.errores;
        EXPECT_TRUE(ejecucion.salida.empty());
    }
}

TEST_F(NivelCli, AFirstRunHasOnlyTheFirstLevelOpen) {
    // No saved game is written first. Both launches share the folder, so the accepted one also
    // shows that a refusal leaves level 1 playable.
    EXPECT_EQ(ejecuta("--level 2").codigo, 2);
    EXPECT_EQ(ejecuta("--level 1 --seconds 0.5").codigo, 0);
}

TEST_F(NivelCli, AScriptTapsTheMapLikeAPlayerAndOnlyAnOpenLevelStartsAMatch) {
    struct Caso {
        const char* toque;
        bool partida;
    };
    for (const Caso& c : {Caso{"mapa2", false}, Caso{"mapa1", true}, Caso{"mapaLibre3", true}}) {
        SCOPED_TRACE(c.toque);
        const fs::path guion = carpeta_ / "guion.txt";
        std::ofstream(guion) << "4 click botMapa\n5 click " << c.toque << "\n";
        const auto ejecucion = ejecuta("--script " + guion.string() + " --seconds 12 --seed 2");
        EXPECT_EQ(ejecucion.codigo, 0) << ejecucion.errores;
        // Without a script warning, the closed mapa2 case is a tap that started nothing rather
        // than a click that went astray.
        EXPECT_EQ(ejecucion.errores.find("warning: script"), std::string::npos) << ejecucion.errores;
        // Comparing the two booleans checks both directions: the match scene must load for an open
        // level and must not for a closed one.
        EXPECT_EQ(ejecucion.errores.find("scene \"juego\" loaded") != std::string::npos, c.partida) << ejecucion.errores;
    }
}

}  // namespace
