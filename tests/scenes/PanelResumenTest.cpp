// The summary panel drawn in a window without a display: what a player sees after a match.
#include "scenes/PanelResumen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "fixtures/CarpetaTemporal.h"
#include "match/BotonesJuegoControlador.h"
#include "match/JugadorDePrueba.h"
#include "match/NombresPartida.h"
#include "match/ResumenController.h"
#include "platform/backend/PixelImage.h"
#include "platform/backend/Window.h"
#include "platform/core/World.h"
#include "platform/render/ScreenCapture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/dibujos/Dibujos.h"
#include "state/StaticClass.h"
#include "state/TraduccionController.h"

namespace {

// Builds the summary panel in a bare world from a canvas, a test player with fixed match figures
// and a button controller, with no match scene loaded. The window opens first, then come the
// objects the panel is given, then the panel itself. One frame is drawn to a PNG and read back, so
// the checks cover both the computed reward and a few sampled pixels.
constexpr int kAncho = 960;
constexpr int kAlto = 540;

// Each channel may differ by less than 0.08, about 20 steps of 255; alpha is ignored.
bool cerca(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) < 0.08f && std::abs(a.g - b.g) < 0.08f && std::abs(a.b - b.b) < 0.08f;
}

TEST(PanelResumen, DrawsTheRowsTotalAndButtonsReadably) {
    engine::World world;
    world.device().setScreenSize(kAncho, kAlto);
    engine::WindowOptions opciones;
    opciones.videoDriver = "offscreen";
    opciones.audioDriver = "dummy";
    opciones.softwareRenderer = true;
    auto& ventana = world.system<engine::Window>();
    ASSERT_TRUE(ventana.open(opciones));

    StaticClass::esOnline = false;
    TraduccionController::crea(world);
    dibujos::registra(world);  // the coins' picture
    engine::GameObject& canvas = world.createObject("canvas");
    canvas.addComponent<engine::Canvas>();
    canvas.addComponent<engine::RectTransform>();
    auto& jugador = world.createObject(std::string(kNombreJugador)).addComponent<JugadorDePrueba>();
    jugador.segundosJugados = 95;
    jugador.auxMuertesTotales = 3;
    jugador.nivelActual = 4;
    jugador.auxDistanciaRecorrida = 120.6f;
    auto& botones = world.createObject("botones").addComponent<BotonesJuegoControlador>();
    engine::GameObject& panel = panelResumen::construye(world, canvas.transform(), &jugador, &botones);
    panel.setActive(true);

    const fixtures::CarpetaTemporal carpeta("broadside-resumen");
    const auto archivo = carpeta / "panelResumen.png";
    world.system<engine::ScreenCapture>().capture(archivo);
    ventana.pumpEvents();
    world.step();
    const auto imagen = engine::PixelImage::loadPng(archivo);
    ASSERT_TRUE(imagen) << archivo;
    EXPECT_EQ(panel.getComponent<ResumenController>()->recompensaTotal, 705);

    // The board's wood fills the middle, the free doubling button shows its green, the coin
    // beside the first row is gold.
    const engine::Color madera{0.42f, 0.26f, 0.13f, 1.0f};
    const engine::Color verde{0.16f, 0.62f, 0.26f, 1.0f};
    const engine::Color oro{1.0f, 0.82f, 0.18f, 1.0f};
    const float escala = static_cast<float>(kAncho) / 1920.0f;
    auto pixel = [&](float x, float y) {  // canvas units from the centre, y up
        return imagen->at(static_cast<int>(kAncho / 2 + x * escala), static_cast<int>(kAlto / 2 - y * escala));
    };
    EXPECT_TRUE(cerca(pixel(-560.0f, 0.0f), madera));
    EXPECT_TRUE(cerca(pixel(-240.0f, -260.0f), verde));
    EXPECT_TRUE(cerca(pixel(470.0f, 290.0f), oro));
}

}  // namespace
