// Once a match runs, its frames allocate nothing: pooled bullets fly, sweep and retire, bots and
// waves are pooled, and the engine reuses its schedules, heaps and lists. This program counts every
// call of operator new while a frame runs.
#include <gtest/gtest.h>

#include "fixtures/CuentaAsignaciones.h"

#include <cmath>
#include <string>
#include <vector>

#include "match/BotInerte.h"
#include "match/MundoPartida.h"
#include "match/PartidaReal.h"
#include "platform/ui/Joystick.h"

using cuentaAsignaciones::durante;

namespace {

using mundoPartida::Mundo;

// A bot that only counts its hits: recording them as text would allocate in the frame.
class BotQueCuenta final : public BotInerte {
public:
    void recibeDano(int, const std::string&, bool) override { ++golpes; }
    int golpes = 0;
};

TEST(SinAsignaciones, FramesOfAMatchWithVolleysInFlightAllocateNothing) {
    Mundo mundo;
    mundo.pool->precargaBalasDummys();
    std::vector<BotQueCuenta*> bots;
    for (int i = 0; i < 6; ++i)
        bots.push_back(&mundo.creaNave("bot" + std::to_string(i), {static_cast<float>(i) * 8.0f - 20.0f, 0.5f, 12.0f}, 0.0f)
                            .addComponent<BotQueCuenta>());
    MensajeEvento volea;
    volea.socketId = "bot0";
    volea.px = -12.0f;  // every shot meets the bot at x -12, so every bullet has made its impact
    volea.dw = 1.0f;    // heading +z, towards the bots
    volea.i1 = 1;      // numBalas
    volea.i2 = 1;      // tipoDisparo: one bullet a volley
    volea.i3 = 30;
    volea.i4 = 1;      // an effect bullet, always pooled
    // A bullet is busy for its flight (about 0.7 s over this range) and the 3.5 s its retire
    // takes: at one shot every 0.25 s about 17 of the row's 28 are busy, so none is made outside it.
    volea.i6 = 10;
    volea.s2 = "h";
    volea.f1 = 500.0f;

    // A pooled bullet's effects start their components the first time they show: the first 30
    // shots fly every bullet of the row at least once before the count starts.
    constexpr int kTandasDeCalentamiento = 30;
    long enFrames = 0;
    for (int tanda = 0; tanda < kTandasDeCalentamiento + 12; ++tanda) {
        mundo.generador->generaDisparo(volea, true);
        for (int frame = 0; frame < 15; ++frame) {
            const long n = durante([&] { mundo.world.step(); });
            if (tanda >= kTandasDeCalentamiento) enFrames += n;
        }
    }
    EXPECT_EQ(enFrames, 0);
    EXPECT_GT(bots[1]->golpes, kTandasDeCalentamiento) << "the shots kept landing while counted";
}

// The whole match scene after the spawn: the ship sails to and from the map's east wall, lays
// its wave trail and fires whenever its reload allows, so its volleys fly, hit the wall or fall
// in the sea and retire, while the HUD's timers tick.
TEST(SinAsignaciones, FramesOfTheRealMatchAfterTheSpawnAllocateNothing) {
    partidaReal::Partida partida([] { StaticClass::skinBala = 9; });  // a skin of no special shot
    JugadorControlador& jugador = *partida.jugador;
    partida.hasta(2.0);
    ASSERT_TRUE(jugador.jugadorPreparado);
    auto* joystick = jugador.JoystickGO->getComponent<engine::Joystick>();
    // The ship's own frames: the bots are switched off (they hunt the ship and sink it, and their
    // frames are counted by their own tests).
    partida.pool().desactivaTodosLosBots();
    jugador.transform().setPosition({80.0f, jugador.posYVivo, -20.0f});
    auto navegaYDispara = [&](int frames, bool cuenta) {
        long enFrames = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // East and west by turns, one volley each way: with an odd number of bullets in the
            // reserve, every bullet is fired both ways.
            joystick->setAxes(jugador.auxNumDisparos % 2 == 0 ? 1.0f : -1.0f, 0.0f);
            jugador.isShoot = true;
            if (cuenta) enFrames += durante([&] { partida.world.step(); });
            else partida.world.step();
        }
        return enFrames;
    };
    // A pooled bullet's effects are made with its pool, and start their components the first
    // time they show: the ship sails on until it has fired every bullet of the reserve twice.
    const ReservaBalas& reserva = partida.pool().reserva(TipoBalaJugador::Normal);
    for (int minuto = 0; minuto < 10 && jugador.auxNumDisparos < 2 * reserva.size(); ++minuto) navegaYDispara(60 * 60, false);
    ASSERT_GE(jugador.auxNumDisparos, 2 * reserva.size());
    const int volleys = jugador.auxNumDisparos;
    EXPECT_EQ(navegaYDispara(60 * 10, true), 0);
    EXPECT_GT(jugador.auxNumDisparos, volleys + 3) << "the ship kept firing while counted";
}

// A whole seeded online match with its 25 bots, headless, from the spawn until the ship sinks:
// it sails a loop, a new heading every 5 s, and fires whenever its reload allows; the bots hunt,
// fire, sink and come back. No steady frame allocates.
TEST(SinAsignaciones, NoFrameOfAWholeSeededMatchWithTwentyFiveBotsAllocates) {
    partidaReal::Partida partida([] { StaticClass::esOnline = true; }, 11);
    partida.hasta(3.0);  // the ship's spawn, the bots' first spawns, names and hulls
    JugadorControlador& jugador = *partida.jugador;
    ASSERT_TRUE(jugador.jugadorPreparado);
    auto* joystick = jugador.JoystickGO->getComponent<engine::Joystick>();
    constexpr int kFrames = 10 * 60 * 60;
    cuentaAsignaciones::Frames frames;
    int f = 0;
    for (; f < kFrames && jugador.estaVivo; ++f) {
        if (f % 300 == 0) {
            const float a = 0.9f * static_cast<float>(f / 300);
            joystick->setAxes(std::sin(a), std::cos(a));
        }
        jugador.isShoot = true;
        frames.cuenta(f, partida.world.objects(), [&] { partida.world.step(); });
    }
    EXPECT_EQ(frames.queAsignan, 0) << frames.informe();
    EXPECT_GT(f, 60 * 60) << "the match lasted over a minute";
    EXPECT_LT(frames.queCrean, f / 100) << "nearly every frame counted is a steady one";
    EXPECT_GT(jugador.auxNumDisparos, 20) << "the ship kept firing";
}

}  // namespace
