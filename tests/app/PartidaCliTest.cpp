// A match played headless from an input script: the summary line it ends with, the same for one
// seed and another for another, and a bad script refused before anything runs.
#include <gtest/gtest.h>

#include "fixtures/Ejecutable.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

using ejecutable::Ejecucion;
using ejecutable::leeArchivo;

// Plays input scripts through the executable and checks what it prints and how it exits. Each test
// writes its script with escribe into its own folder, then ejecuta runs the program on a data
// subfolder there and returns the exit code and both streams. The script below serves two tests:
// one runs it to the end and reads the summary's numbers, the other cuts it short and compares
// whole outputs between seeds.
constexpr const char* kGuionNavegaYDispara =
    "# sail north-east, fire, turn west and fire again\n"
    "0    axes 0.6 1\n"
    "2    press Space\n"
    "2.5  click BotonDisparoGO   # during the reload: dropped\n"
    "5    click BotonDisparoGO\n"
    "8    key Left down\n"
    "9.5  key Left up\n"
    "10   axes -1 0\n"
    "12   press Space\n"
    "15   axes 0 -1\n"
    "16   press Space\n";

class PartidaCli : public ::testing::Test {
protected:
    void SetUp() override {
        carpeta_ = fs::temp_directory_path() / ("broadside-partida-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    fs::path escribe(const std::string& nombre, const std::string& texto) {
        const fs::path ruta = carpeta_ / nombre;
        // The temporary stream closes at the end of this statement, so the whole script is on disk
        // before the program reads it.
        std::ofstream(ruta) << texto;
        return ruta;
    }

    // Runs given the same `datos` share one saved game; a different name starts from an empty one.
    Ejecucion ejecuta(const std::string& argumentos, const std::string& datos = "datos") {
        return ejecutable::ejecuta(carpeta_, "", "--data-dir " + (carpeta_ / datos).string() + " " + argumentos);
    }

    fs::path carpeta_;
};

TEST_F(PartidaCli, AScriptedMatchSpawnsSailsFiresAndEndsWithItsSummary) {
    const fs::path guion = escribe("navega.txt", kGuionNavegaYDispara);
    const auto ejecucion = ejecuta("--headless --seed 11 --match 0 --script " + guion.string() + " --seconds 30");
    ASSERT_EQ(ejecucion.codigo, 0) << ejecucion.errores;
    std::smatch m;
    // Groups 1 and 2 are the ship's x and z, 3 and 4 its life and full life, 5 kills, 6 volleys, 7
    // hits and 8 bots afloat. The pattern must match all of standard output, so an extra line
    // fails too. The groups point into ejecucion.salida, which has to outlive m.
    const std::regex linea(R"(^match 30\.00 s: ship at \((-?[0-9.]+), 0\.50, (-?[0-9.]+)\) spawned, life (\d+)/(\d+), )"
                           R"(kills (\d+), volleys (\d+), hits (\d+), bots afloat (\d+)\n$)");
    ASSERT_TRUE(std::regex_match(ejecucion.salida, m, linea)) << ejecucion.salida;
    EXPECT_EQ(m[6].str(), "4") << "space at 2, the click at 5, space at 12 and 16; the click at 2.5 was dropped";
    EXPECT_EQ(m[8].str(), "25");
}

TEST_F(PartidaCli, OneSeedReplaysTheSameMatchAndAnotherSeedPlaysAnother) {
    const fs::path guion = escribe("navega.txt", kGuionNavegaYDispara);
    // Six seconds cover only the script's steps up to the click at 5; the turns from 8 on are not
    // reached.
    const std::string comun = " --match 2 --online --kills 5 --script " + guion.string() + " --seconds 6";
    // Each run has its own data folder, so the seed is the only thing that differs and no run
    // starts from what another saved.
    const auto primera = ejecuta("--headless --seed 5" + comun, "a");
    const auto segunda = ejecuta("--headless --seed 5" + comun, "b");
    const auto otra = ejecuta("--headless --seed 6" + comun, "c");
    ASSERT_EQ(primera.codigo, 0) << primera.errores;
    // Two empty outputs would also compare equal, so the first must hold something before the
    // comparison means anything.
    EXPECT_FALSE(primera.salida.empty());
    EXPECT_EQ(primera.salida, segunda.salida);
    EXPECT_NE(primera.salida, otra.salida);
}

TEST_F(PartidaCli, ABadScriptLineIsNamedByFileAndLineAndNothingRuns) {
    struct Caso {
        const char* texto;
        const char* error;
    };
    const Caso casos[] = {
        {"0 axes 0 1\n1 fly away\n", ":2: unknown command: fly"},
        {"0 axes 2 0\n", ":1: axes need two numbers in -1..1"},
        {"3 press Space\n# a comment\n2 press Space\n", ":3: time goes back: 2"},
        {"soon press Space\n", ":1: bad time: soon"},
        {"1 key Space sideways\n", ":1: key wants down or up, not sideways"},
        {"1 press Enter\n", ":1: unknown key: Enter"},
        {"1 click\n", ":1: click takes 1 argument"},
        {"4\n", ":1: a command must follow the time"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const fs::path guion = escribe("malo.txt", c.texto);
        const auto ejecucion = ejecuta("--headless --match 0 --script " + guion.string());
        EXPECT_EQ(ejecucion.codigo, 2);
        // The whole stream is compared, so exactly one error may be printed, with nothing before
        // or after it.
        EXPECT_EQ(ejecucion.errores, "broadside: " + guion.string() + c.error + "\n");
        EXPECT_TRUE(ejecucion.salida.empty());
    }
    const auto sinArchivo = ejecuta("--headless --script " + (carpeta_ / "no-such.txt").string());
    EXPECT_EQ(sinArchivo.codigo, 2);
}

TEST_F(PartidaCli, AClickOnNothingClickableIsLoggedAndTheRunGoesOn) {
    const fs::path guion = escribe("clic.txt", "1 click Nadie\n2 click canvas\n3 press Space\n");
    const auto ejecucion = ejecuta("--headless --seed 3 --match 1 --script " + guion.string() + " --seconds 5");
    EXPECT_EQ(ejecucion.codigo, 0);
    EXPECT_NE(ejecucion.errores.find("script line 1: no active button named Nadie"), std::string::npos);
    EXPECT_NE(ejecucion.errores.find("script line 2: no active button named canvas"), std::string::npos);
    // The press at 3 comes after both failed clicks, so its one volley in the summary proves that
    // the script went on.
    EXPECT_NE(ejecucion.salida.find("volleys 1,"), std::string::npos) << ejecucion.salida;
}

}  // namespace
