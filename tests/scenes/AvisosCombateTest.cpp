// Combat feedback in the real match as a person sees it: a hit shows its number over the ship that
// was hit, every ship's health bar stays just ahead of it on the screen however the ship heads,
// and a kill streak shows its banner on its dark backing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bots/botController.h"
#include "fixtures/Avanzar.h"
#include "fixtures/CarpetaTemporal.h"
#include "fixtures/VentanaPrueba.h"
#include "match/PartidaReal.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr int kAncho = 960;
constexpr int kAlto = 540;
constexpr double kTrasElSpawn = 2.5;  // s from the load to a ship afloat with the camera over it

constexpr engine::Color kMorado{0.72f, 0.0f, 1.0f, 1.0f};   // an oil hit's number
constexpr engine::Color kNaranja{1.0f, 0.55f, 0.0f, 1.0f};  // a fire hit's number
constexpr engine::Color kAmbar{1.0f, 0.732f, 0.0f, 1.0f};   // a bar between 15 % and 40 %
constexpr engine::Color kVerde{0.285f, 0.839f, 0.0f, 1.0f};  // a bar above 40 %
constexpr engine::Color kAzulDoble{0.27f, 0.64f, 0.96f, 1.0f};  // "DOUBLE KILL!"

bool parecido(const engine::Color& a, const engine::Color& b) {
    constexpr float kTolerancia = 0.1f;
    return std::abs(a.r - b.r) < kTolerancia && std::abs(a.g - b.g) < kTolerancia && std::abs(a.b - b.b) < kTolerancia;
}

struct Zona {
    int x0, y0, x1, y1;  // pixels, rows from the top
};

Zona alrededor(engine::Vec2 centro, int medioAncho, int medioAlto) {
    return {static_cast<int>(centro.x) - medioAncho, static_cast<int>(centro.y) - medioAlto,
            static_cast<int>(centro.x) + medioAncho, static_cast<int>(centro.y) + medioAlto};
}

int cuenta(const engine::PixelImage& imagen, const Zona& zona, const engine::Color& color) {
    int n = 0;
    for (int y = std::max(zona.y0, 0); y < std::min(zona.y1, imagen.height); ++y)
        for (int x = std::max(zona.x0, 0); x < std::min(zona.x1, imagen.width); ++x)
            if (parecido(imagen.at(x, y), color)) ++n;
    return n;
}

// The real match, shown at the window's size once its ship is afloat under the camera.
struct Partida : partidaReal::Partida {
    Partida() {
        world.device().setScreenSize(kAncho, kAlto);
        hasta(kTrasElSpawn);
    }

    botController& bot(int i) { return *pool().bots()[static_cast<std::size_t>(i)]->getComponent<botController>(); }

    // Where the match camera draws a point of the world, rows from the top.
    engine::Vec2 enPantalla(const engine::Vec3& punto) {
        const auto* lente = world.find(kNombreCamaraPrincipal)->getComponent<engine::Camera>();
        const engine::Vec3 s = lente->worldToScreenPoint(punto, engine::Vec2(kAncho, kAlto));
        return {s.x, static_cast<float>(kAlto) - s.y};
    }
};

