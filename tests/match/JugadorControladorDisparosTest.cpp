// The player's seven volley painters: each group leaves the ship's own muzzles along the ship's
// heading, from the player's reserves, with the ship's current damage, range, speed and letters.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/MundoPartida.h"

using mundoPartida::BotDePrueba;
using mundoPartida::cerca;
using mundoPartida::JugadorDePrueba;
using mundoPartida::kAlturaBalas;
using mundoPartida::Mundo;
using mundoPartida::script;

namespace {

using Pintor = void (JugadorControlador::*)(int);

// One row of the table. The two vectors run in parallel: entry i names the muzzle of shot i and
// the way it must fly, in the order the painter takes balls from the reserve. Both lists need the
// same length, as one index reads both.
struct Grupo {
    const char* nombre;
    Pintor pintor;
    std::vector<const char*> bocas;
    std::vector<engine::Vec3> direcciones;  // world, for a ship heading -z (so its right is -x)
};

// These hold for a yaw of 180 degrees, which turns forward from +z to -z and right from +x to -x.
// Change the yaw given to creaBarco and they must change too.
const engine::Vec3 kAdelante{0, 0, -1}, kAtras{0, 0, 1}, kDerecha{-1, 0, 0}, kIzquierda{1, 0, 0};

TEST(JugadorControladorDisparos, EachPainterFiresItsGroupFromTheShipsOwnMuzzles) {
    const Grupo grupos[] = {
        {"Frontal1", &JugadorControlador::pintaDisparoFrontal1YO, {"Frontal3"}, {kAdelante}},
        {"Frontal2", &JugadorControlador::pintaDisparoFrontal2YO, {"Frontal2", "Frontal4"}, {kAdelante, kAdelante}},
        {"Trasero1", &JugadorControlador::pintaDisparoTrasero1YO, {"Trasera3"}, {kAtras}},
        {"Trasero2", &JugadorControlador::pintaDisparoTrasero2YO, {"Trasera2", "Trasera4"}, {kAtras, kAtras}},
        {"Lateral1", &JugadorControlador::pintaDisparoLateral1YO, {"Lateral3", "Lateral3i"}, {kDerecha, kIzquierda}},
        {"Lateral2", &JugadorControlador::pintaDisparoLateral2YO, {"Lateral2", "Lateral4", "Lateral2i", "Lateral4i"},
         {kDerecha, kDerecha, kIzquierda, kIzquierda}},
        {"Lateral3", &JugadorControlador::pintaDisparoLateral3YO,
         {"Lateral1", "Lateral3", "Lateral5", "Lateral1i", "Lateral3i", "Lateral5i"},
         {kDerecha, kDerecha, kDerecha, kIzquierda, kIzquierda, kIzquierda}},
    };
    // A new world for each row starts the reserve's pointer at 0, so the count below belongs to a
    // single painter call.
    for (const Grupo& grupo : grupos) {
        SCOPED_TRACE(grupo.nombre);
        Mundo mundo;
        JugadorDePrueba& jugador = mundo.creaBarco({5.0f, 0.5f, 5.0f}, 180.0f);
        // The preload is given 9 but the painter 1, so the balls must come from the ice reserve
        // while the normal one stays at 0.
        mundo.pool->precargaBalas(9, &jugador);
        jugador.dano = 77;
        jugador.distanciaMaximaBala = 21;
        jugador.velocidadBala = 700.0f;
        jugador.deMensPos = "hb";

        (jugador.*grupo.pintor)(1);  // the ice template: the ice reserve
        const ReservaBalas& hielo = mundo.pool->reserva(TipoBalaJugador::Hielo);
        // This has to stop the test on a mismatch, because the loop takes shot i from position i
        // of the reserve.
        ASSERT_EQ(hielo.puntero(), static_cast<int>(grupo.bocas.size()));
        EXPECT_EQ(mundo.pool->reserva(TipoBalaJugador::Normal).puntero(), 0);
        for (std::size_t i = 0; i < grupo.bocas.size(); ++i) {
            SCOPED_TRACE(grupo.bocas[i]);
            engine::GameObject* bala = hielo[static_cast<int>(i)].objeto.get();
            ASSERT_TRUE(bala->activeSelf());
            // The muzzle is searched for from each direct child of the ship, and a later match
            // would replace an earlier one. Null means that the ship has no muzzle of that name.
            const engine::Transform* boca = nullptr;
            for (const engine::Transform* hijo : jugador.transform().children())
                if (const engine::Transform* b = hijo->find(grupo.bocas[i])) boca = b;
            ASSERT_NE(boca, nullptr);
            // Balls fly at one fixed height, so the muzzle gives just x and z.
            engine::Vec3 desde = boca->position();
            desde.y = kAlturaBalas;
            EXPECT_TRUE(cerca(bala->transform().position(), desde));
            EXPECT_TRUE(cerca(bala->transform().forward(), grupo.direcciones[i]));
            EXPECT_EQ(bala->name(), "Jugador");
            const PolygonProjectileScript& proyectil = script(*bala);
            EXPECT_EQ(proyectil.dano, 77);
            EXPECT_EQ(proyectil.distanciaMaximaARecorrer, 21);
            EXPECT_EQ(proyectil.de, "hb");
            EXPECT_TRUE(proyectil.balaDeJugador);
        }
        fixtures::avanzarFrames(mundo.world, 2);
        const engine::Vec3 v = hielo[0].objeto.get()->getComponent<engine::Rigidbody>()->velocity();
        EXPECT_TRUE(cerca(v, grupo.direcciones[0] * mundoPartida::rapidez(700.0f), 1e-3f));
    }
}

TEST(JugadorControladorDisparos, AWholeVolleyOfTheTableComesFromTheSkinsReserve) {
    Mundo mundo;
    JugadorDePrueba& jugador = mundo.creaBarco({5.0f, 0.5f, 5.0f});
    mundo.pool->precargaBalas(9, &jugador);
    const Pintor pintores[] = {&JugadorControlador::pintaDisparoFrontal1YO, &JugadorControlador::pintaDisparoFrontal2YO,
                               &JugadorControlador::pintaDisparoTrasero1YO, &JugadorControlador::pintaDisparoTrasero2YO,
                               &JugadorControlador::pintaDisparoLateral1YO, &JugadorControlador::pintaDisparoLateral2YO,
                               &JugadorControlador::pintaDisparoLateral3YO};
    // The enum value is the index into the array, so the painters must stand in the order of
    // GrupoDisparo. In that order they fire 1, 2, 1, 2, 2, 4 and 6 balls, and the groups for (4,
    // 3) must add up to 10.
    for (GrupoDisparo grupo : patronDisparo::grupos(4, 3)) (jugador.*pintores[static_cast<int>(grupo)])(9);
    EXPECT_EQ(mundo.pool->reserva(TipoBalaJugador::Normal).puntero(), 10);
    int activas = 0;
    // The pointer tells how many balls were taken, this sum how many are really switched on in the
    // shared folder.
    for (const engine::Transform* hijo : mundo.pool->carpetaBalasPersonaje->transform().children())
        activas += hijo->gameObject().activeSelf();
    EXPECT_EQ(activas, 10);
}

TEST(JugadorControladorDisparos, APlayersBallHitsTheBotAheadAndTheShipHearsOfIt) {
    Mundo mundo;
    JugadorDePrueba& jugador = mundo.creaBarco({0.0f, 0.5f, 0.0f});
    BotDePrueba& bot = mundo.creaBot("bot4", {0.0f, 0.5f, 10.0f});
    mundo.pool->precargaBalas(9, &jugador);
    jugador.deMensPos = "h";
    jugador.pintaDisparoFrontal1YO(9);
    fixtures::avanzarSegundos(mundo.world, 1.5f);
    // Comparing whole vectors also proves that the ball hit once. The damage of 40 is the ship's
    // own starting value, and both sides get the same sender, "h".
    EXPECT_EQ(bot.golpes, (std::vector<std::string>{"40 h jugador"}));
    EXPECT_EQ(jugador.impactos, (std::vector<std::string>{"casco 40 h Jugador"}));
    EXPECT_TRUE(jugador.recibidos.empty());
}

}  // namespace
