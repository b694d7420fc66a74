// Frames of deciding, firing bots allocate nothing: probes, aiming, volleys through the shot
// generator, hits with their afflictions, the status tick and the level-ups reuse what they
// have. Spawns (a new hull each) are kept out of the counted frames. This program counts every
// call of operator new while a counted frame runs.
#include <gtest/gtest.h>

#include "fixtures/CuentaAsignaciones.h"

#include "MundoBots.h"
#include "match/GenerardorDisparosController.h"

using cuentaAsignaciones::durante;

TEST(SinAsignacionesBots, FramesOfTwentyFiveDecidingFiringBotsAllocateNothing) {
    mundoBots::Mundo mundo({.online = true, .barco = {0.0f, 0.5f, -40.0f}});
    mundo.pool->seteaCantidadBots(25);
    mundo.segundos(1.0f);  // names and hulls
    // Nobody sinks, so nobody re-spawns; the ship's own spot keeps every bot near it.
    auto reune = [&] {
        for (int i = 0; i < 25; ++i) {
            botController& b = mundo.bot(i);
            b.vidaMaxima = b.vidaTope = 1e9f;
            b.vidaActual = 1e9f;
            const float a = 6.2831853f * static_cast<float>(i) / 25.0f;
            b.transform().setPosition(mundo.barco->transform().position() +
                                      engine::Vec3(std::sin(a), 0.0f, std::cos(a)) * 20.0f);
        }
    };
    auto volleys = [&] {
        long n = 0;
        for (int i = 0; i < 25; ++i) n += static_cast<long>(mundo.bot(i).cuentaSondeos().esferas[0]);
        return n;
    };
    // A pooled bullet's effects start their components the first time they show: each row of the
    // opponents' bullets flies once into the border wall before the bots' own volleys are counted.
    MensajeEvento volea;
    volea.socketId = "bot24";
    volea.px = 50.0f;
    volea.pz = 63.0f;  // the border wall 6 m ahead: every bullet makes its impact too
    volea.dw = 1.0f;
    volea.i1 = 1;
    volea.i2 = 1;
    volea.i6 = 10;
    volea.f1 = 500.0f;
    auto* generador = mundo.world.find(kNombreGeneradorDisparos)->getComponent<GenerardorDisparosController>();
    for (int skin = 0; skin < mundo.pool->numSkinBalas(); ++skin) {
        if (mundo.pool->balasDummys().llenas(skin) == 0) continue;
        volea.i4 = skin;
        for (int k = 0; k < mundo.pool->numBalasDummysPool(); ++k) {
            generador->generaDisparo(volea, true);
            mundo.world.step();
        }
    }
    // And each effect and floating label of a bot starts its components the first time it shows.
    auto efectos = [](botController& b) {
        return std::vector<engine::GameObject*>{
            b.animDisparo.get(), b.animAfectadoFuego.get(), b.animAfectadoHielo2.get(), b.animAfectadoBrea.get(),
            b.animMuerteFuego.get(), b.animMuerteHielo.get(), b.animMuerteBrea.get(), b.animMuerteTop3.get(),
            b.animMuerteNormal.get(), b.animAuraLvlUp.get(), b.animAuraCura.get(), b.animAuraRevivir.get(),
            b.animEscudo.get(), b.animAuraTop1.get(), b.animAuraTop2.get(), b.animAuraTop3.get(),
            b.textoDano[0].get(), b.textoDano[1].get(), b.textoDano[2].get()};
    };
    reune();
    for (int i = 0; i < 25; ++i) {
        mundo.bot(i).checkDistanciaJugador();  // near: the labels' canvas shows
        for (engine::GameObject* e : efectos(mundo.bot(i))) e->setActive(true);
    }
    mundo.world.step();
    for (int i = 0; i < 25; ++i)
        for (engine::GameObject* e : efectos(mundo.bot(i))) e->setActive(false);
    for (int s = 0; s < 10; ++s) {
        reune();
        mundo.segundos(1.0f);
    }
    mundo.jugador->recibidos.reserve(10000);  // the stand-in's own record of the hits it takes
    const long apuntadosAntes = volleys();
    long enFrames = 0;
    for (int s = 0; s < 10; ++s) {
        reune();
        for (int frame = 0; frame < 60; ++frame) {
            enFrames += durante([&] { mundo.world.step(); });
        }
    }
    EXPECT_EQ(enFrames, 0);
    EXPECT_GT(volleys() - apuntadosAntes, 100) << "the bots kept aiming while counted";
}