TEST(AvisosCombateEnPantalla, NumbersRiseOverTheShipThatWasHitAndABotsBarStaysAheadOfItsShip) {
    Partida partida;
    ASSERT_TRUE(partida.jugador->estaVivo);
    ASSERT_TRUE(fixtures::abreVentanaOffscreen(partida.world));

    // A bot close by, heading the other way from the screen's up.
    botController& bot = partida.bot(0);
    ASSERT_TRUE(bot.gameObject().activeSelf());
    const engine::Vec3 barco = partida.jugador->transform().position();
    bot.transform().setPosition({barco.x + 7.0f, bot.transform().position().y, barco.z + 1.0f});
    bot.transform().setEulerAngles({0.0f, 180.0f, 0.0f});
    fixtures::avanzarSegundos(partida.world, 0.4f);
    ASSERT_TRUE(bot.jugadorCerca);

    partida.jugador->recibeDano(90, bot.gameObject().name(), "b");
    bot.recibeDano(90, "f", true);
    bot.vidaActual = bot.vidaMaxima * 0.3f;  // an amber bar from the next status tick
    fixtures::avanzarSegundos(partida.world, 0.15f);
    fixtures::CarpetaTemporal carpeta("broadside-avisos");
    const auto imagen = fixtures::capturaPantalla(partida.world, carpeta / "avisos.png");
    ASSERT_TRUE(imagen.has_value());

    const engine::Vec3 jugador = partida.jugador->transform().position();
    const engine::Vec3 otro = bot.transform().position();
    const engine::Vec2 sobreJugador = partida.enPantalla(jugador + engine::Vec3(0.0f, 3.5f, 0.0f));
    ASSERT_LT(sobreJugador.y, partida.enPantalla(jugador).y);
    EXPECT_GT(cuenta(*imagen, alrededor(sobreJugador, 60, 30), kMorado), 30) << "the oil hit's number over the player";
    EXPECT_EQ(cuenta(*imagen, alrededor(partida.enPantalla(otro), 90, 90), kMorado), 0) << "and not over the bot";
    EXPECT_GT(cuenta(*imagen, alrededor(partida.enPantalla({jugador.x, 2.0f, jugador.z + 3.0f}), 40, 8), kVerde), 100)
        << "the player's green bar just ahead of its ship";

    // The bot's bar, name and numbers hang 3 m ahead of it along the world's z, 2 m up: drawn
    // above its hull on the screen even with the ship turned round, never behind it.
    const engine::Vec2 delante = partida.enPantalla({otro.x, 2.0f, otro.z + 3.0f});
    const engine::Vec2 detras = partida.enPantalla({otro.x, 2.0f, otro.z - 3.0f});
    EXPECT_GT(cuenta(*imagen, alrededor(delante, 70, 20), kAmbar), 30) << "the bot's amber bar ahead of it";
    EXPECT_EQ(cuenta(*imagen, alrededor(detras, 70, 20), kAmbar), 0) << "not turned round behind it";
    EXPECT_GT(cuenta(*imagen, alrededor(delante + engine::Vec2(0.0f, -40.0f), 80, 40), kNaranja), 15)
        << "the fire hit's number over the bot";
    EXPECT_EQ(cuenta(*imagen, alrededor(sobreJugador, 60, 30), kNaranja), 0) << "and not over the player";
}

TEST(AvisosCombateEnPantalla, AKillStreakShowsItsBannerOnItsBacking) {
    Partida partida;
    ASSERT_TRUE(fixtures::abreVentanaOffscreen(partida.world));
    fixtures::CarpetaTemporal carpeta("broadside-avisos");
    const auto antes = fixtures::capturaPantalla(partida.world, carpeta / "sin-racha.png");
    ASSERT_TRUE(antes.has_value());

    partida.jugador->checkMuertesMultiples();
    partida.jugador->checkMuertesMultiples();
    fixtures::avanzarFrames(partida.world, 2);
    const auto racha = fixtures::capturaPantalla(partida.world, carpeta / "racha.png");
    ASSERT_TRUE(racha.has_value());

    const engine::GameObject* banner = partida.jugador->animMuerte_GO.get();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->activeInHierarchy());
    // The backing's rect: the banner over it pops in from a little larger.
    const engine::Rect r = banner->transform().parent()->gameObject().getComponent<engine::RectTransform>()->screenRect();
    const Zona zona{static_cast<int>(r.min.x), kAlto - static_cast<int>(r.max.y), static_cast<int>(r.max.x),
                    kAlto - static_cast<int>(r.min.y)};
    EXPECT_GT(cuenta(*racha, zona, kAzulDoble), 200) << "\"DOUBLE KILL!\" in its tier's blue";
    // A corner of the backing, clear of the text, is darker than the same spot without it.
    const int x = zona.x0 + 6, y = zona.y0 + 6;
    const engine::Color sin = antes->at(x, y), con = racha->at(x, y);
    EXPECT_LT(con.r + con.g + con.b, 0.7f * (sin.r + sin.g + sin.b)) << "the dark backing";

    fixtures::avanzarSegundos(partida.world, 1.4f);
    const auto despues = fixtures::capturaPantalla(partida.world, carpeta / "tras-racha.png");
    ASSERT_TRUE(despues.has_value());
    EXPECT_EQ(cuenta(*despues, zona, kAzulDoble), 0) << "the banner is gone after its 1.3 s";
    const engine::Color fin = despues->at(x, y);
    EXPECT_NEAR(fin.r + fin.g + fin.b, sin.r + sin.g + sin.b, 0.1f) << "and its backing with it";
}

}  // namespace
