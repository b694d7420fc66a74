// One seed plays one match: two runs of the same online match on the test map, 25 bots and the
// ship sailing a loop, give the same log of spawns, volleys, hits, sinkings, revivals and
// level-ups, frame by frame; another seed plays another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MundoBots.h"

namespace {

// What each bot did, read once a frame: a new life (its experience reset by a spawn), a volley
// (its cool-down restarted), a hit, a sinking, a revival, a level-up.
struct Registro {
    struct Visto {
        float experiencia = 0.0f, cooldown = 0.0f, vida = 0.0f;
        bool vivo = true;
        int revividas = 0, nivel = 1;
    };
    std::vector<Visto> vistos = std::vector<Visto>(25);
    std::vector<std::string> eventos;

    void lee(mundoBots::Mundo& mundo, int frame) {
        for (int i = 0; i < 25; ++i) {
            const botController& b = mundo.bot(i);
            Visto& v = vistos[static_cast<std::size_t>(i)];
            auto anota = [&](const char* que) { eventos.push_back(std::to_string(frame) + " bot" + std::to_string(i) + " " + que); };
            if (b.estaVivo && !v.vivo && b.auxNumResurecciones == 0) anota("spawn");
            if (b.auxTiempoDisparo > v.cooldown) anota("volley");
            if (b.vidaActual < v.vida) anota("hit");
            if (!b.estaVivo && v.vivo) anota("sinks");
            if (b.auxNumResurecciones > v.revividas) anota("revives");
            if (b.nivelBot > v.nivel) anota("levels up");
            v = {b.experiencia, b.auxTiempoDisparo, b.vidaActual, b.estaVivo, b.auxNumResurecciones, b.nivelBot};
        }
    }
};

std::vector<std::string> juega(std::uint32_t semilla, float minutos) {
    mundoBots::Mundo mundo({.online = true, .barco = {0.0f, 0.5f, -40.0f}});
    mundo.world.random().setSeed(semilla);
    mundo.pool->seteaCantidadBots(25);
    Registro registro;
    const int frames = static_cast<int>(minutos * 60.0f * 60.0f);
    for (int f = 0; f < frames; ++f) {
        // The ship sails a slow circle round the island, always on the move.
        const float a = static_cast<float>(f) / 1200.0f;
        mundo.barco->transform().setPosition({40.0f * std::sin(a), 0.5f, -40.0f * std::cos(a)});
        mundo.jugador->jugadorMoviendose = true;
        mundo.world.step();
        registro.lee(mundo, f);
    }
    return registro.eventos;
}

// Ten minutes of match; half a minute under the sanitizers, which run the frames some thirty
// times slower (volleys, hits and level-ups happen in it; sinkings and re-spawns take longer).
#ifdef __SANITIZE_ADDRESS__
constexpr float kMinutos = 0.5f;
const std::vector<const char*> kEventosVistos{"volley", "hit", "levels up"};
#else
constexpr float kMinutos = 10.0f;
const std::vector<const char*> kEventosVistos{"volley", "hit", "sinks", "spawn", "levels up"};
#endif
constexpr float kMinutosOtraSemilla = kMinutos < 1.0f ? kMinutos : 1.0f;

}  // namespace

TEST(RepeticionBots, OneSeedGivesTheSameTenMinutesTwice) {
    const std::vector<std::string> primera = juega(5, kMinutos);
    const std::vector<std::string> segunda = juega(5, kMinutos);
    EXPECT_EQ(primera, segunda);
    auto cuenta = [&](const char* que) {
        int n = 0;
        for (const std::string& e : primera) n += e.find(que) != std::string::npos ? 1 : 0;
        return n;
    };
    for (const char* que : kEventosVistos) {
        SCOPED_TRACE(que);
        EXPECT_GT(cuenta(que), 0);
    }
    std::vector<std::string> comienzo;
    for (const std::string& e : primera)
        if (std::stoi(e) < static_cast<int>(kMinutosOtraSemilla * 3600.0f)) comienzo.push_back(e);
    EXPECT_NE(juega(6, kMinutosOtraSemilla), comienzo) << "another seed plays another match";
}
