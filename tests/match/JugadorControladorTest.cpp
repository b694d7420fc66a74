// The player's ship in a whole match: the spawn onto the map, the spawn shield's windows, the
// kill counter and the victory, the clock, and the requests a sunk, winning or unspawned ship
// drops.
#include <gtest/gtest.h>

#include <string>

#include "match/PartidaReal.h"
#include "match/SpawnJugadorCuboController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Input.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/TextLabel.h"
#include "state/StaticClass.h"

namespace {

using partidaReal::Partida;
constexpr double kFrame = partidaReal::kFrame;

// Runs frames until the ship has spawned; the match time of that frame.
double hastaSpawn(Partida& p) {
    while (!p.jugador->jugadorPreparado && p.ahora() < 5.0) p.frames(1);
    // If the ship does not spawn, the loop gives up at 5 s, so the caller's checks fail instead of
    // the test hanging.
    return p.ahora();
}

TEST(JugadorControlador, SpawnsOnAFreeCubeOfTheMapAfterOneAndAHalfSecondsAndTakesItsMarker) {
    Partida p;
    p.hasta(1.5);
    EXPECT_FALSE(p.jugador->jugadorPreparado);
    EXPECT_FALSE(p.visible(p.jugador->canvas)) << "the HUD waits for the spawn";
    const double spawn = hastaSpawn(p);
    EXPECT_NEAR(spawn, 1.5 + kFrame, 1e-6) << "1.5 s after the first run, which is the match's first frame";
    EXPECT_TRUE(p.visible(p.jugador->canvas));

    const engine::Vec3 barco = p.jugador->transform().position();
    EXPECT_FLOAT_EQ(barco.y, p.jugador->posYVivo);
    // The cube is found by x and z alone, because the ship sits at posYVivo and need not share the
    // cube's height.
    const engine::GameObject* cubo = nullptr;
    for (engine::Transform* hijo : p.world.findWithTag(kTagRespawn)->transform().children())
        if (glm::length(glm::vec2(hijo->position().x - barco.x, hijo->position().z - barco.z)) < 1e-3f)
            cubo = &hijo->gameObject();
    ASSERT_NE(cubo, nullptr) << "the ship stands on a spawn cube";
    p.frames(1);
    EXPECT_EQ(p.world.find("p" + cubo->name()), nullptr) << "its marker went with the spawn";
}

TEST(JugadorControlador, TheSpawnDrawSkipsOccupiedCubesAndStopsAtTheFirstFreeOneAfterItsTries) {
    Partida p;
    // The map and its cubes exist after the first frame, while the spawn waits until 1.5 s, so the
    // cubes can be occupied in between.
    p.frames(1);
    auto& arbol = p.world.findWithTag(kTagRespawn)->transform();
    // Every cube but the last is taken: the draw gives up and takes the first free one.
    for (int i = 0; i + 1 < arbol.childCount(); ++i) {
        engine::GameObject& ocupante = p.world.createObject("ocupante" + std::to_string(i));
        ocupante.transform().setPosition(arbol.child(i)->position());
        auto& cuerpo = ocupante.addComponent<engine::Rigidbody>();
        // Without gravity and fully frozen, the occupant stays on its cube until the spawn looks
        // for a free one.
        cuerpo.setUseGravity(false);
        cuerpo.setConstraints(engine::RigidbodyConstraints::FreezeAll);
        ocupante.addComponent<engine::SphereCollider>().setRadius(1.0f);
    }
    hastaSpawn(p);
    const engine::Vec3 libre = arbol.child(arbol.childCount() - 1)->position();
    EXPECT_NEAR(p.jugador->transform().position().x, libre.x, 1e-3f);
    EXPECT_NEAR(p.jugador->transform().position().z, libre.z, 1e-3f);
}

// The checks come once a second after the spawn. The damage cut starts with the first and ends
// with the seventh, turning a hit of 40 into 8, a fifth, while the aura and the extra speed are
// already on before it. Most rows lie two frames before or after a check, to stay clear of its
// exact frame.
TEST(JugadorControlador, TheShieldCutsHitsFromOneSecondAfterTheSpawnToTheSeventhCheck) {
    Partida p;
    const double spawn = hastaSpawn(p);
    JugadorControlador& j = *p.jugador;
    const float rapidoEscudo = j.velocidadJugadorTope + 2.0f;
    struct Momento {
        const char* nombre;
        double despuesDelSpawn;
        int vidaPerdida;
        bool aura;
        float velocidad;
    };
    const Momento momentos[] = {
        {"just spawned: the aura shows, the cut is not on yet", 0.5, 40, true, rapidoEscudo},
        {"the first check", 1.0 + 2 * kFrame, 8, true, rapidoEscudo},
        {"the sixth check", 6.0 + 2 * kFrame, 8, true, rapidoEscudo},
        {"just before the seventh", 7.0 - 2 * kFrame, 8, true, rapidoEscudo},
        {"the seventh ends it", 7.0 + 2 * kFrame, 40, false, j.velocidadJugadorBase},
        {"and nothing restarts it", 12.0, 40, false, j.velocidadJugadorBase},
    };
    for (const Momento& m : momentos) {
        SCOPED_TRACE(m.nombre);
        // One match serves the whole table, so the rows must stay in order of time; life goes back
        // to 100 before each hit so that the hits do not add up.
        p.hasta(spawn + m.despuesDelSpawn);
        j.vidaActual = 100.0f;
        j.recibeDano(40, "bot3", "");
        EXPECT_FLOAT_EQ(j.vidaActual, 100.0f - static_cast<float>(m.vidaPerdida));
        EXPECT_EQ(p.visible(j.auraEscudo), m.aura);
        EXPECT_FLOAT_EQ(p.motor().velocidadMovimiento, m.velocidad);
    }
}

TEST(JugadorControlador, UnderTheShieldEightLifeSinksAndNineLeavesOne) {
    Partida p;
    const double spawn = hastaSpawn(p);
    // Two seconds after the spawn lies inside the cut, so 40 becomes 8: 9 - 8 leaves 1 and the
    // ship lives, 8 - 8 leaves 0 and it sinks.
    p.hasta(spawn + 2.0);
    JugadorControlador& j = *p.jugador;
    j.vidaActual = 9.0f;
    j.recibeDano(40, "bot1", "");
    EXPECT_FLOAT_EQ(j.vidaActual, 1.0f);
    EXPECT_FALSE(j.auxAnimMuerteLanzada);
    j.vidaActual = 8.0f;
    j.recibeDano(40, "bot1", "");
    EXPECT_FLOAT_EQ(j.vidaActual, 0.0f);
    EXPECT_TRUE(j.auxAnimMuerteLanzada);
    EXPECT_TRUE(p.visible(j.animMuerteNormal));
}

TEST(JugadorControlador, WithAKillTargetTheCounterShowsAtThreeSecondsAndTheTenthKillWinsAtTheNextCheck) {
    // The kill target has to be in StaticClass before the match starts, so it is handed to Partida
    // as a set-up function.
    Partida p([] {
        StaticClass::esOnline = true;
        StaticClass::muertes = 10;
    });
    JugadorControlador& j = *p.jugador;
    p.hasta(3.0 - kFrame);
    EXPECT_FALSE(j.contadorMuertes1->gameObject().activeSelf());
    EXPECT_FALSE(j.contadorMuertes2->gameObject().activeSelf());
    p.hasta(3.0 + 2 * kFrame);
    EXPECT_TRUE(j.contadorMuertes1->gameObject().activeSelf());
    EXPECT_TRUE(j.contadorMuertes2->gameObject().activeSelf());
    EXPECT_EQ(j.contadorMuertes1->text, "0");
    EXPECT_EQ(j.contadorMuertes2->text, "/10");

    // The counter is checked every half second. Nine kills are read at 3.5 s and stay below the
    // target; the tenth falls just after that check and is noticed only at 4 s.
    for (int k = 0; k < 9; ++k) j.jugadorCausaMuerte(0);
    p.hasta(3.5 + 2 * kFrame);
    EXPECT_EQ(j.contadorMuertes1->text, "9");
    EXPECT_FALSE(j.partidaGanada);
    j.jugadorCausaMuerte(0);
    p.hasta(4.0 - 2 * kFrame);
    EXPECT_FALSE(j.partidaGanada) << "the win waits for the next check";
    p.hasta(4.0 + 2 * kFrame);
    EXPECT_TRUE(j.partidaGanada);
    EXPECT_TRUE(j.estaVivo) << "the winner floats on";
    // A win takes the ship out of play without sinking it: estaVivo stays true, while the tag
    // becomes kTagDummyMuerto, movement is locked and the controls are hidden.
    EXPECT_EQ(j.gameObject().tag(), kTagDummyMuerto);
    EXPECT_TRUE(p.lector().bloqueoMovimiento);
    for (const auto* oculto : {&j.JoystickGO, &j.BotonDisparoGO, &j.canvasClasificacion, &j.BarraNivelGO})
        EXPECT_FALSE((*oculto)->activeSelf());

    // A winner takes no more damage.
    const float vida = j.vidaActual;
    j.recibeDano(40, "bot2", "f");
    EXPECT_FLOAT_EQ(j.vidaActual, vida);
    EXPECT_FALSE(j.afectadoPorFuego);
}

TEST(JugadorControlador, WithoutATargetTheCounterWaitsForTheFirstKillAndPulsesOnEachNewTotal) {
    Partida p;
    JugadorControlador& j = *p.jugador;
    p.hasta(5.0);
    EXPECT_FALSE(j.contadorMuertes1->gameObject().activeSelf());
    j.jugadorCausaMuerte(0);
    // Kills of kinds 0 and 2 count alike, so the total is 2. With no target, contadorMuertes2
    // stays hidden and running on to 20 s brings no victory.
    j.jugadorCausaMuerte(2);
    p.hasta(5.5 + 2 * kFrame);
    EXPECT_TRUE(j.contadorMuertes1->gameObject().activeSelf());
    EXPECT_EQ(j.contadorMuertes1->text, "2");
    EXPECT_FALSE(j.contadorMuertes2->gameObject().activeSelf());
    EXPECT_EQ(j.auxAuxMuertesTotales, 2);
    p.hasta(20.0);
    EXPECT_FALSE(j.partidaGanada);
}

TEST(JugadorControlador, TheClockCountsDistanceAndMovementOncePerSecondAfterTheSpawn) {
    Partida p;
    const double spawn = hastaSpawn(p);
    JugadorControlador& j = *p.jugador;
    const engine::Vec3 antes = j.transform().position();
    // The clock ticks at whole seconds after the first run; the ship stands still through one.
    p.hasta(3.0 + 2 * kFrame);
    EXPECT_FALSE(j.jugadorMoviendose);
    EXPECT_FLOAT_EQ(j.auxDistanciaRecorrida, 0.0f);
    j.transform().setPosition(antes + engine::Vec3(2.0f, 0.0f, 0.0f));
    p.hasta(4.0 + 2 * kFrame);
    EXPECT_TRUE(j.jugadorMoviendose);
    // The ship was moved 2 units between two ticks and 0.6 is counted, that is 0.3 per unit.
    EXPECT_NEAR(j.auxDistanciaRecorrida, 0.6f, 1e-4f);
    // The seconds count from the match's start, not from the spawn at about 1.5 s: ticks at 2, 3
    // and 4 alone would give 3.
    EXPECT_EQ(j.segundosJugados, 4);
    (void)spawn;
}

TEST(JugadorControlador, FireRequestsBeforeTheSpawnAndWhileSunkAreDroppedNotKept) {
    Partida p;
    auto& input = p.world.system<engine::Input>();
    p.hasta(0.5);
    input.queueKey(engine::Key::Space, true);
    input.queueKey(engine::Key::Space, false);
    // The press and release are used up here, before the spawn, so a shot seen later could only
    // come from a stored request.
    p.frames(2);
    hastaSpawn(p);
    p.frames(3);
    EXPECT_EQ(p.jugador->auxNumDisparos, 0) << "a press before the spawn fires nothing, then or later";

    // Sinks the ship by its flag alone and sets the request directly. isShoot must be cleared
    // while the ship is down, or the shot would go off once estaVivo is true again.
    p.jugador->estaVivo = false;
    p.jugador->isShoot = true;
    p.frames(2);
    EXPECT_EQ(p.jugador->auxNumDisparos, 0);
    EXPECT_FALSE(p.jugador->isShoot);
    p.jugador->estaVivo = true;
    p.frames(2);
    EXPECT_EQ(p.jugador->auxNumDisparos, 0) << "the dropped request does not come back";
}

TEST(JugadorControlador, ABotSpawnPointLiesMoreThanThirtyTwoUnitsFromTheShip) {
    Partida p;
    hastaSpawn(p);
    const engine::Vec3 barco = p.jugador->transform().position();
    // The point is drawn at random, so 50 draws are checked against the minimum distance; a single
    // one could pass by luck.
    for (int k = 0; k < 50; ++k) {
        const engine::Vec3 punto = p.jugador->getPosicionRandomBot();
        EXPECT_GT(glm::length(punto - barco), 32.0f);
        EXPECT_FLOAT_EQ(punto.y, p.jugador->posYVivo);
    }
}

TEST(JugadorControlador, AMapOutsideTheRegistryLoadsTheFirstWithOneLogLine) {
    // Index 7 falls back to map 0, whose object is mapaCaribe.
    Partida p([] { StaticClass::mapa = 7; });
    p.frames(1);
    EXPECT_NE(p.world.find("mapaCaribe"), nullptr);
    EXPECT_EQ(p.world.log().count("map 7 is not in the registry; map 0 loads"), 1);
}

}  // namespace

