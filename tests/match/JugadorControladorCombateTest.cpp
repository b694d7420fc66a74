// The player's ship in the fight: reload and dropped requests, special shots' letters and the
// reserve a volley draws from under each rule set, afflictions tick by tick, the sinking
// animation, the health check's caps and labels, kill experience at the cap and the streak.
#include <gtest/gtest.h>

#include <string>

#include "match/BotonesJuegoControlador.h"
#include "match/PartidaReal.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/TextLabel.h"
#include "state/StaticClass.h"

namespace {

using partidaReal::Partida;
constexpr double kFrame = partidaReal::kFrame;
constexpr double kTick = 0.15;  // the affliction tick, s

// Steps frame by frame until the ship is ready and returns the match time reached. The 5 s limit
// keeps a match that never spawns from looping for ever; the time is returned in that case too.
double hastaSpawn(Partida& p) {
    while (!p.jugador->jugadorPreparado && p.ahora() < 5.0) p.frames(1);
    return p.ahora();
}

// Queues press and release together, so the key does not stay held into later frames. Nothing
// happens until the caller runs a frame.
void pulsaEspacio(Partida& p) {
    auto& input = p.world.system<engine::Input>();
    input.queueKey(engine::Key::Space, true);
    input.queueKey(engine::Key::Space, false);
}

TEST(JugadorControladorCombate, SpaceFiresTheNextFrameAndPressesDuringTheReloadAreDropped) {
    Partida p;
    hastaSpawn(p);
    JugadorControlador& j = *p.jugador;
    p.frames(5);
    pulsaEspacio(p);
    p.frames(1);
    EXPECT_EQ(j.auxNumDisparos, 0) << "read in frame k";
    p.frames(1);
    EXPECT_EQ(j.auxNumDisparos, 1) << "fired in frame k + 1";
    EXPECT_FLOAT_EQ(j.imgBotDisparo->color.a, 0.5f);
    // Taken right after the firing frame, so the waits below count from the shot and not from the
    // key press.
    const double disparo = p.ahora();

    // One second later: a press during the 2 s reload is dropped and not served afterwards.
    p.hasta(disparo + 1.0);
    // This press would fire about halfway through the reload. The wait to 2.2 s then goes past the
    // reload's end, where a request that had been kept instead of dropped would show up as a
    // second shot.
    pulsaEspacio(p);
    p.frames(2);
    p.hasta(disparo + 2.2);
    EXPECT_EQ(j.auxNumDisparos, 1);
    EXPECT_FLOAT_EQ(j.imgBotDisparo->color.a, 0.8f) << "the button came back when the reload ended";

    // After the reload the fire button fires in the frame it is clicked.
    p.world.find("canvas")->transform().find(kNombreBotonesJuego)->gameObject().getComponent<BotonesJuegoControlador>()->disparo();
    // One frame is enough here, against two for Space: the request is made between frames, so it
    // is already there when the next one starts.
    p.frames(1);
    EXPECT_EQ(j.auxNumDisparos, 2);
}

TEST(JugadorControladorCombate, SpecialShotsLetterTheBulletsInOrderAndPickTheReserve) {
    struct Caso {
        const char* nombre;
        int condicion;
        bool hielo, fuego, brea, roboVida;
        const char* letras;
        TipoBalaJugador reserva;
    };
    // Letters come in a fixed order, and when several specials run, the reserve is that of the
    // last letter: "hf" draws from fire, "hfr" from steal life. Under condition 1 the other three
    // flags are on and still leave no letter.
    const Caso casos[] = {
        {"no special", 0, false, false, false, false, "", TipoBalaJugador::Normal},
        {"ice and fire: fire's skin", 0, true, true, false, false, "hf", TipoBalaJugador::Fuego},
        {"ice, fire, steal life: steal life's", 0, true, true, false, true, "hfr", TipoBalaJugador::RoboVida},
        {"oil alone", 0, false, false, true, false, "b", TipoBalaJugador::Brea},
        {"fire theme: only fire runs", 1, true, true, true, true, "f", TipoBalaJugador::Fuego},
        {"fleet of ship 20: its own skin", 2, false, false, false, false, "", TipoBalaJugador::Normal},
        {"fleet of ship 20 with ice: ice's skin", 2, true, false, false, false, "h", TipoBalaJugador::Hielo},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Partida p([&] {
            StaticClass::condicion = c.condicion;
            StaticClass::skinBala = 9;  // a cannon skin of no special shot
        });
        hastaSpawn(p);
        JugadorControlador& j = *p.jugador;
        j.disparoHieloActivo = c.hielo;
        j.disparoFuegoActivo = c.fuego;
        j.disparoBreaActivo = c.brea;
        j.disparoRoboVidaActivo = c.roboVida;
        // All four timers get 10 s, even those of specials that are off, so none can run out in
        // the single frame tested and the flags alone decide the letters.
        for (float* t : {&j.tiempoActivoDisparoHielo, &j.tiempoActivoDisparoFuego, &j.tiempoActivoDisparoBrea,
                         &j.tiempoActivoDisparoRoboVida})
            *t = 10.0f;
        j.hayDisparoEspecial = true;
        // Only a change of the pointer is checked, not its distance, since the number of bullets
        // in a volley is not this test's subject.
        const int antes = p.pool().reserva(c.reserva).puntero();
        j.isShoot = true;
        p.frames(1);
        EXPECT_EQ(j.deMensPos, c.letras);
        EXPECT_EQ(j.auxNumDisparos, 1);
        EXPECT_NE(p.pool().reserva(c.reserva).puntero(), antes) << "the volley came from this reserve";
    }
}

TEST(JugadorControladorCombate, ASpecialThatRunsOutStillMarksItsLastFrameAndThenStops) {
    Partida p;
    hastaSpawn(p);
    JugadorControlador& j = *p.jugador;
    j.disparoHieloActivo = true;
    // One and a half frames put the end in the middle of the second frame, clear of rounding: half
    // a frame is left after the first, and the second takes it below zero.
    j.tiempoActivoDisparoHielo = static_cast<float>(1.5 * kFrame);
    j.hayDisparoEspecial = true;
    p.frames(1);
    EXPECT_EQ(j.deMensPos, "h");
    EXPECT_TRUE(p.visible(j.disparoHieloGO));
    p.frames(1);
    EXPECT_EQ(j.deMensPos, "h") << "the frame it runs out in";
    EXPECT_FALSE(j.disparoHieloActivo);
    EXPECT_FALSE(p.visible(j.disparoHieloGO));
    // Clearing takes one more frame: the special is already off, but the letters, the general flag
    // and the skin override (-1 is none) are only reset by the pass that finds no special running.
    p.frames(1);
    EXPECT_EQ(j.deMensPos, "");
    EXPECT_FALSE(j.hayDisparoEspecial);
    EXPECT_EQ(j.skinBalaSobreescrita, -1);
}

// The affliction tick runs every 0.15 s from 0.15 s after the first run (the match's first frame).
double tickN(int n) { return kFrame + n * kTick; }

TEST(JugadorControladorCombate, FireBurnsFifteenTicksOfTwoPercentAndASecondFireStartsItOver) {
    Partida p;
    hastaSpawn(p);
    JugadorControlador& j = *p.jugador;
    // Stopping two frames after tick 20 makes the next tick number 21, with nearly a whole
    // interval before it. Each check below also waits two frames, so that rounding cannot put it
    // ahead of its tick.
    p.hasta(tickN(20) + 2 * kFrame);
    // A hit of 0 damage brings only the affliction, so every point lost from here on is the
    // fire's.
    j.recibeDano(0, "bot1", "f");
    const float vida = j.vidaActual;
    for (int k = 1; k <= 15; ++k) {
        p.hasta(tickN(20 + k) + 2 * kFrame);
        EXPECT_NEAR(j.vidaActual, vida - 2.0f * static_cast<float>(k), 1e-3f) << "tick " << k;
    }
    EXPECT_TRUE(j.afectadoPorFuego);
    p.hasta(tickN(36) + 2 * kFrame);
    EXPECT_FALSE(j.afectadoPorFuego) << "ends on the sixteenth tick";
    EXPECT_NEAR(j.vidaActual, vida - 30.0f, 1e-3f);
    EXPECT_FALSE(j.afectadoPorDisparoEspecial);

    // A second fire bullet during a fire starts the count again.
    j.recibeDano(0, "bot1", "f");
    // Lit just after tick 36, this fire would burn through tick 51 and end on 52. Hit again after
    // tick 46 it must still burn at 61 and have taken 30 more; without the restart only five
    // ticks, 10 points, would follow.
    p.hasta(tickN(46) + 2 * kFrame);
    j.recibeDano(0, "bot1", "f");
    const float otra = j.vidaActual;
    p.hasta(tickN(61) + 2 * kFrame);
    EXPECT_TRUE(j.afectadoPorFuego);
    EXPECT_NEAR(j.vidaActual, otra - 30.0f, 1e-3f);
}

TEST(JugadorControladorCombate, FireOnTenLifeShowsTwoFourTimesAndSinksOnTheFifthTick) {
    Partida p;
    hastaSpawn(p);
    JugadorControlador& j = *p.jugador;
    p.hasta(tickN(20) + 2 * kFrame);
    // The burn stays at two points a tick however little life is left: 10, 8, 6, 4, 2, and 0 on
    // the fifth. A share of the remaining life would never reach zero.
    j.vidaActual = 10.0f;
    j.recibeDano(0, "bot1", "f");
    for (int k = 1; k <= 4; ++k) p.hasta(tickN(20 + k) + 2 * kFrame);
    EXPECT_NEAR(j.vidaActual, 2.0f, 1e-3f);
    EXPECT_FALSE(j.auxAnimMuerteLanzada);
    p.hasta(tickN(25) + 2 * kFrame);
    EXPECT_FLOAT_EQ(j.vidaActual, 0.0f);
    EXPECT_TRUE(j.auxAnimMuerteLanzada);
    EXPECT_TRUE(p.visible(j.animMuerteFuego));
    EXPECT_FALSE(p.visible(j.animMuerteNormal));
}

TEST(JugadorControladorCombate, IceHalvesTheSpeedUntilItsTwentiethTickAndOilInvertsTheJoystick) {
    Partida p;
    const double spawn = hastaSpawn(p);
    p.hasta(spawn + 8.0);  // past the shield, whose checks also set the speed
    JugadorControlador& j = *p.jugador;
    // Tick times do not depend on the spawn, so the next tick's number is worked out from the
    // clock. If 9.5 s have passed since the first frame, 9.5 / 0.15 = 63.3 is cut to 63, and the
    // next is 64.
    const int primero = static_cast<int>((p.ahora() - kFrame) / kTick) + 1;  // the next tick
    // One bullet can carry several letters: "hb" starts ice and oil together, and both last the
    // same twenty ticks.
    j.recibeDano(0, "bot1", "hb");
    EXPECT_TRUE(p.visible(j.animAfectadoHielo2));
    EXPECT_TRUE(p.visible(j.animAfectadoBrea));
    // Pass k looks just after the k-th tick since the hit, so nineteen ticks keep both effects and
    // the twentieth, primero + 19, lifts them.
    for (int k = 1; k < 20; ++k) {
        p.hasta(tickN(primero + k - 1) + 2 * kFrame);
        EXPECT_FLOAT_EQ(p.motor().velocidadMovimiento, j.velocidadJugador * 0.5f) << "tick " << k;
        EXPECT_TRUE(p.lector().joystickInvertido) << "tick " << k;
    }
    p.hasta(tickN(primero + 19) + 2 * kFrame);
    EXPECT_FLOAT_EQ(p.motor().velocidadMovimiento, j.velocidadJugador);
    EXPECT_FALSE(p.lector().joystickInvertido);
    EXPECT_EQ(j.ultimaAfeccionRecibida, "");
}

TEST(JugadorControladorCombate, TheSinkingAnimationFollowsTheAfflictionBeforeTheFatalBullet) {
    struct Caso {
        const char* nombre;
        const char* antes;  // letters of an earlier, survived hit
        const char* fatal;  // letters of the fatal bullet
        bool top3;
        engine::Handle<engine::GameObject> JugadorControlador::*animacion;
    };
    // The fatal bullet's own letters come too late to choose the animation: ice that arrives with
    // the killing hit still gives the normal one. A top-three ship has its own, whatever the
    // affliction.
    const Caso casos[] = {
        {"plain", "", "", false, &JugadorControlador::animMuerteNormal},
        {"oiled, then a plain bullet", "b", "", false, &JugadorControlador::animMuerteBrea},
        {"on fire, then a plain bullet", "f", "", false, &JugadorControlador::animMuerteFuego},
        {"iced, then a plain bullet", "h", "", false, &JugadorControlador::animMuerteHielo},
        {"the first ice bullet is the fatal one", "", "h", false, &JugadorControlador::animMuerteNormal},
        {"a top-three ship", "b", "", true, &JugadorControlador::animMuerteTop3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Partida p;
        hastaSpawn(p);
        JugadorControlador& j = *p.jugador;
        j.soyTop3 = c.top3;
        j.recibeDano(1, "bot1", c.antes);
        // No frame runs between the fatal hit and the checks, so the animation must be chosen and
        // shown inside recibeDano itself.
        j.recibeDano(1000, "bot1", c.fatal);
        EXPECT_TRUE(p.visible(j.*c.animacion));
        int mostradas = 0;
        // Counting all five makes sure that no second animation is shown along with the expected
        // one.
        for (auto campo : {&JugadorControlador::animMuerteNormal, &JugadorControlador::animMuerteFuego,
                           &JugadorControlador::animMuerteHielo, &JugadorControlador::animMuerteBrea,
                           &JugadorControlador::animMuerteTop3})
            mostradas += p.visible(j.*campo) ? 1 : 0;
        EXPECT_EQ(mostradas, 1);
    }
}

TEST(JugadorControladorCombate, ASunkShipTakesNoDamageNorAffliction) {
    Partida p;
    hastaSpawn(p);
    JugadorControlador& j = *p.jugador;
    j.recibeDano(0, "bot1", "f");
    // Clearing the flag directly leaves the fire burning and skips the sinking, so what is tested
    // is whether the hit and the tick look at estaVivo. The second waited for below spans at least
    // six ticks, 12 points if the fire still took life.
    j.estaVivo = false;
    const float vida = j.vidaActual;
    j.recibeDano(40, "bot1", "b");
    p.hasta(p.ahora() + 1.0);
    EXPECT_FLOAT_EQ(j.vidaActual, vida) << "neither the hit nor the running fire";
    EXPECT_FALSE(j.afectadoPorBrea);
}

TEST(JugadorControladorCombate, TheHealthCheckCapsLifeAndWritesHalvesToTheEvenNeighbour) {
    Partida p;
    hastaSpawn(p);
    JugadorControlador& j = *p.jugador;
    struct Caso {
        float vida, maxima;
        const char *textoVida, *textoMaxima;
        float vidaDespues, maximaDespues;
    };
    // Only the labels are rounded, with halves going to the even number: 42.5 shows 42, 43.5 shows
    // 44, and life keeps its fraction. The maximum is held to 300 and life to the held maximum, so
    // 301 of 320 ends as 300 of 300.
    const Caso casos[] = {
        {42.5f, 100.0f, "42", "100", 42.5f, 100.0f},
        {43.5f, 100.0f, "44", "100", 43.5f, 100.0f},
        {301.0f, 320.0f, "300", "300", 300.0f, 300.0f},
        {-3.0f, 100.0f, "0", "100", 0.0f, 100.0f},
        {120.0f, 110.5f, "110", "110", 110.5f, 110.5f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.textoVida);
        j.vidaActual = c.vida;
        j.vidaMaxima = c.maxima;
        // The wait is one interval of the check plus a frame, so at least one check runs after the
        // values were set.
        p.hasta(p.ahora() + 0.1 + kFrame);
        EXPECT_EQ(j.vidaActualtxt->text, c.textoVida);
        EXPECT_EQ(j.vidaMaximatxt->text, c.textoMaxima);
        EXPECT_FLOAT_EQ(j.vidaActual, c.vidaDespues);
        EXPECT_FLOAT_EQ(j.vidaMaxima, c.maximaDespues);
    }
    j.vidaActual = 10.0f;
    j.vidaMaxima = 100.0f;
    p.hasta(p.ahora() + 0.25);
    EXPECT_FLOAT_EQ(j.HealthbarImagen->fillAmount, 0.1f);
    EXPECT_FLOAT_EQ(j.HealthbarImagen->color.r, 0.839f) << "red at 15 % and below";
}

TEST(JugadorControladorCombate, KillsCreditExperienceByKindWithTheCapTestedOnTheBase) {
    struct Caso {
        int tipo;
        float mejora;
        int desde, hasta, muertes;
    };
    // Kind 1 is worth 50, or 55 with a 10 % bonus. From 65484 the base gives 65534, under the cap
    // of 65535, so the full 55 is added and the result passes it: 65539. From 65500 the base gives
    // 65550, so the total is set to 65535. Kinds 5 and -1 credit neither experience nor a kill.
    const Caso casos[] = {
        {0, 0.0f, 0, 10, 1},        {1, 10.0f, 0, 55, 1},        {2, 0.0f, 0, 25, 1},
        {3, 0.0f, 0, 25, 1},        {4, 0.0f, 0, 25, 1},         {1, 10.0f, 65484, 65539, 1},
        {1, 10.0f, 65500, 65535, 1}, {5, 10.0f, 100, 100, 0},    {-1, 0.0f, 100, 100, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE("kind " + std::to_string(c.tipo) + " from " + std::to_string(c.desde));
        Partida p;
        JugadorControlador& j = *p.jugador;
        j.mejoraExperiencia = c.mejora;
        j.experiencia = c.desde;
        j.jugadorCausaMuerte(c.tipo);
        EXPECT_EQ(j.experiencia, c.hasta);
        EXPECT_EQ(j.auxMuertesTotales, c.muertes);
        EXPECT_EQ(j.auxContadorMuertes, 1) << "every kind starts a streak";
    }
}

TEST(JugadorControladorCombate, KillsWithinFiveSecondsClimbTheStreakAndItEndsFiveSecondsAfterTheLast) {
    Partida p;
    hastaSpawn(p);
    JugadorControlador& j = *p.jugador;
    double t = p.ahora();
    for (int k = 1; k <= 6; ++k) {
        p.hasta(t + 4.9);
        // Reading the clock again counts each gap from the real kill, as a wait ends on a whole
        // frame; every gap stays just under the 5 s window.
        t = p.ahora();
        j.jugadorCausaMuerte(0);
    }
    EXPECT_EQ(j.auxMuertesDobles, 1);
    EXPECT_EQ(j.auxMuertesTriples, 1);
    EXPECT_EQ(j.auxMuertesCuadruples, 1);
    EXPECT_EQ(j.auxMuertesQuintuples, 2) << "the fifth and the sixth";
    EXPECT_EQ(j.auxMultiples, 6);
    EXPECT_TRUE(p.visible(j.animMuerte_GO));
    // Two frames either side of the 5 s mark pin the end of the streak without depending on the
    // exact frame.
    p.hasta(t + 5.0 - 2 * kFrame);
    EXPECT_EQ(j.auxContadorMuertes, 6);
    p.hasta(t + 5.0 + 2 * kFrame);
    EXPECT_EQ(j.auxContadorMuertes, 0);
    j.jugadorCausaMuerte(0);
    EXPECT_EQ(j.auxMuertesDobles, 1) << "a new streak starts at one";
    EXPECT_EQ(j.auxMultiples, 6) << "the best streak stays";
}

TEST(JugadorControladorCombate, AHitOnABotStealsLifeAndCountsTheRunningSpecials) {
    Partida p;
    hastaSpawn(p);
    JugadorControlador& j = *p.jugador;
    j.vidaActual = 50.0f;
    j.disparoRoboVidaActivo = j.disparoFuegoActivo = true;
    j.impactoEnBot("casco", 40, "fr", "Jugador");
    // Half of the 40 damage comes back as life: 50 + 20 = 70. Ice was not running, so its counter
    // stays at 0.
    EXPECT_FLOAT_EQ(j.vidaActual, 70.0f);
    EXPECT_EQ(j.auxRoboVidaCausadas, 1);
    EXPECT_EQ(j.auxFuegosCausadas, 1);
    EXPECT_EQ(j.auxHielosCausadas, 0);
    EXPECT_EQ(j.auxImpactosCausadas, 1);
    EXPECT_TRUE(j.isFlechasVisibles);
    EXPECT_TRUE(p.visible(j.animAuraCura));
}

TEST(JugadorControladorCombate, TheInstantReloadPassiveLetsTheNextRequestFireAtOnceThenRearms) {
    Partida p;
    hastaSpawn(p);
    JugadorControlador& j = *p.jugador;
    // With the passive on, a hit on a bot lets the next request skip the reload once. The second
    // hit comes too soon after that use, so the third request is dropped like any other during a
    // reload.
    j.cooldownEspecial = true;
    j.isShoot = true;
    p.frames(1);
    ASSERT_EQ(j.auxNumDisparos, 1);
    j.impactoEnBot("casco", 40, "", "Jugador");
    j.isShoot = true;
    p.frames(1);
    EXPECT_EQ(j.auxNumDisparos, 2) << "fired within the reload";
    j.impactoEnBot("casco", 40, "", "Jugador");
    j.isShoot = true;
    p.frames(1);
    EXPECT_EQ(j.auxNumDisparos, 2) << "disarmed until a reload's time has passed";
    // A full reload plus a margin of 0.1 s; the passive must then be armed again without a further
    // hit or shot.
    p.hasta(p.ahora() + j.velocidadRecarga + 0.1);
    EXPECT_TRUE(j.auxCoolDownEspecial);
}

}  // namespace
