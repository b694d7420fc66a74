// A seeded skirmish replays exactly: the same seed gives the same hits and the same bullets in
// the same places, frame for frame, which is what lets tests replay whole matches.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "match/MundoPartida.h"

using mundoPartida::BotDePrueba;
using mundoPartida::JugadorDePrueba;
using mundoPartida::Mundo;

namespace {

constexpr int kBots = 6;
constexpr int kFramesEntreVoleas = 15;  // a bot's decision tick, 0.25 s at 60 frames per second
constexpr int kFrames = 240;            // four seconds

// Six bots and the player's ship trade volleys drawn from the world's random source; the
// summary lists every hit taken and where every bullet in flight is at the end.
std::string escaramuza(std::uint32_t semilla) {
    Mundo mundo;
    mundo.world.random().setSeed(semilla);
    mundo.pool->precargaBalasDummys();
    auto& azar = mundo.world.random();
    JugadorDePrueba& jugador = mundo.creaBarco({0.0f, 0.5f, 0.0f});
    std::vector<BotDePrueba*> bots;
    for (int i = 0; i < kBots; ++i)
        bots.push_back(&mundo.creaBot("bot" + std::to_string(i), {azar.range(-25.0f, 25.0f), 0.5f, azar.range(-25.0f, 25.0f)}));

    for (int frame = 0; frame < kFrames; ++frame) {
        if (frame % kFramesEntreVoleas == 0)
            for (int i = 0; i < kBots; ++i) {
                const engine::Vec3 donde = bots[static_cast<std::size_t>(i)]->transform().position();
                const engine::Quat giro = engine::maths::euler(0.0f, azar.range(0.0f, 360.0f), 0.0f);
                MensajeEvento volea;
                volea.socketId = "bot" + std::to_string(i);
                volea.px = donde.x;
                volea.pz = donde.z;
                volea.dy = giro.y;
                volea.dw = giro.w;
                volea.i1 = azar.range(1, 4);  // numBalas
                volea.i2 = azar.range(1, 5);  // tipoDisparo
                volea.i3 = 30;                // damage
                volea.i4 = azar.range(0, 4);  // one of the effect bullets, always pooled
                volea.i6 = 30;                // range
                volea.s2 = "h";
                volea.f1 = 500.0f;
                mundo.generador->generaDisparo(volea, true);
            }
        mundo.world.step();
    }

    std::string resumen;
    for (const BotDePrueba* bot : bots) {
        resumen += bot->gameObject().name() + ":";
        for (const std::string& golpe : bot->golpes) resumen += " [" + golpe + "]";
        resumen += "\n";
    }
    resumen += "Jugador:";
    for (const std::string& golpe : jugador.recibidos) resumen += " [" + golpe + "]";
    resumen += "\n";
    for (const engine::Transform* bala : mundo.pool->carpetaBalasDummys->transform().children()) {
        if (!bala->gameObject().activeSelf()) continue;
        const engine::Vec3 p = bala->position();
        char linea[96];
        std::snprintf(linea, sizeof linea, "%s %.5f %.5f %.5f\n", bala->gameObject().name().c_str(), p.x, p.y, p.z);
        resumen += linea;
    }
    return resumen;
}

TEST(RepeticionPartida, TheSameSeedReplaysTheSameSkirmish) {
    const std::string primera = escaramuza(20261226);
    const std::string segunda = escaramuza(20261226);
    EXPECT_EQ(primera, segunda);
    EXPECT_NE(primera.find('['), std::string::npos) << "the skirmish landed hits:\n" << primera;
    EXPECT_NE(escaramuza(7), primera) << "another seed plays another skirmish";
}

}  // namespace
