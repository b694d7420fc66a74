// A bot's decision tick with forced draws: the numbered probes, the wide search, the clear-ahead
// turns and the flee test, aiming by pattern and the volley record, the level limits; and the
// timing of the shield, the first volley, the steering pause, the effect letter, the pursuit,
// the stuck jump and the proximity boundary.
#include <gtest/gtest.h>

#include <cmath>

#include "MundoBots.h"
#include "match/PolygonProjectileScript.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleSystem.h"

using engine::Vec3;
using mundoBots::Mundo;

namespace {

const Vec3 kSitioLibre{-45.0f, 0.5f, -10.0f};   // clear of the map's walls, blocks and island by 15 m
// Of unit length, 0.36 + 0.64 = 1, like a real direction. Written to the joystick before a call,
// it is still there afterwards only if the call did not steer, which is how these tests tell
// "course kept" from a turn.
const Vec3 kCentinela{0.6f, 0.0f, 0.8f};        // a joystick no step would choose
// About 0.7071, so the diagonals have length 1 and a block placed at a multiple of one stands at
// that many metres.
const float kR = 1.0f / std::sqrt(2.0f);
// The probe directions by number, for a bot heading +z.
const std::array<Vec3, 9> kDireccion{Vec3(0.0f), {0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0},
                                     {-kR, 0, kR}, {kR, 0, kR}, {-kR, 0, -kR}, {kR, 0, -kR}};

// Joystick vectors come out of float rotations, so they are compared by distance with a small
// tolerance and not with ==.
bool igual(const Vec3& a, const Vec3& b) { return glm::length(a - b) < 1e-4f; }

// Bot 0 spawned, run once, then stopped: no timed call of its own runs, it heads +z at
// `donde` and its probe directions are set, as a decision tick sets them.
botController& botQuieto(Mundo& mundo, const Vec3& donde = kSitioLibre) {
    // The order matters. The short run lets the bot start, and only then are its timers cancelled,
    // so nothing moves or draws numbers behind the test's back. The pose is set before cicloBot,
    // because the probe directions are taken from the heading at that tick.
    botController& bot = mundo.activa(0);
    mundo.segundos(0.05f);
    bot.cancelInvoke();
    bot.transform().setPosition(donde);
    bot.transform().setRotation(engine::maths::identity());
    // A long cool-down keeps the tick below from firing. checkDisparo fires when this count is at
    // 0, so a test about firing has to set it back itself.
    bot.auxTiempoDisparo = 99.0f;
    bot.auxTiempoDesencallando = 0;
    bot.cicloBot();
    bot.auxTiempoDesencallando = -1;
    // Written last, so that nothing the tick above leaves in the joystick can replace it.
    bot.joystick()->direccionBotJoystick = kCentinela;
    return bot;
}

// Queued integers are handed out first in, first out, so their order must match the order in which
// the code under test draws. A scriptEmpty check afterwards shows that every forced draw was used.
void fuerza(Mundo& mundo, std::initializer_list<int> enteros) {
    for (int v : enteros) mundo.world.random().queueInt(v);
}

// Makes a bare target: a tag to be recognised by and a sphere of 0.5 m for the casts to hit. It
// has no bot or ship behaviour, so a test that passes with it depends on the tag and the collider
// alone.
engine::GameObject& marca(Mundo& mundo, const std::string& nombre, const std::string& tag, const Vec3& donde) {
    engine::GameObject& o = mundo.world.createObject(nombre);
    o.setTag(tag);
    o.transform().setPosition(donde);
    o.addComponent<engine::SphereCollider>().setRadius(0.5f);
    return o;
}

}  // namespace

