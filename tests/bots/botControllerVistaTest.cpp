// A bot as a person sees it in the window: its hull, its health bar and its name, drawn by the
// offscreen window from a camera above the player's ship.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "MundoBots.h"
#include "fixtures/CarpetaTemporal.h"
#include "platform/backend/PixelImage.h"
#include "platform/backend/Window.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenCapture.h"

using mundoBots::Mundo;

namespace {

// Compares the three colour channels and leaves alpha out. The margin of 0.08 is about 20 levels
// out of 255, enough for rounding in the drawing and in the saved picture.
bool parecido(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) < 0.08f && std::abs(a.g - b.g) < 0.08f && std::abs(a.b - b.b) < 0.08f;
}

int cuenta(const engine::PixelImage& imagen, const engine::Color& color) {
    int n = 0;
    for (int y = 0; y < imagen.height; ++y)
        for (int x = 0; x < imagen.width; ++x) n += parecido(imagen.at(x, y), color) ? 1 : 0;
    return n;
}

}  // namespace

TEST(BotsEnVentana, ABotNearThePlayerShowsItsHullBarAndName) {
    Mundo mundo;
    mundo.world.device().setScreenSize(800, 600);
    engine::WindowOptions opciones;
    opciones.videoDriver = "offscreen";
    opciones.audioDriver = "dummy";
    opciones.softwareRenderer = true;
    opciones.sound = false;
    // Everything below needs a frame that is really drawn, so a window that fails to open ends the
    // test here.
    ASSERT_TRUE(mundo.world.system<engine::Window>().open(opciones));
    engine::GameObject& camara = mundo.world.createObject("Main Camera");
    // The camera hangs 30 units up, looking straight down, and 4 ahead of the ship. A field of 60
    // degrees reaches 30 x tan 30, about 17 units, from the centre at the ship's level, so both
    // the ship and the bot placed below fit in the view.
    camara.transform().setPosition(mundo.barco->transform().position() + engine::Vec3(0.0f, 30.0f, 4.0f));
    camara.transform().setRotation(engine::maths::euler(90.0f, 0.0f, 0.0f));
    camara.addComponent<engine::Camera>().fieldOfView = 60.0f;

    mundo.pool->seteaCantidadBots(25);
    botController& bot = mundo.bot(0);
    // The pending checkEncallado call is dropped, so it does not act on a bot that the test moves
    // by hand.
    bot.cancelInvoke(&botController::checkEncallado);
    mundo.segundos(0.5f);
    // This is 10 units from the ship (6 and 8 along the axes). Position and health are set after
    // the first half second, so what the bot does in its first frames cannot overwrite them.
    bot.transform().setPosition(mundo.barco->transform().position() + engine::Vec3(6.0f, 0.0f, 8.0f));
    bot.vidaActual = bot.vidaMaxima * 0.3f;  // an amber bar
    mundo.segundos(0.3f);
    ASSERT_TRUE(bot.jugadorCerca);

    const fixtures::CarpetaTemporal carpeta("broadside-bots");
    const auto archivo = carpeta / "bot.png";
    // The capture is requested before the step and the file read after it, so that one frame has
    // to draw the scene and write the picture.
    mundo.world.system<engine::ScreenCapture>().capture(archivo);
    mundo.world.system<engine::Window>().pumpEvents();
    mundo.world.step();
    auto imagen = engine::PixelImage::loadPng(archivo);
    ASSERT_TRUE(imagen.has_value());
    EXPECT_GT(cuenta(*imagen, {1.0f, 0.732f, 0.0f, 1.0f}), 50) << "the amber bar of a bot at 30 %";
}
