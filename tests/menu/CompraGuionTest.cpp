// End to end: a headless run whose input script opens the cannon carousel, drags it to another
// skin, buys that skin and goes home; the purchase is in the store after the run.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "state/ClavesPreferencias.h"
#include "state/TablaCatalogo.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMonedasIniciales = 500000;  // enough for any skin the drag may stop on

TEST(CompraGuion, AScriptedDragAndBuyLeavesTheSkinOwnedAndSelected) {
    const fs::path carpeta = fs::temp_directory_path() / ("broadside-menu-guion-" + std::to_string(::getpid()));
    fs::remove_all(carpeta);
    fs::create_directories(carpeta / "datos");
    {
        engine::Log log;
        engine::PreferenceStore previo(carpeta / "datos" / engine::PreferenceStore::kFileName, log);
        previo.setInt(claves::kMonedas, kMonedasIniciales);
        ASSERT_TRUE(previo.save());
    }
    const fs::path guion = carpeta / "guion.txt";
    std::ofstream(guion) << "# the boot opens the menu after 1 s\n"
                            "2.0 click botBalas\n"
                            "2.5 drag scrollSwipeBalaC -300 0 0.5\n"
                            "5.0 click botCompraActivado\n"
                            "5.5 click botVolver\n";
    const std::string orden = std::string(BROADSIDE_EXECUTABLE) + " --headless --seconds 7 --seed 5 --data-dir " +
                              (carpeta / "datos").string() + " --script " + guion.string() + " >" +
                              (carpeta / "salida").string() + " 2>&1";
    const int estado = std::system(orden.c_str());
    ASSERT_TRUE(WIFEXITED(estado));
    ASSERT_EQ(WEXITSTATUS(estado), 0);

    engine::Log log;
    engine::PreferenceStore guardado(carpeta / "datos" / engine::PreferenceStore::kFileName, log);
    const auto filas = tablaCatalogo::filas(TipoSwipe::Bala);
    std::vector<int> propios;
    for (int m = 1; m < static_cast<int>(filas.size()); ++m)
        if (guardado.getInt("bala" + std::to_string(m), 0) > 0) propios.push_back(m);
    ASSERT_EQ(propios.size(), 1u) << "exactly one skin bought";
    const int m = propios.front();
    EXPECT_GE(m, 3);  // the drag went past three skins at least
    EXPECT_EQ(guardado.getInt(claves::kBalaSeleccionadoInt), m);
    EXPECT_EQ(guardado.getString(claves::kBalaSeleccionado), "bala" + std::to_string(m));
    EXPECT_EQ(guardado.getInt(claves::kMonedas), kMonedasIniciales - filas[static_cast<std::size_t>(m)].precio);
    fs::remove_all(carpeta);
}

}  // namespace
