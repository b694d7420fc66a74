// The ranking list at the top right of the match HUD, drawn in a window without a display.
#include "scenes/HudClasificacion.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "bots/botController.h"
#include "fixtures/CarpetaTemporal.h"
#include "match/JugadorDePrueba.h"
#include "match/NombresPartida.h"
#include "platform/backend/PixelImage.h"
#include "platform/backend/Window.h"
#include "platform/core/World.h"
#include "platform/render/ScreenCapture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "state/StaticClass.h"

namespace {

// A bot that takes no damage. The list needs little more from it than a name and a handle.
class BotConNombre final : public botController {
public:
    void recibeDano(int, const std::string&, bool) override {}
};

TEST(HudClasificacion, TheListShowsFiveNamesAndTheOwnPlaceTopRight) {
    engine::World world;
    world.device().setScreenSize(960, 540);
    engine::WindowOptions opciones;
    // The offscreen and dummy drivers with the software renderer let the window open on a machine
    // with no display, sound device or graphics card.
    opciones.videoDriver = "offscreen";
    opciones.audioDriver = "dummy";
    opciones.softwareRenderer = true;
    auto& ventana = world.system<engine::Window>();
    ASSERT_TRUE(ventana.open(opciones));

    engine::GameObject& canvas = world.createObject("canvas");
    canvas.addComponent<engine::Canvas>();
    canvas.addComponent<engine::RectTransform>();
    auto& jugador = world.createObject(std::string(kNombreJugador)).addComponent<JugadorDePrueba>();
    // The list is built before clasificacionBots() runs, because that call writes its texts into
    // labels that must exist by then.
    hudClasificacion::construye(world, canvas, jugador);
    const char* nombres[] = {"Barbarroja", "Drake", "Anne Bonny", "Kidd", "Morgan"};
    for (int i = 0; i < 5; ++i) {
        auto& bot = world.createObject("bot" + std::to_string(i)).addComponent<BotConNombre>();
        bot.nombre = nombres[i];
        // The slot holds a handle to the bot as its base type, and the order of the slots is the
        // order of the names above.
        jugador.bot5Mejores[static_cast<std::size_t>(i)] = bot.handleAs<botController>();
    }
    StaticClass::esOnline = false;
    StaticClass::nombreJugador = "Capitana";
    // Places count from one and labels from zero, so place 4 is read back from posText[3].
    jugador.posicionInicialJugador = 4;
    world.random().queueFloat(0.25f);  // idle, the coin loses: the place stays
    jugador.clasificacionBots();
    EXPECT_EQ(jugador.posText[3]->text, "#4 Capitana");
    EXPECT_EQ(jugador.posPropiaText->text, "#4");

    const fixtures::CarpetaTemporal carpeta("broadside-clasificacion");
    const auto archivo = carpeta / "hudClasificacion.png";
    // The capture is only requested here. The step below draws the frame, and the file can be
    // loaded after it.
    world.system<engine::ScreenCapture>().capture(archivo);
    ventana.pumpEvents();
    world.step();
    const auto imagen = engine::PixelImage::loadPng(archivo);
    ASSERT_TRUE(imagen);
    // Light text on the list's dark panel in its top-right corner, nothing drawn at the left.
    int claros = 0;
    // The area is 208 columns by 158 rows, inset 12 pixels from the top and right edges. Red above
    // 0.8 picks out light text, and over 200 such pixels among some 32,900 are enough to show that
    // names were drawn.
    for (int y = 12; y < 170; ++y)
        for (int x = 960 - 220; x < 960 - 12; ++x) claros += imagen->at(x, y).r > 0.8f;
    EXPECT_GT(claros, 200);
    // A dark pixel on the left catches a panel or text laid out from the wrong side.
    EXPECT_LT(imagen->at(100, 100).r, 0.1f);
}

}  // namespace
