// The pools on "--POOLOBJECT": what the first run makes, the match creators and clearers, the
// hand-out of the player's and the opponents' bullets by preparaBala, the waves' ring, and the
// top-five list.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "match/MundoPartida.h"
#include "match/OndaAguaController.h"

using mundoPartida::BotDePrueba;
using mundoPartida::cerca;
using mundoPartida::JugadorDePrueba;
using mundoPartida::kAlturaBalas;
using mundoPartida::Mundo;
using mundoPartida::script;

namespace {

// Builds the shot record that these tests hand to preparaBala. The skin selects a player's reserve
// or an opponents' row, and the last two flags are always opposites, so a shot asks for a player
// bullet or an opponent pool bullet, never both. Push 550, range 17 and damage 40 are the figures
// later checked on the bullet. The default start height of 7 differs from the flight height, so a
// bullet that kept the shot's own y would be noticed.
DisparoBala tiro(int skin, bool deJugador, const engine::Vec3& desde = {3.0f, 7.0f, -4.0f},
                 const engine::Vec3& hacia = {0.0f, 0.0f, 1.0f}) {
    return DisparoBala{desde, hacia, 550.0f, 17, 40, skin, deJugador ? "Jugador" : "bot3", deJugador ? "hf" : "b",
                       deJugador, !deJugador};
}

// A pooled bullet's muzzle flash and impact are made with it, switched off, in its folder (its
// flight effect rides on it): how many of them it has, checked.
int conSusEfectos(const PolygonProjectileScript& bala) {
    int efectos = 0;
    for (const engine::GameObject* efecto : {bala.muzzle(), bala.impactP()}) {
        if (!efecto) continue;
        EXPECT_FALSE(efecto->activeSelf());
        EXPECT_EQ(efecto->transform().parent(), bala.transform().parent());
        ++efectos;
    }
    EXPECT_EQ(bala.particulaVuelo() != nullptr, !bala.projectileParticle.empty());
    return efectos;
}

// Adds each direct child's own switch as 0 or 1. Grandchildren are not counted, and a child still
// counts when a parent above it is switched off.
int hijosActivos(const engine::GameObject& carpeta) {
    int activos = 0;
    for (const engine::Transform* hijo : carpeta.transform().children()) activos += hijo->gameObject().activeSelf();
    return activos;
}

// No preload is called here: building the Mundo alone must already have made the four folders,
// each directly under the pool object.
TEST(PoolObjectController, TheFirstSceneKeepsThePoolsAndTheirFoldersAcrossLoads) {
    Mundo mundo;
    ASSERT_NE(mundo.pool, nullptr);
    for (std::string_view carpeta : {kNombreCarpetaOndasAgua, kNombreCarpetaBots, kNombreCarpetaBalasPersonaje,
                                     kNombreCarpetaBalasDummy}) {
        SCOPED_TRACE(std::string(carpeta));
        engine::GameObject* objeto = mundo.world.find(carpeta);
        ASSERT_NE(objeto, nullptr);
        EXPECT_EQ(objeto->transform().parent(), &mundo.pool->transform());
    }
    // These are sizes, not bullets already made: 25 per player reserve, 28 per opponent row in an
    // ordinary match, and 56 rows, one per bullet template.
    EXPECT_EQ(mundo.pool->numBalasPool(), 25);
    EXPECT_EQ(mundo.pool->numBalasDummysPool(), 28);
    EXPECT_EQ(mundo.pool->numSkinBalas(), 56);

    // The 600 waves are made once, wait switched off, and outlive every scene load.
    const auto& ondas = mundo.pool->ondasAgua();
    ASSERT_EQ(ondas.size(), 600u);
    // The raw pointer is kept only to compare identity after the loads, which tells a surviving
    // wave from a new one in the same slot.
    const engine::GameObject* primera = ondas[0].get();
    // Leaving for the menu and coming back gives a scene-bound pool the chance to die and a second
    // one the chance to appear. The same controller, the same first wave and exactly 600 children
    // rule out both.
    mundo.world.loadSceneNow(kEscenaMenu);
    mundo.world.loadSceneNow(kEscenaJuego);
    fixtures::avanzarFrames(mundo.world, 2);
    EXPECT_EQ(mundo.world.find(kNombrePoolObject)->getComponent<PoolObjectController>(), mundo.pool);
    EXPECT_EQ(mundo.pool->ondasAgua()[0].get(), primera);
    EXPECT_EQ(mundo.world.find(kNombreCarpetaOndasAgua)->transform().childCount(), 600);
    EXPECT_EQ(hijosActivos(*mundo.world.find(kNombreCarpetaOndasAgua)), 0);
}

TEST(PoolObjectController, InstanciaBotsMakesTwentyFiveSleepingBotsAndReplacesTheOldOnes) {
    Mundo mundo;
    mundo.pool->instanciaBots();
    // Copied, not referenced: the second instanciaBots replaces the pool's own list, and these old
    // handles are needed afterwards to see that they have become empty.
    const std::vector<engine::Handle<engine::GameObject>> primeros = mundo.pool->bots();
    ASSERT_EQ(primeros.size(), 25u);
    for (int i = 0; i < 25; ++i) {
        const engine::GameObject* bot = primeros[static_cast<std::size_t>(i)].get();
        ASSERT_NE(bot, nullptr);
        EXPECT_EQ(bot->name(), "bot" + std::to_string(i));
        EXPECT_FALSE(bot->activeSelf());
        EXPECT_EQ(bot->transform().parent(), &mundo.pool->carpetaBots->transform());
    }

    // The bots all start asleep, so ten active ones with index 9 among them mean the count reaches
    // the tenth bot and wakes no extra one.
    mundo.pool->seteaCantidadBots(10);
    int activos = 0;
    for (const auto& bot : mundo.pool->bots()) activos += bot.get()->activeSelf();
    EXPECT_EQ(activos, 10);
    EXPECT_TRUE(mundo.pool->bots()[9].get()->activeSelf());
    mundo.pool->seteaCantidadBots(99);  // more than the pool holds: all of them
    mundo.pool->desactivaTodosLosBots();
    for (const auto& bot : mundo.pool->bots()) EXPECT_FALSE(bot.get()->activeSelf());

    mundo.pool->instanciaBots();
    // Destruction waits for the end of the frame. Without this step the old handles would still be
    // live, and the folder could still hold the previous 25 beside the new ones.
    fixtures::avanzarFrames(mundo.world, 1);
    for (const auto& viejo : primeros) EXPECT_FALSE(viejo);  // destroyed at the end of the frame
    EXPECT_EQ(mundo.pool->carpetaBots->transform().childCount(), 25);
    EXPECT_EQ(mundo.pool->bots().size(), 25u);
}

TEST(PoolObjectController, PrecargaBalasFillsTheFivePlayerReservesFromTheirTemplates) {
    Mundo mundo;
    JugadorDePrueba& jugador = mundo.creaBarco({0.0f, 0.5f, 0.0f});
    mundo.pool->precargaBalas(9, &jugador);

    struct Reserva {
        const char* nombre;
        TipoBalaJugador tipo;
        int plantilla;
    };
    const Reserva reservas[] = {{"normal", TipoBalaJugador::Normal, 9}, {"fire", TipoBalaJugador::Fuego, 2},
                                {"ice", TipoBalaJugador::Hielo, 1},     {"oil", TipoBalaJugador::Brea, 3},
                                {"steal life", TipoBalaJugador::RoboVida, 0}};
    int enCarpeta = 0;
    for (const Reserva& caso : reservas) {
        SCOPED_TRACE(caso.nombre);
        const ReservaBalas& reserva = mundo.pool->reserva(caso.tipo);
        ASSERT_EQ(reserva.size(), 25);
        for (int i = 0; i < reserva.size(); ++i) {
            engine::GameObject* bala = reserva[i].objeto.get();
            ASSERT_NE(bala, nullptr);
            EXPECT_EQ(bala->name(), mundo.plantilla(caso.plantilla));
            EXPECT_FALSE(bala->activeSelf());
            EXPECT_EQ(bala->transform().parent(), &mundo.pool->carpetaBalasPersonaje->transform());
            const PolygonProjectileScript& proyectil = script(*bala);
            EXPECT_EQ(reserva[i].script.get(), &proyectil);
            EXPECT_TRUE(proyectil.balaDeJugador);
            EXPECT_FALSE(proyectil.balaDummyPool);
            EXPECT_EQ(proyectil.jugadorScript.get(), &jugador);
            EXPECT_EQ(proyectil.carpetaBalas.get(), mundo.pool->carpetaBalasPersonaje.get());
            enCarpeta += 1 + conSusEfectos(proyectil);
        }
    }
    EXPECT_EQ(enCarpeta, 125 * 3) << "every template has a muzzle flash and an impact";
    EXPECT_EQ(mundo.pool->carpetaBalasPersonaje->transform().childCount(), enCarpeta);
}

// A player's reserve is a plain ring: the cursor's slot is handed out whether or not its bullet is
// still in use. The opponents' rows treat a busy slot differently.
TEST(PoolObjectController, TheTwentySixthNormalShotReclaimsBulletZeroEvenInFlight) {
    Mundo mundo;
    JugadorDePrueba& jugador = mundo.creaBarco({-40.0f, 0.5f, 0.0f});
    mundo.pool->precargaBalas(9, &jugador);
    const ReservaBalas& normales = mundo.pool->reserva(TipoBalaJugador::Normal);

    std::vector<engine::GameObject*> dadas;
    for (int disparo = 0; disparo < 25; ++disparo) {
        // Each shot starts 1 m further along x and flies along z, so the bullets travel in
        // parallel lanes, well away from the ship at x = -40.
        dadas.push_back(mundo.pool->preparaBala(tiro(9, true, {static_cast<float>(disparo), 0.0f, 0.0f})));
        fixtures::avanzarFrames(mundo.world, 1);
    }
    // The first 25 shots must take slots 0 to 24 in order, which leaves the cursor wrapped round
    // to 0 for the next one.
    for (int i = 0; i < 25; ++i) EXPECT_EQ(dadas[static_cast<std::size_t>(i)], normales[i].objeto.get()) << i;
    engine::GameObject* cero = dadas[0];
    ASSERT_TRUE(cero->activeSelf());  // still flying: its range is 17 m and it has flown less than 10
    // A fresh flight starts with rad at 0.25. Checking that it has grown past 0.9 makes the return
    // to 0.25 below a real sign of a restart.
    EXPECT_GT(script(*cero).rad(), 0.9f);

    engine::GameObject* vigesimaSexta = mundo.pool->preparaBala(tiro(9, true, {50.0f, 0.0f, 60.0f}));
    EXPECT_EQ(vigesimaSexta, cero);
    EXPECT_TRUE(cero->activeSelf());
    EXPECT_EQ(script(*cero).rad(), 0.25f);  // switched off and on again: a fresh flight
    EXPECT_TRUE(cerca(cero->transform().position(), {50.0f, kAlturaBalas, 60.0f}));
    // The cursor went from 24 to 0 after the 25th shot and to 1 after the 26th.
    EXPECT_EQ(normales.puntero(), 1);
    // The other kinds keep their own cursors.
    EXPECT_EQ(mundo.pool->preparaBala(tiro(2, true)), mundo.pool->reserva(TipoBalaJugador::Fuego)[0].objeto.get());
    EXPECT_EQ(mundo.pool->preparaBala(tiro(0, true)), mundo.pool->reserva(TipoBalaJugador::RoboVida)[0].objeto.get());
}

TEST(PoolObjectController, PreparaBalaPlacesTurnsPushesAndNamesTheBullet) {
    Mundo mundo;
    JugadorDePrueba& jugador = mundo.creaBarco({-40.0f, 0.5f, 0.0f});
    mundo.pool->precargaBalas(9, &jugador);
    mundo.pool->precargaBalasDummys();
    // Normalised to about (0.707, 0, 0.707), so the push keeps a length of 550 and the speed check
    // does not depend on the diagonal.
    const engine::Vec3 hacia = glm::normalize(engine::Vec3(1.0f, 0.0f, 1.0f));

    for (bool deJugador : {true, false}) {
        SCOPED_TRACE(deJugador ? "player" : "opponent");
        // Both kinds run through the same checks. Skin 9 is the Normal template loaded above, and
        // row 1 is one of the rows filled in every ordinary match.
        const DisparoBala disparo = tiro(deJugador ? 9 : 1, deJugador, {3.0f, 7.0f, -4.0f}, hacia);
        engine::GameObject* bala = mundo.pool->preparaBala(disparo);
        ASSERT_NE(bala, nullptr);
        // The preloaded bullet carried its template's name; the shot renames it after its shooter.
        EXPECT_EQ(bala->name(), deJugador ? "Jugador" : "bot3");
        EXPECT_TRUE(cerca(bala->transform().position(), {3.0f, kAlturaBalas, -4.0f}));  // y is always 2
        EXPECT_TRUE(cerca(bala->transform().forward(), hacia));
        const PolygonProjectileScript& proyectil = script(*bala);
        EXPECT_EQ(proyectil.nombreInstanciador, disparo.nombreInst);
        EXPECT_EQ(proyectil.de, disparo.de);
        EXPECT_EQ(proyectil.dano, 40);
        EXPECT_EQ(proyectil.distanciaMaximaARecorrer, 17);
        EXPECT_EQ(proyectil.balaDeJugador, deJugador);
        EXPECT_EQ(proyectil.balaDummyPool, !deJugador);
        EXPECT_EQ(proyectil.jugadorScript.get(), &jugador);
        // The push only becomes velocity in a physics step, so frames must pass before the
        // velocity is read.
        fixtures::avanzarFrames(mundo.world, 2);
        // One push of direction × 550 over a physics step, then a steady flight.
        const engine::Vec3 v = bala->getComponent<engine::Rigidbody>()->velocity();
        EXPECT_TRUE(cerca(v, hacia * mundoPartida::rapidez(550.0f), 1e-3f));
    }
}

TEST(PoolObjectController, ABallSwitchedOffInTheFrameItWasShotLeavesItsNextShotWithThatShotsPushAlone) {
    Mundo mundo;
    mundo.creaBarco({-40.0f, 0.5f, 0.0f});
    mundo.pool->precargaBalasDummys();
    const RejillaBalasDummy& rejilla = mundo.pool->balasDummys();
    const int fila = 1;
    // The row length is read from the grid, so the loop below makes exactly one round and brings
    // the cursor back to its start.
    const int balas = rejilla.llenas(fila);
    ASSERT_GT(balas, 0);

    // A whole round of the row flies along x, and the ship sinks in that same frame: every
    // opponent ball is switched off before a physics step could push it.
    for (int i = 0; i < balas; ++i) mundo.pool->preparaBala(tiro(fila, false, {0.0f, 0.0f, 4.0f * i}, {1.0f, 0.0f, 0.0f}));
    // No frame may run between the shots and this call: the pushes along x must still be pending
    // when the balls are switched off.
    mundo.pool->desactivaTodasLasBalasDummy();
    fixtures::avanzarFrames(mundo.world, 2);

    // The cursor is back at ball 0, which now leaves along z.
    engine::GameObject* bala = mundo.pool->preparaBala(tiro(fila, false, {0.0f, 0.0f, -30.0f}, {0.0f, 0.0f, 1.0f}));
    // Ball 0 has to be the one handed out, since it is the one with a cancelled push. It is free
    // because the whole folder was switched off.
    ASSERT_EQ(bala, rejilla.en(fila, 0).objeto.get());
    fixtures::avanzarFrames(mundo.world, 2);
    const engine::Vec3 v = bala->getComponent<engine::Rigidbody>()->velocity();
    // A push left over from the first round would show as an x component beside the expected z
    // speed.
    EXPECT_TRUE(cerca(v, engine::Vec3(0.0f, 0.0f, mundoPartida::rapidez(550.0f)), 1e-3f))
        << "velocity " << v.x << ", " << v.y << ", " << v.z;
}

TEST(PoolObjectController, ABusyOpponentSlotGivesAHarmlessBulletOutsideThePoolAndTheCursorMovesOn) {
    Mundo mundo;
    mundo.creaBarco({-40.0f, 0.5f, 0.0f});
    mundo.pool->precargaBalasDummys();
    const RejillaBalasDummy& rejilla = mundo.pool->balasDummys();
    // Row 3 is filled in every ordinary match, so the round below has a known length of 28.
    ASSERT_EQ(rejilla.llenas(3), 28);

    // Round row 3 once: every slot flies. Slot 0 is busy again when the cursor comes back to it.
    for (int i = 0; i < 28; ++i) ASSERT_EQ(mundo.pool->preparaBala(tiro(3, false)), rejilla.en(3, i).objeto.get());
    // Only slot 1 is freed, and after the full round. Slot 0 stays busy for the next shot, and the
    // shot after that finds a free slot.
    rejilla.en(3, 1).objeto.get()->setActive(false);  // slot 1 freed meanwhile
    const int hijosAntes = mundo.pool->carpetaBalasDummys->transform().childCount();

    // The cursor stands at busy slot 0. Instead of reclaiming it, as a player's reserve would, the
    // pool returns a bullet that has no parent and leaves the folder's count unchanged.
    engine::GameObject* fuera = mundo.pool->preparaBala(tiro(3, false, {8.0f, 0.0f, 8.0f}));
    ASSERT_NE(fuera, nullptr);
    EXPECT_EQ(fuera->transform().parent(), nullptr);
    EXPECT_EQ(mundo.pool->carpetaBalasDummys->transform().childCount(), hijosAntes);
    EXPECT_EQ(fuera->name(), "bot3");
    EXPECT_TRUE(cerca(fuera->transform().position(), {8.0f, kAlturaBalas, 8.0f}));
    // The shot asked for an opponent pool bullet, yet this flag is off, because the bullet belongs
    // to no slot.
    EXPECT_FALSE(script(*fuera).balaDummyPool);
    EXPECT_FALSE(script(*fuera).balaDeJugador);  // so it deals no damage
    // The cursor advances from 0 to 1 even though slot 0 was not used; otherwise one long-lived
    // bullet would block the whole row.
    EXPECT_EQ(rejilla.puntero(3), 1);

    // The next shot tries the next slot, which is free.
    EXPECT_EQ(mundo.pool->preparaBala(tiro(3, false)), rejilla.en(3, 1).objeto.get());
    EXPECT_EQ(rejilla.puntero(3), 2);
}

TEST(PoolObjectController, ARowWithoutBulletsGivesNoShotAtAll) {
    Mundo mundo;
    mundo.pool->precargaBalasDummys();
    // Rows 0 to 3 are filled in every ordinary match, and the drawn list adds its own skins.
    // Negative entries name no row and are skipped.
    const std::set<int> llenas = [&] {
        std::set<int> filas{0, 1, 2, 3};
        for (int skin : mundo.pool->skinsBalaBots().arrayRandBalas())
            if (skin >= 0) filas.insert(skin);
        return filas;
    }();
    // The object count is taken before the shots to prove that an empty row creates nothing, not
    // even the loose bullet that a busy slot gives.
    const std::size_t objetos = mundo.world.objects().size();
    // The rows run from 0 to 55, so -2, -1, 56 and 57 also test indices outside the grid, which
    // must give null rather than be read.
    for (int skin = -2; skin < 58; ++skin) {
        if (llenas.count(skin)) continue;
        SCOPED_TRACE(skin);
        EXPECT_EQ(mundo.pool->preparaBala(tiro(skin, false)), nullptr);
    }
    EXPECT_EQ(mundo.world.objects().size(), objetos);
    EXPECT_EQ(hijosActivos(*mundo.pool->carpetaBalasDummys.get()), 0);
}

TEST(PoolObjectController, TheOpponentGridIsRebuiltForEveryMatchWhateverThePreviousOneWas) {
    struct Partida {
        int condicion;
        int columnas;
        int skinFija;  // -1: the effect rows and the drawn list
    };
    const Partida partidas[] = {{0, 28, -1}, {2, 84, 17}, {1, 84, 2}, {0, 28, -1}, {3, 84, 18}, {0, 28, -1}};
    Mundo mundo;
    for (const Partida& partida : partidas) {
        SCOPED_TRACE("condicion " + std::to_string(partida.condicion));
        StaticClass::condicion = partida.condicion;
        mundo.pool->precargaBalasDummys();
        fixtures::avanzarFrames(mundo.world, 1);
        const RejillaBalasDummy& rejilla = mundo.pool->balasDummys();
        EXPECT_EQ(rejilla.filas(), 56);
        EXPECT_EQ(rejilla.columnas(), partida.columnas);
        std::set<int> esperadas;
        if (partida.skinFija >= 0) {
            esperadas.insert(partida.skinFija);
        } else {
            esperadas = {0, 1, 2, 3};
            for (int skin : mundo.pool->skinsBalaBots().arrayRandBalas())
                if (skin >= 0) esperadas.insert(skin);
        }
        int total = 0;
        for (int fila = 0; fila < 56; ++fila) {
            const int llenas = rejilla.llenas(fila);
            EXPECT_EQ(llenas, esperadas.count(fila) ? partida.columnas : 0) << "row " << fila;
            EXPECT_EQ(rejilla.puntero(fila), 0);
            for (int c = 0; c < llenas; ++c) {
                engine::GameObject* bala = rejilla.en(fila, c).objeto.get();
                ASSERT_NE(bala, nullptr);
                EXPECT_EQ(bala->name(), mundo.plantilla(fila));
                EXPECT_TRUE(script(*bala).balaDummyPool);
                total += 1 + conSusEfectos(script(*bala));
            }
        }
        // The old bullets are gone with the frame: the folder holds only this match's and their effects.
        EXPECT_EQ(mundo.pool->carpetaBalasDummys->transform().childCount(), total);
    }
}

TEST(PoolObjectController, UnderRuleSetTwoEveryOpponentBulletIsTemplate17InTurn) {
    Mundo mundo(2);
    mundo.pool->precargaBalasDummys();
    const RejillaBalasDummy& rejilla = mundo.pool->balasDummys();
    // All 84 shots must find a free slot in order. The cursor then wraps to 0, and no slot has
    // been used twice.
    for (int i = 0; i < 84; ++i) ASSERT_EQ(mundo.pool->preparaBala(tiro(17, false)), rejilla.en(17, i).objeto.get());
    EXPECT_EQ(rejilla.puntero(17), 0);
    // Row 5 is empty under this rule set, so its shot gives nothing and does not fall back to row
    // 17.
    EXPECT_EQ(mundo.pool->preparaBala(tiro(5, false)), nullptr);
}

TEST(PoolObjectController, OpponentBulletsReportToTheShipNeverToABulletNamedLikeIt) {
    Mundo mundo;
    // Without a ship here, and with the ship created only after both preloads, the link to it can
    // only be made later.
    mundo.pool->precargaBalas(9, nullptr);  // as if the ship had not handed itself over
    mundo.pool->precargaBalasDummys();
    // Player bullets fly first, all named "Jugador" and all made before the ship.
    for (int i = 0; i < 3; ++i) mundo.pool->preparaBala(tiro(9, true));
    JugadorDePrueba& jugador = mundo.creaBarco({-40.0f, 0.5f, 0.0f});
    // Confirms the trap is set: a search by name now finds something other than the ship, because
    // the player's bullets were renamed "Jugador".
    ASSERT_NE(mundo.world.find(kNombreJugador), &jugador.gameObject());

    engine::GameObject* bala = mundo.pool->preparaBala(tiro(0, false));
    ASSERT_NE(bala, nullptr);
    // The link must therefore reach the ship by some means other than the first object with that
    // name.
    EXPECT_EQ(script(*bala).jugadorScript.get(), &jugador);
}

TEST(PoolObjectController, ClearingAFolderEmptiesItsArraysSoNothingReachesADestroyedObject) {
    Mundo mundo;
    JugadorDePrueba& jugador = mundo.creaBarco({-40.0f, 0.5f, 0.0f});
    mundo.pool->instanciaBots();
    mundo.pool->precargaBalas(9, &jugador);
    mundo.pool->precargaBalasDummys();
    mundo.pool->preparaBala(tiro(9, true));
    // The folder then holds an object that is in no reserve, so clearing by array alone would
    // leave it behind.
    fixtures::avanzarFrames(mundo.world, 2);  // the bullet made its muzzle flash in the folder

    mundo.pool->eliminaTodoDeCarpetaBots();
    mundo.pool->eliminaTodoDeCarpetaBalas();
    mundo.pool->eliminaTodoDeCarpetaBalasDummys();
    // The cleared objects are only gone at the end of the frame, so the child counts below need
    // this step.
    fixtures::avanzarFrames(mundo.world, 1);

    EXPECT_TRUE(mundo.pool->bots().empty());
    EXPECT_TRUE(mundo.pool->botsScript().empty());
    for (TipoBalaJugador tipo : {TipoBalaJugador::Normal, TipoBalaJugador::Fuego, TipoBalaJugador::Hielo,
                                 TipoBalaJugador::Brea, TipoBalaJugador::RoboVida})
        EXPECT_EQ(mundo.pool->reserva(tipo).size(), 0);
    // The grid keeps its 56 rows after clearing; each one just reports no filled slots.
    for (int fila = 0; fila < 56; ++fila) EXPECT_EQ(mundo.pool->balasDummys().llenas(fila), 0);
    for (const auto& carpeta : {mundo.pool->carpetaBots, mundo.pool->carpetaBalasPersonaje, mundo.pool->carpetaBalasDummys})
        EXPECT_EQ(carpeta->transform().childCount(), 0);

    // Every operation stays harmless on empty pools.
    EXPECT_EQ(mundo.pool->preparaBala(tiro(9, true)), nullptr);
    EXPECT_EQ(mundo.pool->preparaBala(tiro(0, false)), nullptr);
    mundo.pool->desactivaTodosLosBots();
    // Asks for 25 bots while the list is empty: the request has to be limited by what exists.
    mundo.pool->seteaCantidadBots(25);
    mundo.pool->resteaTopsBots();
    // The result keeps its five places with no bots to rank, so callers must be ready for null
    // entries.
    for (botController* bot : mundo.pool->devuelve5PrimerosBots()) EXPECT_EQ(bot, nullptr);
    // Runs further frames so that anything still holding a destroyed object gets its chance to use
    // it.
    fixtures::avanzarFrames(mundo.world, 2);
}

TEST(PoolObjectController, DesactivaTodasLasBalasDummySwitchesOffTheWholeOpponentFolder) {
    Mundo mundo;
    mundo.creaBarco({-40.0f, 0.5f, 0.0f});
    mundo.pool->precargaBalasDummys();
    // The shots start 4 m apart along x, which keeps the five bullets in separate lanes.
    for (int i = 0; i < 5; ++i) mundo.pool->preparaBala(tiro(1, false, {static_cast<float>(4 * i), 0.0f, 0.0f}));
    fixtures::avanzarFrames(mundo.world, 2);  // muzzle flashes shown in the folder
    // More than five active children means the flashes are there too. Without them, switching off
    // only the grid's bullets would also pass.
    ASSERT_GT(hijosActivos(*mundo.pool->carpetaBalasDummys.get()), 5);

    mundo.pool->desactivaTodasLasBalasDummy();
    EXPECT_EQ(hijosActivos(*mundo.pool->carpetaBalasDummys.get()), 0);
}

TEST(PoolObjectController, TheWaveRingShowsEachWaveAtWaterHeightAndWraps) {
    Mundo mundo;
    const auto& ondas = mundo.pool->ondasAgua();
    // Exactly one full round: 600 calls bring the cursor back to 0. The y of 50 is passed to show
    // that it is ignored in favour of the water height, 0.7.
    for (int i = 0; i < 600; ++i) mundo.pool->preparaOndaAgua(static_cast<float>(i), 50.0f, -3.0f);
    EXPECT_EQ(mundo.pool->punteroOndasAgua(), 0);
    for (int i : {0, 1, 599}) {
        const engine::GameObject* onda = ondas[static_cast<std::size_t>(i)].get();
        EXPECT_TRUE(onda->activeSelf());
        EXPECT_TRUE(cerca(onda->transform().position(), {static_cast<float>(i), 0.7f, -3.0f}));
    }
    // Ages the waves, so that a restart of wave 0 would change the values recorded below.
    fixtures::avanzarSegundos(mundo.world, 0.5f);
    // The 601st wave is wave 0 again, still animating: it moves and keeps its age, scale and alpha.
    engine::GameObject* cero = ondas[0].get();
    const auto* controlador = cero->getComponent<OndaAguaController>();
    const float edad = controlador->auxTiempoVida();
    const engine::Vec3 escala = cero->transform().localScale();
    // A reused wave is only moved, whereas a reused bullet is switched off and on to start afresh.
    // Here the y passed is 0, and the wave again ends at 0.7.
    mundo.pool->preparaOndaAgua(-9.0f, 0.0f, 9.0f);
    EXPECT_TRUE(cerca(cero->transform().position(), {-9.0f, 0.7f, 9.0f}));
    EXPECT_EQ(controlador->auxTiempoVida(), edad);
    EXPECT_EQ(cero->transform().localScale(), escala);
    EXPECT_EQ(mundo.pool->punteroOndasAgua(), 1);
}

TEST(PoolObjectController, TheTopFiveHidesEveryBotsAurasAndRanksByExperiencia) {
    Mundo mundo;
    // Registers a bot whose script counts the calls made to it. It starts switched off, as the
    // pool's bots do.
    mundo.world.templates().add("botDePrueba", [](engine::World& w) -> engine::GameObject& {
        engine::GameObject& bot = w.createObject("botDePrueba");
        bot.setActive(false);
        bot.addComponent<BotDePrueba>();
        return bot;
    });
    // The pool looks the template up by this name, so it must be set before instanciaBots.
    mundo.pool->botGO = "botDePrueba";
    mundo.pool->instanciaBots();
    const auto& scripts = mundo.pool->botsScript();
    ASSERT_EQ(scripts.size(), 25u);
    std::vector<BotDePrueba*> bots;
    // The cast is valid because every bot in the list was made from the template registered above.
    for (const auto& s : scripts) bots.push_back(static_cast<BotDePrueba*>(s.get()));
    for (BotDePrueba* bot : bots) bot->experiencia = 1.0f;
    // Bots 12 and 7 tie at 30, so the lower index, 7, must rank first. Bot 20 follows with 12, and
    // the tie at 1 is settled the same way in favour of bots 0 and 1.
    bots[12]->experiencia = 30.0f;
    bots[7]->experiencia = 30.0f;
    bots[20]->experiencia = 12.0f;
    bots[3]->experiencia = -1.0f;

    const auto primeros = mundo.pool->devuelve5PrimerosBots();
    EXPECT_EQ(primeros[0], bots[7]);
    EXPECT_EQ(primeros[1], bots[12]);
    EXPECT_EQ(primeros[2], bots[20]);
    EXPECT_EQ(primeros[3], bots[0]);
    EXPECT_EQ(primeros[4], bots[1]);
    // Exactly one call per bot, for all 25 and not just the five that are returned.
    for (BotDePrueba* bot : bots) EXPECT_EQ(bot->aurasOcultadas, 1);  // the sunk one too

    mundo.pool->resteaTopsBots();
    for (BotDePrueba* bot : bots) EXPECT_EQ(bot->topsBorrados, 1);
}

TEST(PoolObjectController, DevuelveSkinBalaBotRotatesTheListDrawnForTheMatch) {
    Mundo mundo;
    mundo.pool->precargaBalasDummys();
    // The list may hold negative entries. They are dropped below, because the rotation must pass
    // over them.
    const auto lista = mundo.pool->skinsBalaBots().arrayRandBalas();
    std::vector<int> esperadas;
    for (int skin : lista)
        if (skin >= 0) esperadas.push_back(skin);
    // Two rounds prove the wrap: a list of a, b and a negative entry has to give a, b, a, b.
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        for (int skin : esperadas) EXPECT_EQ(mundo.pool->devuelveSkinBalaBot(), skin);
}

}  // namespace
