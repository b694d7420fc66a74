// The match camera on both screen shapes: the climb, the wait before the spawn, following the
// ship, the jump above a sunk ship and its descent, the return after a revive, and that what it
// shows stays within reach of the bots' hulls.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fixtures/Avanzar.h"
#include "match/CamaraControlador.h"
#include "match/JugadorDePrueba.h"
#include "match/NombresPartida.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "scenes/ObjetosCombate.h"
#include "state/StaticClass.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Pantalla {
    const char* nombre;
    bool cuadrada;  // StaticClass.aspectoFhdOMasCuadrada
    float altura, desfaseZ;
    engine::Vec2 pixeles;
};
const Pantalla kPantallas[] = {
    {"16:9", false, 20.0f, -8.0f, {1920.0f, 1080.0f}},
    {"4:3", true, 28.0f, -11.0f, {2048.0f, 1536.0f}},
};

bool cerca(const engine::Vec3& a, const engine::Vec3& b, float tolerancia = 1e-3f) {
    return glm::length(a - b) <= tolerancia;
}

class Camara : public ::testing::Test {
protected:
    void monta(const Pantalla& pantalla, bool conJugador = true) {
        StaticClass::aspectoFhdOMasCuadrada = pantalla.cuadrada;
        world = std::make_unique<engine::World>();
        world->log().startCapture();
        if (conJugador) {
            engine::GameObject& barco = world->createObject(std::string(kNombreJugador));
            barco.transform().setPosition({30.0f, 0.5f, 12.0f});
            jugador = &barco.addComponent<JugadorDePrueba>();
            jugador->estaVivo = true;
            jugador->jugadorPreparado = false;
        }
        camara = &objetosCombate::construyeCamaraPartida(*world);
    }
    void TearDown() override { StaticClass::aspectoFhdOMasCuadrada = false; }

    engine::Vec3 posicion() const { return camara->transform().position(); }
    engine::Vec3 barco() const { return jugador->transform().position(); }
    void mueveBarco(const engine::Vec3& donde) { jugador->transform().setPosition(donde); }
    // Frames until the camera is at or above `altura` (at most `limite`).
    int framesHastaAltura(float altura, int limite = 600) {
        for (int f = 1; f <= limite; ++f) {
            world->step();
            if (posicion().y >= altura) return f;
        }
        return -1;
    }

    std::unique_ptr<engine::World> world;
    JugadorDePrueba* jugador = nullptr;
    engine::GameObject* camara = nullptr;
};

TEST_F(Camara, ClimbsWaitsForTheSpawnThenFollowsTheShip) {
    for (const Pantalla& pantalla : kPantallas) {
        SCOPED_TRACE(pantalla.nombre);
        monta(pantalla);
        const float inicio = posicion().y;
        ASSERT_LT(inicio, pantalla.altura);
        // The climb, at x 0 and z -10, 10 m/s.
        world->step();
        world->step();
        EXPECT_TRUE(cerca(posicion(), {0.0f, inicio + 20.0f * kFrame, -10.0f}));
        // As many frames as 10 m/s needs, give or take the rounding of the summed steps.
        const int frames = framesHastaAltura(pantalla.altura) + 2;
        const float previstos = (pantalla.altura - inicio) / (10.0f * kFrame);
        EXPECT_GE(frames, static_cast<int>(std::floor(previstos)));
        EXPECT_LE(frames, static_cast<int>(std::ceil(previstos)) + 1);
        // Up there, the ship has not spawned: it waits where it climbed.
        fixtures::avanzarFrames(*world, 30);
        EXPECT_TRUE(cerca(posicion(), {0.0f, pantalla.altura, -10.0f}));
        // Spawned: straight to its place behind the ship, and along with it.
        jugador->jugadorPreparado = true;
        world->step();
        EXPECT_TRUE(cerca(posicion(), barco() + engine::Vec3(0.0f, pantalla.altura - 0.5f, pantalla.desfaseZ)));
        for (const engine::Vec3 donde : {engine::Vec3(-40.0f, 0.5f, 3.0f), engine::Vec3(5.0f, 0.5f, -60.0f)}) {
            mueveBarco(donde);
            world->step();
            EXPECT_TRUE(cerca(posicion(), {donde.x, pantalla.altura, donde.z + pantalla.desfaseZ}));
        }
        // Its viewing direction never changes: toward +z, 65 degrees below the horizon.
        const engine::Vec3 adelante = camara->transform().forward();
        EXPECT_TRUE(cerca(adelante, glm::normalize(engine::Vec3(0.0f, -15.0f, 7.0f)), 1e-4f));
    }
}

