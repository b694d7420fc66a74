// The ranking client's objects in the game's scenes: one client for the whole run with its
// hidden error canvas, and the watcher in every match.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "fixtures/Avanzar.h"
#include "fixtures/VentanaPrueba.h"
#include "online/CheckInternetInGameCTR.h"
#include "online/ConexionServerCTR.h"
#include "online/NombresOnline.h"
#include "platform/backend/PixelImage.h"
#include "platform/backend/Window.h"
#include "platform/core/World.h"
#include "platform/render/ScreenCapture.h"
#include "platform/ui/Button.h"
#include "scenes/Escenas.h"
#include "state/NombresEscenas.h"

namespace {

// Counts the objects with exactly this name. Those already marked for destruction are skipped, as
// they can still be in the list after a load and would make one object look like two.
int cuantos(engine::World& world, std::string_view nombre) {
    int n = 0;
    for (const auto& objeto : world.objects()) n += objeto->name() == nombre && !objeto->destroyPending();
    return n;
}

TEST(EscenasOnline, OneClientLivesThroughEveryLoadAndEachMatchHasItsWatcher) {
    engine::World world;
    world.log().startCapture();
    escenas::registra(world);
    world.loadSceneNow(kEscenaPrimera);
    ConexionServerCTR* cliente = world.findComponent<ConexionServerCTR>();
    ASSERT_NE(cliente, nullptr);
    // Going round twice enters the match and the menu from each other, besides the first menu load
    // from the opening scene.
    for (const auto escena : {kEscenaMenu, kEscenaJuego, kEscenaMenu, kEscenaJuego}) {
        SCOPED_TRACE(escena);
        world.loadSceneNow(escena);
        fixtures::avanzarFrames(world, 2);
        EXPECT_EQ(cuantos(world, kNombreConexionServerCTR), 1);
        // The address is compared as well as the count, since a client destroyed and built anew in
        // each scene would also count as one.
        EXPECT_EQ(world.find(kNombreConexionServerCTR)->getComponent<ConexionServerCTR>(), cliente);
        EXPECT_EQ(cuantos(world, kNombreContSinInternet), escena == kEscenaJuego ? 1 : 0);
    }
    // Offline: the match's watcher marks the loss at once.
    EXPECT_TRUE(world.find(kNombreContSinInternet)->getComponent<CheckInternetInGameCTR>()->hayPerdidaDeConexion);
}

TEST(EscenasOnline, TheErrorCanvasOpensOnRequestAndItsOkButtonClosesIt) {
    engine::World world;
    world.device().setScreenSize(1280, 720);
    world.log().startCapture();
    escenas::registra(world);
    world.loadSceneNow(kEscenaPrimera);
    ASSERT_TRUE(fixtures::abreVentanaOffscreen(world));
    auto* cliente = world.findComponent<ConexionServerCTR>();
    engine::GameObject* canvas = cliente->canvasError.get();
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(canvas->activeSelf());

    // Without a request the check must leave the canvas closed. With the flag set it opens the
    // canvas and clears the flag, so one request opens it once.
    cliente->checkErrorMenu();
    EXPECT_FALSE(canvas->activeSelf());
    cliente->lanzaErrorEnMenu = true;
    cliente->checkErrorMenu();
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_FALSE(cliente->lanzaErrorEnMenu);
    // The canvas has just been switched on, so it gets two frames before its picture is taken.
    fixtures::avanzarFrames(world, 2);

    // The process id in the name keeps test processes running side by side from writing to the
    // same file.
    const auto file = std::filesystem::temp_directory_path() / ("broadside-error-" + std::to_string(getpid()) + ".png");
    const auto imagen = fixtures::capturaPantalla(world, file);
    ASSERT_TRUE(imagen.has_value());
    // The picture is already in memory, so the file can go before the pixels are checked. Setting
    // the variable keeps it for a look by eye.
    if (!std::getenv("BROADSIDE_KEEP_CAPTURES")) std::filesystem::remove(file);
    // The box is drawn in the middle, over the veil.
    const engine::Color centro = imagen->at(imagen->width / 2, imagen->height / 2 - 60);
    EXPECT_GT(centro.b, 0.25f);

    // The click goes straight to the button, with no pointer event and no frame after it, so the
    // canvas has to close within the call.
    world.find("botonOkError")->getComponent<engine::Button>()->click();
    EXPECT_FALSE(canvas->activeSelf());
}

}  // namespace
