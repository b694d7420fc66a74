// The menu played headless through the executable with input scripts, as a person would with
// the mouse: every screen of the main screen's buttons opened and left by clicking, the quit bar
// opened by Back and closed by its button, the free coins taken in one save.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/Ejecutable.h"

namespace {

namespace fs = std::filesystem;

class MenuCli : public ::testing::Test {
protected:
    void SetUp() override {
        carpeta_ = fs::temp_directory_path() / ("broadside-menu-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    // Plays `guion` from the start of a run on a fresh saved game.
    ejecutable::Ejecucion juega(const std::string& guion, const std::string& opciones = "") {
        const fs::path ruta = carpeta_ / "guion.txt";
        std::ofstream(ruta) << guion;
        return ejecutable::ejecuta(carpeta_, "", "--headless --seed 3 --data-dir " + (carpeta_ / "datos").string() +
                                                     " --script " + ruta.string() + " " + opciones);
    }

    fs::path carpeta_;
};

// What each save of a run logged by --log-saves set, in order.
std::vector<nlohmann::json> guardados(const std::string& errores) {
    std::vector<nlohmann::json> sets;
    std::istringstream lineas(errores);
    const std::string prefijo = "store save ";
    for (std::string linea; std::getline(lineas, linea);) {
        if (linea.rfind(prefijo, 0) != 0) continue;
        sets.push_back(nlohmann::json::parse(linea.substr(linea.find(": ") + 2))["set"]);
    }
    return sets;
}

// The complaints of a script: the lines it could not play.
std::vector<std::string> quejas(const std::string& errores) {
    std::vector<std::string> lineas;
    std::istringstream entrada(errores);
    for (std::string linea; std::getline(entrada, linea);)
        if (linea.find("script line ") != std::string::npos) lineas.push_back(linea.substr(linea.find("script line ")));
    return lineas;
}

TEST_F(MenuCli, EveryScreenOfTheMainScreenIsLeftByClickingBack) {
    // Each screen opened, looked through, then left by its way back: a screen that kept the
    // main screen's buttons out of reach makes the next click a complaint.
    const std::vector<std::vector<const char*>> pantallas{
        {"botBarco", "botVolver"},
        {"botBalas", "botVolver"},
        {"botPersonaje", "botVolver"},
        {"botMisiones", "botVolver"},
        {"botTienda", "botCanjearCodigo", "botCerrarCupon", "botVolverTienda"},
        {"botRanking", "pestana_textFijo_mejorRank", "pestana_textFijo_todoRank", "botVolverRanking"},
        {"botAjustes", "botVolver"},
        {"botMapa", "botVolverMapas"},
        {"botSeleccionOffline", "botVolverOffline"},
    };
    std::string guion = "0 wait botBarco\n";
    double t = 0.5;
    for (const auto& clics : pantallas)
        for (const char* boton : clics) {
            guion += std::to_string(t) + " click " + boton + "\n";
            t += 0.5;
        }
    guion += std::to_string(t) + " click botBarco\n";  // the main screen is back after the last one too
    const auto ejecucion = juega(guion, "--seconds " + std::to_string(t + 1.0));
    ASSERT_EQ(ejecucion.codigo, 0) << ejecucion.errores;
    EXPECT_EQ(quejas(ejecucion.errores), std::vector<std::string>{}) << ejecucion.errores;
}

TEST_F(MenuCli, BackShowsTheQuitBarItsButtonClosesItAndBackShowsItAgain) {
    const auto ejecucion = juega(
        "0 wait botBarco\n"
        "1 press Back\n"
        "2 click botCerrarSalir\n"
        "3 click botCerrarSalir   # closed: nothing to click\n"
        "4 click botBarco\n"
        "5 click botVolver\n"
        "6 press Back             # shown again, not quitting\n"
        "7 click botCerrarSalir\n"
        "8 click cont_AddMonedasAnuncioGrandeGratis   # still playing: the free coins are paid\n",
        "--seconds 10 --log-saves");
    ASSERT_EQ(ejecucion.codigo, 0) << ejecucion.errores;
    EXPECT_EQ(quejas(ejecucion.errores), std::vector<std::string>{"script line 4: no active button named botCerrarSalir"})
        << ejecucion.errores;
    int pagadas = 0;
    for (const nlohmann::json& set : guardados(ejecucion.errores)) pagadas += set.value("monedas", 0) == 5000 + 4000;
    EXPECT_EQ(pagadas, 1) << ejecucion.errores;
}

TEST_F(MenuCli, TheFreeCoinsAndTheTimeTheyWereTakenAreOneSave) {
    const auto ejecucion = juega("0 wait botBarco\n1 click cont_AddMonedasAnuncioGrandeGratis\n", "--seconds 3 --log-saves");
    ASSERT_EQ(ejecucion.codigo, 0) << ejecucion.errores;
    int conFecha = 0;
    for (const nlohmann::json& set : guardados(ejecucion.errores)) {
        if (!set.contains("ultimoAd4000Gratis") || set.contains("barco0")) continue;  // not the first run's save
        ++conFecha;
        EXPECT_EQ(set.value("monedas", 0), 5000 + 4000) << set.dump();
    }
    EXPECT_EQ(conFecha, 1) << ejecucion.errores;
}

}  // namespace
