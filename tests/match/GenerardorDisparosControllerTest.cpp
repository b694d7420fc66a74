// The opponents' shot generator: one whole volley from a MensajeEvento (muzzles, directions,
// heights, names, damage, range, speed), what it refuses, and a volley that flies into the
// player's ship.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "match/MundoPartida.h"

using mundoPartida::cerca;
using mundoPartida::JugadorDePrueba;
using mundoPartida::kAlturaBalas;
using mundoPartida::Mundo;
using mundoPartida::script;

namespace {

// A bot's volley record: the bot at (px, pz) heading `rumboGrados` about the vertical.
MensajeEvento volea(float px, float pz, float rumboGrados, int numBalas, int tipoDisparo, int skin) {
    MensajeEvento evento;
    const engine::Quat giro = engine::maths::euler(0.0f, rumboGrados, 0.0f);
    evento.socketId = "bot3";
    evento.px = px;
    evento.pz = pz;
    evento.dy = giro.y;
    evento.dw = giro.w;
    evento.i1 = numBalas;
    evento.i2 = tipoDisparo;
    evento.i3 = 55;
    evento.i4 = skin;
    evento.i5 = -1;
    evento.i6 = 20;
    evento.s2 = "f";
    evento.f1 = 400.0f;
    return evento;
}

int balasEnVuelo(const Mundo& mundo) {
    int activas = 0;
    for (const engine::Transform* hijo : mundo.pool->carpetaBalasDummys->transform().children())
        activas += hijo->gameObject().activeSelf();
    return activas;
}

struct BocaEsperada {
    const char* nombre;
    engine::Vec3 direccion;  // world, for a bot heading +x (so its right is -z)
};

TEST(GenerardorDisparosController, PaintsAWholeVolleyFromTheRigTurnedToTheBot) {
    Mundo mundo;
    JugadorDePrueba& jugador = mundo.creaBarco({-60.0f, 0.5f, 0.0f});
    mundo.pool->precargaBalasDummys();
    StaticClass::incrementoVelBalaDummyCompensacion = 1.5f;
    mundo.generador->generaDisparo(volea(10.0f, -5.0f, 90.0f, 2, 4, 2), true);
    StaticClass::incrementoVelBalaDummyCompensacion = 1.0f;

    // Pattern 4 at level 2: four to the sides, two forward, two backward, in table order.
    const BocaEsperada esperadas[] = {{"Lateral2", {0, 0, -1}},  {"Lateral4", {0, 0, -1}}, {"Lateral2i", {0, 0, 1}},
                                      {"Lateral4i", {0, 0, 1}},  {"Frontal2", {1, 0, 0}},  {"Frontal4", {1, 0, 0}},
                                      {"Trasera2", {-1, 0, 0}}, {"Trasera4", {-1, 0, 0}}};
    const engine::GameObject* rig = mundo.generador->transform2Canones.get();
    ASSERT_NE(rig, nullptr);
    EXPECT_TRUE(cerca(rig->transform().position(), {10.0f, 1.0f, -5.0f}));
    const RejillaBalasDummy& rejilla = mundo.pool->balasDummys();
    EXPECT_EQ(rejilla.puntero(2), 8);  // the template's row handed out eight slots at once
    EXPECT_EQ(balasEnVuelo(mundo), 8);

    std::vector<engine::GameObject*> balas;
    for (int i = 0; i < 8; ++i) {
        const BocaEsperada& boca = esperadas[i];
        SCOPED_TRACE(boca.nombre);
        engine::GameObject* bala = rejilla.en(2, i).objeto.get();
        balas.push_back(bala);
        ASSERT_TRUE(bala->activeSelf());
        engine::Vec3 desde = rig->transform().find(boca.nombre)->position();
        desde.y = kAlturaBalas;
        EXPECT_TRUE(cerca(bala->transform().position(), desde));
        EXPECT_TRUE(cerca(bala->transform().forward(), boca.direccion));
        EXPECT_EQ(bala->name(), "bot3");
        const PolygonProjectileScript& proyectil = script(*bala);
        EXPECT_EQ(proyectil.nombreInstanciador, "bot3");
        EXPECT_EQ(proyectil.dano, 55);
        EXPECT_EQ(proyectil.distanciaMaximaARecorrer, 20);
        EXPECT_EQ(proyectil.de, "f");
        EXPECT_FALSE(proyectil.balaDeJugador);
        EXPECT_EQ(proyectil.jugadorScript.get(), &jugador);
    }
    // The bow's right gun stands 2.3 m ahead of the bot and 0.45 m to its right (-z here).
    EXPECT_TRUE(cerca(balas[4]->transform().position(), {12.3f, kAlturaBalas, -5.45f}));

    fixtures::avanzarFrames(mundo.world, 2);
    for (int i = 0; i < 8; ++i) {
        const engine::Vec3 v = balas[static_cast<std::size_t>(i)]->getComponent<engine::Rigidbody>()->velocity();
        EXPECT_TRUE(cerca(v, esperadas[i].direccion * mundoPartida::rapidez(400.0f * 1.5f), 1e-3f)) << i;
    }
}

TEST(GenerardorDisparosController, EveryVolleySetsTheRigsPoseBeforePainting) {
    Mundo mundo;
    mundo.creaBarco({-60.0f, 0.5f, 0.0f});
    mundo.pool->precargaBalasDummys();
    mundo.generador->generaDisparo(volea(10.0f, -5.0f, 90.0f, 1, 1, 1), true);
    mundo.generador->generaDisparo(volea(-3.0f, 30.0f, 180.0f, 1, 1, 1), true);
    // The second bot heads -z: its bow gun is 2.4 m toward -z from it.
    const engine::GameObject* segunda = mundo.pool->balasDummys().en(1, 1).objeto.get();
    EXPECT_TRUE(cerca(segunda->transform().position(), {-3.0f, kAlturaBalas, 27.6f}));
    EXPECT_TRUE(cerca(segunda->transform().forward(), {0.0f, 0.0f, -1.0f}));
}

TEST(GenerardorDisparosController, ARecordOutsideTheVolleyTableFiresNothing) {
    Mundo mundo;
    mundo.creaBarco({-60.0f, 0.5f, 0.0f});
    mundo.pool->precargaBalasDummys();
    const std::size_t objetos = mundo.world.objects().size();
    const std::pair<int, int> casos[] = {{0, 1}, {4, 1}, {1, 0}, {2, 5}, {-1, 2}};
    for (const auto& [numBalas, tipoDisparo] : casos) {
        SCOPED_TRACE("i1 " + std::to_string(numBalas) + " i2 " + std::to_string(tipoDisparo));
        mundo.generador->generaDisparo(volea(0.0f, 0.0f, 0.0f, numBalas, tipoDisparo, 0), true);
        EXPECT_EQ(balasEnVuelo(mundo), 0);
        EXPECT_EQ(mundo.pool->balasDummys().puntero(0), 0);
    }
    // A record left empty carries no heading: the rig faces +z and still fires nothing.
    mundo.generador->generaDisparo(MensajeEvento{}, true);
    EXPECT_EQ(balasEnVuelo(mundo), 0);
    EXPECT_EQ(mundo.world.objects().size(), objetos);
}

TEST(GenerardorDisparosController, AnOpponentVolleyFliesIntoThePlayersShipAndDamagesIt) {
    Mundo mundo;
    JugadorDePrueba& jugador = mundo.creaBarco({10.0f, 0.5f, 0.0f}, 90.0f);
    mundo.pool->precargaBalasDummys();
    mundo.generador->generaDisparo(volea(0.0f, 0.0f, 90.0f, 1, 1, 1), true);  // one ball straight at it
    fixtures::avanzarSegundos(mundo.world, 1.5f);
    EXPECT_EQ(jugador.recibidos, (std::vector<std::string>{"55 bot3 f"}));
}

}  // namespace