// A block 5 m ahead sends direccionBot down its blocked branch, where the drawn number picks one
// probe. If that way is clear the joystick takes the direction, otherwise it keeps the sentinel.
// The bot is offline and not marked as near the player, so no wide search follows a failed probe.
TEST(DecisionBot, BlockedAheadEachNumberedProbeSteersOnlyWhenItsWayIsClear) {
    struct Caso {
        const char* nombre;
        int d;
        float bloqueEn;  // m along direction d; 0 for none
        bool gira;
    };
    // Blocks meant to stop a probe stand at 9 m because a sphere cast does not report a collider
    // it already overlaps at its start. That is also why probe 1 finds its way clear with the wall
    // at 5 m, and probe 3 with a block at 4 m.
    const std::vector<Caso> casos{
        {"1 clear past the wall inside its radius", 1, 0.0f, true}, {"1 blocked", 1, 9.0f, false},
        {"2 clear", 2, 0.0f, true},   {"2 blocked (ray)", 2, 9.0f, false},
        {"3 clear", 3, 0.0f, true},   {"3 blocked", 3, 9.0f, false},
        {"3, a wall inside the sphere at its start is unseen", 3, 4.0f, true},
        {"4 clear", 4, 0.0f, true},   {"4 blocked", 4, 9.0f, false},
        {"5 clear", 5, 0.0f, true},   {"5 blocked", 5, 9.0f, false},
        {"6 clear", 6, 0.0f, true},   {"6 blocked", 6, 9.0f, false},
        {"7 clear", 7, 0.0f, true},   {"7 blocked (ray)", 7, 9.0f, false},
        {"8 clear", 8, 0.0f, true},   {"8 blocked (ray)", 8, 9.0f, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Mundo mundo;
        botController& bot = botQuieto(mundo);
        mundo.bloque(kSitioLibre.x, kSitioLibre.z + 5.0f, {2.0f, 6.0f, 2.0f});
        if (c.bloqueEn > 0.0f) {
            const Vec3 b = kSitioLibre + kDireccion[static_cast<std::size_t>(c.d)] * c.bloqueEn;
            mundo.bloque(b.x, b.z, {2.0f, 6.0f, 2.0f});
        }
        // Two integers are drawn on this path: the direction number first, then a second number
        // that the clear-ahead test varies as p. Here 50 is just a fixed value for it, and the
        // emptiness check proves it is still drawn.
        fuerza(mundo, {c.d, 50});
        bot.direccionBot();
        EXPECT_TRUE(mundo.world.random().scriptEmpty());
        EXPECT_TRUE(igual(bot.joystick()->direccionBotJoystick, c.gira ? kDireccion[static_cast<std::size_t>(c.d)] : kCentinela));
    }
}

// A pursuer treats its own target differently from a wall. Straight ahead it is a reason to hold
// course, and along the probe it is something to steer at, but only while the player is inside the
// pursuit radius. Outside it, the same object leaves the course unchanged.
TEST(DecisionBot, APursuersTargetAheadKeepsCourseAndOneAlongTheProbeIsSteeredAt) {
    struct Caso {
        const char* nombre;
        bool destinoDelante;
        bool dentroRadio;
        bool gira;
    };
    for (const Caso& c : std::vector<Caso>{{"target ahead", true, true, false},
                                           {"target along probe 4, player in radius", false, true, true},
                                           {"target along probe 4, player outside", false, false, false}}) {
        SCOPED_TRACE(c.nombre);
        Mundo mundo;
        botController& bot = botQuieto(mundo);
        bot.esPerseguidor = true;
        bot.persecucionDestino = std::string(kTagPuntosPersecucion);
        bot.jugadorDentroRadioPersecucion = c.dentroRadio;
        if (c.destinoDelante) {
            // No wall is placed in this case, so the target itself is the only thing put in front
            // of the bot. It sits 1.5 m lower than the bot's origin, at y = -1.
            marca(mundo, "punto", bot.persecucionDestino, kSitioLibre + Vec3(0.0f, -1.5f, 4.0f));
        } else {
            mundo.bloque(kSitioLibre.x, kSitioLibre.z + 5.0f, {2.0f, 6.0f, 2.0f});
            // Nine metres along -x, which is direction 4, the number forced below. The probe
            // therefore meets the target and the result turns on the radius flag alone.
            marca(mundo, "punto", bot.persecucionDestino, kSitioLibre + Vec3(-9.0f, -1.5f, 0.0f));
        }
        fuerza(mundo, {4, 50});
        bot.direccionBot();
        EXPECT_TRUE(igual(bot.joystick()->direccionBotJoystick, c.gira ? kDireccion[4] : kCentinela));
    }
}

// Each pass of the search casts one sphere per direction, 8 in all. If it finds open ways, one
// more draw picks an index in the list of them. If it finds none, a second pass brings the count
// to 16, no index is drawn and the course stays.
TEST(DecisionBot, BoxedInNearThePlayerOnlineTheWideSearchRetriesOnceAndKeepsCourse) {
    struct Caso {
        const char* nombre;
        std::vector<int> libres;  // directions left open, by number
        std::vector<int> sorteo;  // the list index drawn
        int esperada;             // 0: course kept
        int sondeosBusqueda;
    };
    // The index refers to the order in which the search tries directions, not to their numbers.
    // With 6 and 7 open, index 0 gives 7, while with 3 and 4 open, index 1 gives 4.
    const std::vector<Caso> casos{
        {"all blocked", {}, {}, 0, 16},
        {"only 3 open", {3}, {0}, 3, 8},
        {"3 and 4 open, second drawn", {3, 4}, {1}, 4, 8},
        {"6 and 7 open, first drawn: the search tries 7 before 6", {6, 7}, {0}, 7, 8},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Mundo mundo({.online = true});
        botController& bot = botQuieto(mundo);
        bot.jugadorCerca = true;
        for (int d = 1; d <= 8; ++d) {
            if (std::find(c.libres.begin(), c.libres.end(), d) != c.libres.end()) continue;
            const Vec3 b = kSitioLibre + kDireccion[static_cast<std::size_t>(d)] * 5.5f;
            mundo.bloque(b.x, b.z, {1.0f, 6.0f, 1.0f});
        }
        // Direction 7 is forced each time, yet it does not settle the course. In the last case 7
        // is open and the 8 search casts and the third draw are still expected.
        fuerza(mundo, {7, 50});
        for (int i : c.sorteo) mundo.world.random().queueInt(i);
        // The probe counters keep running from earlier ticks, including the one in botQuieto, so
        // only the difference across the call is meaningful.
        const auto antes = bot.cuentaSondeos();
        bot.direccionBot();
        const auto despues = bot.cuentaSondeos();
        EXPECT_TRUE(mundo.world.random().scriptEmpty());
        const auto paso = static_cast<std::size_t>(botController::PasoSondeo::BusquedaAmplia);
        EXPECT_EQ(despues.esferas[paso] - antes.esferas[paso], static_cast<std::uint64_t>(c.sondeosBusqueda));
        EXPECT_TRUE(igual(bot.joystick()->direccionBotJoystick,
                          c.esperada ? kDireccion[static_cast<std::size_t>(c.esperada)] : kCentinela));
    }
}

// With nothing ahead, the first draw d chooses the behaviour: 5 and 6 are diagonal turns, 1 looks
// astern for the player, and 3 does nothing. For the turns the second draw p decides whether the
// bot looks first.
TEST(DecisionBot, ClearAheadTheDiagonalTurnsAndTheFleeTest) {
    struct Caso {
        const char* nombre;
        int d, p;
        std::vector<int> bloqueados;  // directions with a block at 7 m
        bool jugadorDetras;           // the player's ship 8 m astern
        bool otroDetras;              // another ship 8 m astern
        int esperada;                 // 0: course kept
    };
    // The pair p = 6 and p = 5 brackets the limit for direction 6. At 6 it turns even into a
    // block, at 5 it casts, sees the block and holds course. Fleeing always casts, trying 6 first
    // and then 5, and gives up when both are blocked.
    const std::vector<Caso> casos{
        {"6 turns without looking", 6, 6, {6}, false, false, 6},
        {"5 turns without looking", 5, 99, {}, false, false, 5},
        {"6 looks at p 5 and sees a block", 6, 5, {6}, false, false, 0},
        {"6 looks at p 1 and turns", 6, 1, {}, false, false, 6},
        {"any other d keeps course", 3, 50, {}, false, false, 0},
        {"the player astern: off to 6", 1, 50, {}, true, false, 6},
        {"the player astern, 6 blocked: off to 5", 1, 50, {6}, true, false, 5},
        {"the player astern, both blocked", 1, 50, {5, 6}, true, false, 0},
        {"another ship astern is not fled", 1, 50, {}, false, true, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Mundo mundo;
        botController& bot = botQuieto(mundo);
        for (int d : c.bloqueados) {
            const Vec3 b = kSitioLibre + kDireccion[static_cast<std::size_t>(d)] * 7.0f;
            mundo.bloque(b.x, b.z, {1.0f, 6.0f, 1.0f});
        }
        if (c.jugadorDetras) mundo.barco->transform().setPosition(kSitioLibre + Vec3(0.0f, 0.0f, -8.0f));
        // Same distance astern as the player's ship but with the bot tag, so the case separates
        // who is behind from whether something is behind.
        if (c.otroDetras) marca(mundo, "bot7", std::string(kTagBot), kSitioLibre + Vec3(0.0f, -1.0f, -8.0f));
        fuerza(mundo, {c.d, c.p});
        bot.direccionBot();
        // An expected 0 stands for the sentinel, not for kDireccion[0], which is the zero vector.
        EXPECT_TRUE(igual(bot.joystick()->direccionBotJoystick,
                          c.esperada ? kDireccion[static_cast<std::size_t>(c.esperada)] : kCentinela));
    }
}

// The pattern number selects which ways are searched for a target. In the table, 1 sees ahead but
// not to the side or astern, 2 sees both sides but not astern, 3 sees astern but not to the side,
// and 4 sees astern and to the side. Patterns 0 and 5 find nothing even straight ahead.
TEST(DecisionBot, AimingCastsFollowThePatternAndSeeOnlyShips) {
    struct Caso {
        int tipoDisparo;
        int lado;  // direction number of the target
        const char* tag;
        bool dispara;
    };
    const std::vector<Caso> casos{
        {1, 1, "bot", true},  {1, 3, "bot", false}, {1, 2, "Jugador", false},
        {2, 4, "bot", true},  {2, 3, "Jugador", true}, {2, 2, "bot", false},
        {3, 2, "bot", true},  {3, 3, "bot", false}, {4, 2, "Jugador", true}, {4, 4, "bot", true},
        {4, 1, "dummyMuerto", false}, {4, 1, "Untagged", false},
        {0, 1, "bot", false}, {5, 1, "bot", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipoDisparo) + " at " + std::to_string(c.lado) + " " + c.tag);
        Mundo mundo;
        botController& bot = botQuieto(mundo);
        bot.tipoDisparo = c.tipoDisparo;
        bot.punteria = 2.0f;
        // The targets stand at 7 m, well within this 10 m reach, so a miss in the table comes from
        // direction or tag and not from range.
        bot.distanciaRayoDisparo = 10.0f;
        bot.tiempoEntreDisparos = 2.5f;
        // Zero means ready to fire. A volley reloads the count with tiempoEntreDisparos, so
        // afterwards 2.5 proves a shot and 0 proves none, without looking for bullets.
        bot.auxTiempoDisparo = 0.0f;
        const Vec3 donde = kSitioLibre + kDireccion[static_cast<std::size_t>(c.lado)] * 7.0f;
        if (std::string(c.tag) == "Jugador")
            mundo.barco->transform().setPosition(donde);
        else
            marca(mundo, "bot9", c.tag, donde);
        bot.checkDisparo();
        EXPECT_EQ(bot.auxTiempoDisparo, c.dispara ? 2.5f : 0.0f);
    }
}

// An effect letter replaces the bot's own bullet skin: h gives 1, f gives 2, b gives 3 and r gives
// 0. Without a letter the skin stays 7. Conditions 2 and 3 win over both, forcing 17 and 18 and
// blanking the letter, whereas condition 1 changes nothing.
TEST(DecisionBot, TheVolleyRecordCarriesTheShipAndItsLetterUnlessAConditionForcesTheSkin) {
    struct Caso {
        int condicion;
        const char* de;
        int skin;
        const char* s2;
    };
    for (const Caso& c : std::vector<Caso>{{0, "", 7, ""}, {0, "h", 1, "h"}, {0, "f", 2, "f"}, {0, "b", 3, "b"},
                                           {0, "r", 0, "r"}, {1, "b", 3, "b"}, {2, "f", 17, ""}, {3, "h", 18, ""}}) {
        SCOPED_TRACE(std::to_string(c.condicion) + " '" + c.de + "'");
        Mundo mundo;
        botController& bot = botQuieto(mundo);
        // Set once the bot has spawned, so the condition acts on the record alone and not on the
        // hull and skin chosen at the spawn.
        StaticClass::condicion = c.condicion;
        // At the identity rotation y would be 0 and w 1 whatever the heading. A turn about y gives
        // both fields values that depend on it.
        bot.transform().setRotation(engine::maths::euler(0.0f, 30.0f, 0.0f));
        bot.de = c.de;
        bot.skinBala = 7;
        bot.numBalas = 2;
        bot.tipoDisparo = 3;
        bot.dano = 44;
        bot.velocidadBala = 450.0f;
        const MensajeEvento m = bot.mensajeDisparo();
        const engine::Quat r = bot.transform().rotation();
        EXPECT_EQ(m.socketId, "bot0");
        EXPECT_EQ(m.px, kSitioLibre.x);
        EXPECT_EQ(m.pz, kSitioLibre.z);
        EXPECT_EQ(m.dy, r.y);
        EXPECT_EQ(m.dw, r.w);
        EXPECT_EQ(m.i1, 2);
        EXPECT_EQ(m.i2, 3);
        EXPECT_EQ(m.i3, 44);
        EXPECT_EQ(m.f1, 450.0f);
        EXPECT_EQ(m.i4, c.skin);
        EXPECT_EQ(m.s2, c.s2);
        EXPECT_EQ(m.i5, -1);
        EXPECT_EQ(m.i6, 20);
    }
}

// Follows a volley past the record: generaDisparoBot has to end in live projectiles that carry the
// shooter's name. The skin comes from the pool's own list, so it is one the bots really use.
TEST(DecisionBot, AVolleyReachesTheGeneratorAndFliesUnderTheBotsName) {
    Mundo mundo;
    botController& bot = botQuieto(mundo);
    bot.tipoDisparo = 4;
    bot.numBalas = 2;
    bot.skinBala = mundo.pool->skinsBalaBots().arrayRandBalas()[1];
    bot.generaDisparoBot();
    int balas = 0;
    // Inactive objects are left out, so a projectile merely waiting in the world does not count as
    // fired.
    for (const auto& o : mundo.world.objects())
        if (auto* p = o->getComponent<PolygonProjectileScript>(); p && o->activeInHierarchy() && p->nombreInstanciador == "bot0")
            ++balas;
    EXPECT_GT(balas, 0);
}

// Levels 1 and 2 are held to one cannon and pattern 1, levels 3 and 4 to two cannons, and from 5
// on three are allowed. Patterns are not a plain maximum: at level 4 pattern 3 stays 3, at level 5
// pattern 4 drops to 2, and from 6 on it stays 4.
TEST(DecisionBot, LevelLimitsCutCannonsAndPatterns) {
    struct Caso {
        int nivel, numBalas, tipo, numBalasEsperado, tipoEsperado;
    };
    for (const Caso& c : std::vector<Caso>{{1, 3, 4, 1, 1}, {2, 2, 3, 1, 1}, {2, 1, 2, 1, 1}, {3, 3, 4, 2, 2},
                                           {4, 3, 3, 2, 3}, {4, 2, 2, 2, 2}, {5, 3, 4, 3, 2}, {5, 2, 4, 2, 2},
                                           {6, 3, 4, 3, 4}, {12, 3, 4, 3, 4}}) {
        SCOPED_TRACE(c.nivel);
        Mundo mundo;
        botController& bot = botQuieto(mundo);
        bot.nivelBot = c.nivel;
        bot.numBalas = c.numBalas;
        bot.tipoDisparo = c.tipo;
        bot.checkNumBalasTipoDisparo();
        EXPECT_EQ(bot.numBalas, c.numBalasEsperado);
        EXPECT_EQ(bot.tipoDisparo, c.tipoEsperado);
    }
}

// --- timing, on the running timers

TEST(TiemposBot, TheReSpawnShieldSpeedProtectionAndBlinks) {
    Mundo mundo;
    botController& bot = mundo.activa(0);
    mundo.segundos(0.05f);
    // Marks the next spawn as a return to play. Only such a spawn starts checkSoyPalomita, the
    // one-second check that drives everything measured below.
    bot.primerSpawn = false;
    bot.reseteaBot();
    auto* escudo = bot.animEscudo->getComponent<engine::ParticleSystem>();
    auto* motor = bot.motor();
    const double t0 = mundo.world.time().timePrecise();
    // Runs the world until a given time after the re-spawn. The samples sit 0.05 s before and
    // after a check, so each change is pinned to one particular check.
    auto en = [&](double s) { mundo.hasta([&] { return mundo.world.time().timePrecise() >= t0 + s; }, 10.0f); };
    EXPECT_TRUE(bot.animEscudo->activeSelf());
    en(0.9);
    EXPECT_EQ(motor->velocidadMovimiento, 16.0f);
    EXPECT_FALSE(bot.auxSoyPalomita);
    en(1.1);
    EXPECT_EQ(motor->velocidadMovimiento, 14.0f);
    EXPECT_TRUE(bot.auxSoyPalomita);
    en(1.95);
    // The shield's particle clock shows the blinks, since each blink starts it again. It reads
    // about 1.95 just before the second check and near 0 just after, then about 1.05 after the
    // third, which leaves it running.
    EXPECT_GT(escudo->time(), 1.5f);
    en(2.05);
    EXPECT_LT(escudo->time(), 0.1f) << "the blink at the second check";
    en(2.95);
    EXPECT_GT(escudo->time(), 0.8f) << "no blink at the third";
    en(3.05);
    EXPECT_GT(escudo->time(), 0.9f);
    en(4.05);
    EXPECT_LT(escudo->time(), 0.1f) << "the blink at the fourth check";
    // The seventh check ends it all together: protection, extra speed, shield and the timer
    // itself. The speed goes back to auxVelocidadMovimientoNoCambia.
    en(6.95);
    EXPECT_TRUE(bot.auxSoyPalomita);
    EXPECT_EQ(motor->velocidadMovimiento, 14.0f);
    en(7.05);
    EXPECT_FALSE(bot.auxSoyPalomita);
    EXPECT_EQ(motor->velocidadMovimiento, motor->auxVelocidadMovimientoNoCambia);
    EXPECT_FALSE(bot.animEscudo->activeSelf());
    EXPECT_FALSE(bot.isInvoking(&botController::checkSoyPalomita));
}

TEST(TiemposBot, TheFirstVolleyComesAtTheTickAfterTheThirdCoolDownCheck) {
    Mundo mundo;
    // At 34 m from the ship the bot is inside the 40 m within which the player counts as near.
    mundo.jugador->puntosSpawn = {mundo.barco->transform().position() + Vec3(0.0f, 0.0f, 34.0f)};
    botController& bot = mundo.activa(0);
    const double t0 = mundo.world.time().timePrecise();
    // The bot is held still below, and a motionless bot would be judged stuck and moved to a spawn
    // point, away from its target.
    bot.cancelInvoke(&botController::checkEncallado);
    bot.auxTiempoDesencallando = 100;  // no steering: the bot keeps its heading
    bot.tipoDisparo = 1;
    bot.punteria = 2.0f;
    bot.distanciaRayoDisparo = 10.0f;
    // Both fields are zeroed because the second is the value the speed is restored from.
    bot.motor()->auxVelocidadMovimientoNoCambia = bot.motor()->velocidadMovimiento = 0.0f;
    marca(mundo, "bot9", std::string(kTagBot), bot.transform().position() + Vec3(0.0f, 0.0f, 5.0f));
    float antes = bot.auxTiempoDisparo;
    // Between volleys the count only falls, so a rise from one poll to the next marks the moment
    // of firing. The third check comes at 3 s and the decision tick after it at 3.25 s.
    ASSERT_TRUE(mundo.hasta([&] {
        const bool disparo = bot.auxTiempoDisparo > antes;
        antes = bot.auxTiempoDisparo;
        return disparo;
    }, 5.0f));
    EXPECT_NEAR(mundo.world.time().timePrecise() - t0, 3.25, 0.02);
}

TEST(TiemposBot, SteeringWaitsForTheFirstCoolDownCheck) {
    Mundo mundo;
    botController& bot = mundo.activa(0);
    const double t0 = mundo.world.time().timePrecise();
    bot.cancelInvoke(&botController::checkEncallado);
    bot.transform().setPosition(kSitioLibre);
    mundo.world.random().queueInt(5);  // the name at 0.25 s
    // The queue is shared by all the bot's draws, so the name's integer has to come before these
    // two. A second draw of 50 is above the limit of 5, so direction 6 is taken without a look.
    fuerza(mundo, {6, 50});            // the first steering
    ASSERT_TRUE(mundo.hasta([&] { return bot.joystick()->direccionBotJoystick != Vec3(0.0f); }, 3.0f));
    EXPECT_NEAR(mundo.world.time().timePrecise() - t0, 1.25, 0.02);
    // The heading is left as the spawn set it, so the numbered direction, written for a bot facing
    // +z, is rotated into the world first.
    EXPECT_TRUE(igual(bot.joystick()->direccionBotJoystick, bot.transform().rotation() * kDireccion[6]));
}

TEST(TiemposBot, AnEffectLetterLivesSixteenChecks) {
    Mundo mundo;
    botController& bot = mundo.activa(0);
    const double t0 = mundo.world.time().timePrecise();
    // The letter and its countdown are set together, as the letter is cleared when the count runs
    // out. Checks come once a second, so it is still there at 15.9 s and gone at 16.1 s.
    bot.de = "b";
    bot.auxTiempoDE = bot.tiempoDEMaximo;
    mundo.hasta([&] { return mundo.world.time().timePrecise() >= t0 + 15.9; }, 20.0f);
    EXPECT_EQ(bot.de, "b");
    mundo.hasta([&] { return mundo.world.time().timePrecise() >= t0 + 16.1; }, 1.0f);
    EXPECT_EQ(bot.de, "");
}

// Drives checkPerseguidor by hand, so the checks are counted exactly. The limit of 30 allows 30
// steering checks, and the next one resets the count and ends the chase. The pause is then 30 / 3
// = 10 s, bracketed at 9.9 and 10.1 s.
TEST(TiemposBot, APursuitCountsItsChecksThenPausesAThirdOfThemInSeconds) {
    Mundo mundo({.online = true});
    botController& bot = botQuieto(mundo);
    bot.jugadorCerca = true;
    bot.esPerseguidor = true;
    bot.persecucionDestino = std::string(kTagJugador);
    bot.auxNumCiclosPersecucion = 30;
    bot.distanciaMinimaParaPersecucion = 12;
    mundo.jugador->jugadorMoviendose = true;
    // Astern at 9.5 m, inside the 12 m radius. Each check must therefore steer along direction 2.
    mundo.barco->transform().setPosition(kSitioLibre + Vec3(0.0f, 0.0f, -9.5f));
    for (int i = 1; i <= 30; ++i) {
        // Restored on every pass, so each check has to steer afresh and cannot pass on the
        // direction left by the one before.
        bot.joystick()->direccionBotJoystick = kCentinela;
        bot.checkPerseguidor();
        ASSERT_EQ(bot.auxPersecucion, i);
        ASSERT_TRUE(igual(bot.joystick()->direccionBotJoystick, kDireccion[2]));
    }
    bot.checkPerseguidor();
    EXPECT_EQ(bot.auxPersecucion, 0);
    EXPECT_FALSE(bot.esPerseguidor);
    // The length of the next chase, drawn when the pause ends. botQuieto cancelled the bot's other
    // timers, so none of them takes this number first.
    mundo.world.random().queueInt(22);
    mundo.segundos(9.9f);
    EXPECT_FALSE(bot.esPerseguidor);
    mundo.segundos(0.2f);
    EXPECT_TRUE(bot.esPerseguidor);
    EXPECT_EQ(bot.auxNumCiclosPersecucion, 22);

    // A matching check while the player stands still ends the chase at once.
    mundo.jugador->jugadorMoviendose = false;
    bot.checkPerseguidor();
    EXPECT_FALSE(bot.esPerseguidor);
    EXPECT_TRUE(bot.isInvoking(&botController::activaPerseguidirCooldown));
}

TEST(TiemposBot, AStuckBotJumpsToASpawnPointAndHoldsFireTwoSeconds) {
    Mundo mundo;
    // Spawn points supply x and z only. The bot's height is set to 0.5 whatever the point says.
    const Vec3 punto = mundo.barco->transform().position() + Vec3(50.0f, 0.0f, 20.0f);
    mundo.jugador->puntosSpawn = {kSitioLibre, punto};
    botController& bot = mundo.activa(0);
    // With no speed the bot cannot leave its place, which is what the stuck check looks for. The
    // jump also clears dispara, so the wait below uses that flag as its signal.
    bot.motor()->auxVelocidadMovimientoNoCambia = bot.motor()->velocidadMovimiento = 0.0f;
    ASSERT_TRUE(mundo.hasta([&] { return !bot.dispara; }, 7.0f));
    EXPECT_EQ(bot.transform().position(), Vec3(punto.x, 0.5f, punto.z));
    mundo.segundos(1.9f);
    EXPECT_FALSE(bot.dispara);
    mundo.segundos(0.2f);
    EXPECT_TRUE(bot.dispara);
}

// The two limits treat equality differently. At exactly 40 m the player is still near, but at
// exactly 12 m he is already outside the pursuit radius. The bot's label and its hull are shown
// only while he is near.
TEST(TiemposBot, ThePlayerIsNearUpToFortyMetres) {
    struct Caso {
        float distancia;
        bool cerca;
        bool enRadio;
    };
    for (const Caso& c : std::vector<Caso>{{11.9f, true, true}, {12.0f, true, false}, {40.0f, true, false}, {40.05f, false, false}}) {
        SCOPED_TRACE(c.distancia);
        Mundo mundo;
        botController& bot = botQuieto(mundo);
        bot.distanciaMinimaParaPersecucion = 12;
        // Moved along z alone, so the separation is the table's value. For 12 and 40 the sums are
        // whole numbers, exact in a float, and the equality cases really test equality.
        mundo.barco->transform().setPosition(kSitioLibre + Vec3(0.0f, 0.0f, c.distancia));
        bot.checkDistanciaJugador();
        EXPECT_EQ(bot.jugadorCerca, c.cerca);
        EXPECT_EQ(bot.jugadorDentroRadioPersecucion, c.enRadio);
        EXPECT_EQ(bot.UiBot->activeSelf(), c.cerca);
        EXPECT_EQ(bot.Skin->activeSelf(), c.cerca);
    }
}
