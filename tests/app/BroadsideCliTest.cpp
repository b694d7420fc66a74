// The broadside executable: options, the headless run and what it leaves on disk.
#include <gtest/gtest.h>

#include "fixtures/Ejecutable.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

using ejecutable::Ejecucion;
using ejecutable::leeArchivo;

// Each test runs the program in a temporary folder of its own, deleted afterwards. The process id
// and the test name in its path keep test processes running side by side apart.
class Broadside : public ::testing::Test {
protected:
    void SetUp() override {
        carpeta_ = fs::temp_directory_path() /
                   ("broadside-cli-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids get reused, so a folder left by an aborted run may already exist, and its
        // save would spoil the first-run checks.
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    Ejecucion ejecuta(const std::string& argumentos) {
        // Points the default save location into the test's folder, which keeps a run without
        // --data-dir away from the user's own save.
        return ejecutable::ejecuta(carpeta_, "XDG_DATA_HOME=" + (carpeta_ / "xdg").string(), argumentos);
    }

    fs::path carpeta_;
};

TEST_F(Broadside, HelpAndVersionGoToStandardOutput) {
    const auto ayuda = ejecuta("--help");
    EXPECT_EQ(ayuda.codigo, 0);
    EXPECT_NE(ayuda.salida.find("usage: broadside"), std::string::npos);
    for (const char* control : {"--fullscreen", "pointer", "arrows or WASD", "Space", "Escape", "F11"}) {
        SCOPED_TRACE(control);
        EXPECT_NE(ayuda.salida.find(control), std::string::npos);
    }
    const auto version = ejecuta("--version");
    EXPECT_EQ(version.codigo, 0);
    EXPECT_EQ(version.salida.rfind("broadside ", 0), 0u);
}

TEST_F(Broadside, ABadOptionOrValuePrintsOneErrorLineAndTheUsage) {
    const char* casos[] = {"--flying", "--headless --seconds", "--headless --seconds -1", "--headless --seconds 2s",
                           "--headless --seconds nan", "--seconds 5",
                           "--seed -4", "--seed many", "--screen 1920", "--screen 0x100", "--screen axb",
                           "--language", "--data-dir", "--match 3", "--match -1", "--match 0 --night",
                           "--headless --match 1 --kills 2", "--match 0 --online --condition 4",
                           "--match 0 --ship 34", "--ship 3", "--online", "--match", "--script run.txt",
                           "--headless --fullscreen"};
    for (const char* caso : casos) {
        SCOPED_TRACE(caso);
        const auto ejecucion = ejecuta(caso);
        EXPECT_EQ(ejecucion.codigo, 2);
        EXPECT_EQ(ejecucion.errores.rfind("broadside: ", 0), 0u);
        const auto finPrimera = ejecucion.errores.find('\n');
        EXPECT_EQ(ejecucion.errores.substr(finPrimera + 1).rfind("usage: broadside", 0), 0u);
        EXPECT_TRUE(ejecucion.salida.empty());
    }
}

TEST_F(Broadside, AHeadlessRunBootsLoadsTheMenuAndSavesTheFirstRunValues) {
    const fs::path datos = carpeta_ / "datos";
    const auto ejecucion = ejecuta("--headless --seconds 3 --seed 7 --screen 1920x1080 --language Spanish --data-dir " +
                                   datos.string());
    EXPECT_EQ(ejecucion.codigo, 0) << ejecucion.errores;
    EXPECT_NE(ejecucion.errores.find("Check a plataforma, ver este log, no borrar"), std::string::npos);
    EXPECT_NE(ejecucion.errores.find("Check anuncios, no quitar este log"), std::string::npos);
    EXPECT_NE(ejecucion.errores.find("scene \"menu\" loaded"), std::string::npos);

    // The program has ended by now, so these values come from the file it wrote.
    engine::Log log;
    engine::PreferenceStore guardada(datos / engine::PreferenceStore::kFileName, log);
    EXPECT_EQ(guardada.getInt("monedas"), 5000);
    EXPECT_EQ(guardada.getInt("diamantes"), 3);
    EXPECT_EQ(guardada.getString("barcoSeleccionado"), "barco0");
    EXPECT_EQ(guardada.getString("idioma"), "Spanish");
    // An explicit --data-dir wins over XDG_DATA_HOME, so nothing may appear there.
    EXPECT_FALSE(fs::exists(carpeta_ / "xdg"));
}

TEST_F(Broadside, ShipStoresBothKeysOfTheSelectionUpToTheLastShip) {
    for (int barco : {5, 33}) {
        SCOPED_TRACE("ship " + std::to_string(barco));
        const fs::path datos = carpeta_ / ("datos" + std::to_string(barco));
        const auto ejecucion = ejecuta("--headless --seconds 0.5 --seed 2 --match 0 --ship " + std::to_string(barco) +
                                       " --data-dir " + datos.string());
        ASSERT_EQ(ejecucion.codigo, 0) << ejecucion.errores;
        engine::Log log;
        engine::PreferenceStore guardada(datos / engine::PreferenceStore::kFileName, log);
        EXPECT_EQ(guardada.getInt("barcoSeleccionadoInt"), barco);
        EXPECT_EQ(guardada.getString("barcoSeleccionado"), "barco" + std::to_string(barco));
    }
}

TEST_F(Broadside, WithoutADataDirTheSaveGoesUnderXdgDataHome) {
    const auto ejecucion = ejecuta("--headless --seconds 0.5");
    EXPECT_EQ(ejecucion.codigo, 0) << ejecucion.errores;
    EXPECT_TRUE(fs::exists(carpeta_ / "xdg" / "broadside" / engine::PreferenceStore::kFileName));
}

// A script that cannot be played stops the run before it starts, in one short line.
TEST_F(Broadside, AFolderOrAnEndlessDeviceGivenAsTheScriptIsRefused) {
    const struct {
        std::string ruta;
        const char* razon;
    } casos[] = {{carpeta_.string(), "cannot read the script (it is a folder)"},
                 {"/dev/zero", "the script is larger than 4 MB"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ruta);
        const auto ejecucion = ejecuta("--headless --script " + caso.ruta);
        EXPECT_EQ(ejecucion.codigo, 2);
        EXPECT_EQ(ejecucion.errores, "broadside: " + caso.ruta + ": " + caso.razon + "\n");
    }
}

}  // namespace