namespace {

TEST(JugadorControlador, AShipDrivenAtAnIslandStopsAtItsShore) {
    Partida p;
    hastaSpawn(p);
    JugadorControlador& j = *p.jugador;
    // North of the rock over the origin, heading for it at full stick.
    j.transform().setPosition({0.0f, j.posYVivo, 24.0f});
    auto* joystick = j.JoystickGO->getComponent<engine::Joystick>();
    // An axis of -1 drives the ship towards falling z, from 24 to the rock at the origin. The six
    // seconds must be enough to reach the shore, or the upper limit of 12 fails.
    joystick->setAxes(0.0f, -1.0f);
    p.hasta(p.ahora() + 6.0);
    const engine::Vec3 donde = j.transform().position();
    EXPECT_GT(donde.z, 7.0f) << "the hull stays out of the rock";
    EXPECT_LT(donde.z, 12.0f) << "and reached its shore";
    EXPECT_NEAR(donde.x, 0.0f, 0.5f) << "it stopped there, not sliding round";
}

}  // namespace

namespace {

TEST(JugadorControlador, AMatchSceneWithoutTheFirstScenesManagersSaysWhatIsMissingAndPlaysOn) {
    engine::World world;
    escenas::registra(world);
    // The capture has to start before the scene loads, or messages logged during loading would be
    // missed.
    world.log().startCapture();
    world.loadSceneNow(kEscenaJuego);
    // Three seconds run well past the spawn, so a warning repeated on each frame would raise the
    // counts above 1.
    world.runFor(3.0);
    const auto* jugador = world.find(kNombreJugador)->getComponent<JugadorControlador>();
    EXPECT_TRUE(jugador->jugadorPreparado);
    for (const char* falta : {"no catalogue \"--ALMACENGO\"", "no pools \"--POOLOBJECT\"",
                              "no translations \"TraduccionesControlador\""}) {
        SCOPED_TRACE(falta);
        EXPECT_EQ(world.log().count(falta), 1);
    }
}

}  // namespace