TEST_F(Camara, JumpsAboveASunkShipSinksToItsLowestAndClimbsBackAfterARevive) {
    for (const Pantalla& pantalla : kPantallas) {
        SCOPED_TRACE(pantalla.nombre);
        monta(pantalla);
        jugador->jugadorPreparado = true;
        framesHastaAltura(pantalla.altura);
        world->step();
        const engine::Vec3 hundido{12.0f, -2.0f, 25.0f};
        mueveBarco(hundido);
        jugador->estaVivo = false;
        // At once straight above the ship, without the z offset, 5 m/s lower each second.
        world->step();
        EXPECT_TRUE(cerca(posicion(), {hundido.x, pantalla.altura - 5.0f * kFrame, hundido.z}));
        const int frames = static_cast<int>(std::ceil((pantalla.altura - 14.0f) / (5.0f * kFrame)));
        fixtures::avanzarFrames(*world, frames);
        const engine::Vec3 abajo = posicion();
        EXPECT_LE(abajo.y, 14.0f);
        EXPECT_GT(abajo.y, 14.0f - 5.0f * kFrame - 1e-4f);
        fixtures::avanzarFrames(*world, 60);
        EXPECT_TRUE(cerca(posicion(), abajo));  // it stays, even over a moving wreck
        mueveBarco({0.0f, -2.0f, 0.0f});
        world->step();
        EXPECT_TRUE(cerca(posicion(), abajo));

        // Revived elsewhere: back to x 0, z -10, the climb again, then the ship.
        const engine::Vec3 revivido{-20.0f, 0.5f, 40.0f};
        mueveBarco(revivido);
        jugador->estaVivo = true;
        world->step();
        EXPECT_TRUE(cerca(posicion(), {0.0f, abajo.y + 10.0f * kFrame, -10.0f}));
        ASSERT_GT(framesHastaAltura(pantalla.altura), 0);
        world->step();
        EXPECT_TRUE(cerca(posicion(), {revivido.x, pantalla.altura, revivido.z + pantalla.desfaseZ}));
    }
}

TEST_F(Camara, WithoutAShipItStaysWhereTheSceneHasItAndSaysSo) {
    monta(kPantallas[0], false);
    const engine::Vec3 antes = posicion();
    fixtures::avanzarFrames(*world, 120);
    EXPECT_TRUE(cerca(posicion(), antes));
    EXPECT_EQ(world->log().count("no hay \"Jugador\""), 1);
}

// The visible sea is convex and holds the ship: if no point 40 m from the ship is on the screen,
// nothing further is either.
TEST_F(Camara, WhatTheScreenShowsStaysWithinFortyMetresOfTheShip) {
    struct Caso {
        const char* nombre;
        Pantalla pantalla;
        bool hundido;
    };
    const Caso casos[] = {
        {"16:9 following", kPantallas[0], false},
        {"16:10 following", {"16:10", true, 28.0f, -11.0f, {1920.0f, 1200.0f}}, false},
        {"4:3 following", kPantallas[1], false},
        {"16:9 over the wreck", kPantallas[0], true},
        {"16:10 over the wreck", {"16:10", true, 28.0f, -11.0f, {1920.0f, 1200.0f}}, true},
    };
    constexpr float kAlcanceBots = 40.0f;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        monta(caso.pantalla);
        jugador->jugadorPreparado = true;
        framesHastaAltura(caso.pantalla.altura);
        world->step();
        if (caso.hundido) {
            jugador->estaVivo = false;
            fixtures::avanzarFrames(*world, 240);
        }
        const auto* lente = camara->getComponent<engine::Camera>();
        const engine::Vec3 centro = barco();
        // Followed, the ship is on the screen; a wreck lies at its lower edge, straight below.
        const engine::Vec3 enPantalla = lente->worldToScreenPoint(centro, caso.pantalla.pixeles);
        if (!caso.hundido) {
            EXPECT_TRUE(enPantalla.z > 0.0f && enPantalla.x > 0 && enPantalla.x < caso.pantalla.pixeles.x &&
                        enPantalla.y > 0 && enPantalla.y < caso.pantalla.pixeles.y);
        }
        for (int grado = 0; grado < 360; ++grado) {
            const float a = static_cast<float>(grado) * std::numbers::pi_v<float> / 180.0f;
            const engine::Vec3 lejos = {centro.x + kAlcanceBots * std::cos(a), 0.0f, centro.z + kAlcanceBots * std::sin(a)};
            const engine::Vec3 p = lente->worldToScreenPoint(lejos, caso.pantalla.pixeles);
            const bool visible = p.z > 0.0f && p.x >= 0.0f && p.x <= caso.pantalla.pixeles.x && p.y >= 0.0f &&
                                 p.y <= caso.pantalla.pixeles.y;
            EXPECT_FALSE(visible) << "a point 40 m away at " << grado << " degrees is on the screen";
        }
    }
}

}  // namespace
