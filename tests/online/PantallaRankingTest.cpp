// The leaderboard drawn without a display: a full reply with the own entry and its climb.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "fixtures/Avanzar.h"
#include "fixtures/VentanaPrueba.h"
#include "menu/BotonesMenu.h"
#include "online/NombresOnline.h"
#include "online/RankingController.h"
#include "platform/backend/PixelImage.h"
#include "platform/backend/Window.h"
#include "platform/core/World.h"
#include "platform/render/ScreenCapture.h"
#include "platform/store/PreferenceStore.h"
#include "scenes/Escenas.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEscenas.h"

namespace {

using Json = nlohmann::json;

// The colour at canvas point (x, y) of the 1280 x 720 reference, y up from the bottom.
engine::Color pixel(const engine::PixelImage& imagen, float x, float y) {
    // Scales from the reference width to that of the image, so the sample points hold for other
    // capture sizes: x = 110 is column 110 at 1280 wide and column 220 at 2560.
    const int px = static_cast<int>(x * static_cast<float>(imagen.width) / 1280.0f);
    // Image rows count down from the top, so y is flipped: in a 720 high image y = 70 is row 649.
    // y has to stay below 720, as 720 itself would give row -1.
    const int py = imagen.height - 1 - static_cast<int>(y * static_cast<float>(imagen.height) / 720.0f);
    return imagen.at(px, py);
}

TEST(PantallaRanking, ShowsTheRowsTheOwnEntryAndItsClimb) {
    engine::World world;
    world.device().setScreenSize(1280, 720);
    world.log().startCapture();
    escenas::registra(world);
    world.loadSceneNow(kEscenaPrimera);
    // The last known place, stored before the reply arrives. The own entry comes in at 12, so the
    // panel has a climb from 15 to draw.
    world.prefs().setInt(claves::kUltimRankTodas, 15);
    world.loadSceneNow(kEscenaMenu);
    ASSERT_TRUE(fixtures::abreVentanaOffscreen(world));
    fixtures::avanzarFrames(world, 3);

    world.findComponent<BotonesMenu>()->clicRanking();
    fixtures::avanzarFrames(world, 30);
    // The variable names a directory for looking at the captures by eye. This one is taken before
    // the reply, while the panel is still waiting.
    if (const char* ver = std::getenv("BROADSIDE_KEEP_CAPTURES")) {
        fixtures::capturaPantalla(world, std::filesystem::path(ver) / "ranking-spinner.png");
    }
    const char* nombres[] = {"Marea", "Kraken", "Bruma", "Ancla", "Coral", "Tifón", "Sirena", "Faro", "Ola", "Brisa"};
    Json lista = Json::array();
    // Fifty rows fill the list. Values fall row by row: the last has level 23, 30870 points and a
    // ratio of "3.9".
    for (int i = 0; i < 50; ++i)
        lista.push_back({{"n", nombres[i % 10] + std::to_string(i + 1)},
                         {"l", 72 - i},
                         {"p", std::to_string(98000 - i * 1370)},
                         {"k", std::to_string(9 - i / 8) + "." + std::to_string(i % 10)},
                         {"s", std::to_string(i % 6) + "-" + std::to_string(i % 9) + "-" + std::to_string(i % 5)},
                         {"pos", i + 1}});
    // The own entry goes last, after the rows; its position in the array marks it, not a field.
    lista.push_back({{"n", "Capitana"}, {"l", 23}, {"p", "4120"}, {"k", "1.8"}, {"s", "2-5-11"}, {"pos", 12}});
    world.find(kNombrePanelRanking)->getComponent<RankingController>()->recibeDatosRankingTotal(lista.dump());
    fixtures::avanzarFrames(world, 3);

    // The process id keeps test runs going on at the same time from writing over each other's
    // file.
    const auto file = std::filesystem::temp_directory_path() /
                      ("broadside-ranking-" + std::to_string(getpid()) + ".png");
    const auto imagen = fixtures::capturaPantalla(world, file);
    // The image is dereferenced below, so a failed capture has to end the test here.
    ASSERT_TRUE(imagen.has_value());
    if (!std::getenv("BROADSIDE_KEEP_CAPTURES")) std::filesystem::remove(file);
    // The panel's own dark blue fills its box; the own entry's green band sits at its foot.
    const engine::Color fondo = pixel(*imagen, 110.0f, 360.0f);
    EXPECT_LT(fondo.r, 0.2f);
    EXPECT_GT(fondo.b, fondo.r);
    // Only the balance of the channels is compared, so small changes of shade pass while a missing
    // band over the blue panel fails.
    const engine::Color propia = pixel(*imagen, 1100.0f, 70.0f);
    EXPECT_GT(propia.g, propia.b);
}

}  // namespace
