// The menu played headless through the executable with input scripts, as a person would with
// the mouse: the free coins taken in one save.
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
