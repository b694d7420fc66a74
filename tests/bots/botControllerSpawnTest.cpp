// A bot's spawn: the difficulty table, starting levels and health, the match condition and
// offline overrides, and the timed calls a spawn leaves pending.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <utility>

#include "MundoBots.h"
#include "bots/tablaDificultadBot.h"

using mundoBots::Mundo;
using mundoBots::Sorteo;

namespace {

using Metodo = void (botController::*)();

// Pairs a timed method with its name, so a failed comparison prints readable names, which a member
// pointer cannot give.
struct Temporizador {
    const char* nombre;
    Metodo metodo;
};
// Every timed call a bot may have pending.
const std::vector<Temporizador> kTodos{
    {"checkVidaTopsAcordeJugador", &botController::checkVidaTopsAcordeJugador},
    {"checkAurasActivasTop", &botController::checkAurasActivasTop},
    {"checkSetNombreBarco", &botController::checkSetNombreBarco},
    {"generaOndaAgua", &botController::generaOndaAgua},
    {"Invoke100ms", &botController::Invoke100ms},
    {"Invoke1Seg", &botController::Invoke1Seg},
    {"cicloBot", &botController::cicloBot},
    {"checkDistanciaJugador", &botController::checkDistanciaJugador},
    {"checkCoolDownDisparo", &botController::checkCoolDownDisparo},
    {"checkDE", &botController::checkDE},
    {"checkEncallado", &botController::checkEncallado},
    {"checkSoyPalomita", &botController::checkSoyPalomita},
    {"checkPerseguidor", &botController::checkPerseguidor},
    {"copiaStatsJugador", &botController::copiaStatsJugador},
    {"checkDanoFuego", &botController::checkDanoFuego},
    {"checkLvlUp", &botController::checkLvlUp},
    {"activaPerseguidirCooldown", &botController::activaPerseguidirCooldown},
    {"activaDisparo", &botController::activaDisparo},
    {"desactivaHielo", &botController::desactivaHielo},
    {"restableceJoystick", &botController::restableceJoystick},
    {"quitaAuraRevivir", &botController::quitaAuraRevivir},
    {"reviveBot", &botController::reviveBot},
    {"reseteaBot", &botController::reseteaBot},
};

// Reports the pending calls in the order of kTodos, whatever order they were started in. A timer
// absent from that table would go unnoticed, so a new timed call has to be added there.
std::vector<std::string> pendientes(const botController& bot) {
    std::vector<std::string> nombres;
    for (const Temporizador& t : kTodos)
        if (bot.isInvoking(t.metodo)) nombres.push_back(t.nombre);
    return nombres;
}

// The calls that every spawn leaves pending, first or later, online or offline. What depends on
// the kind of spawn is added to these by each case.
const std::vector<std::string> kFilasSpawn{"checkSetNombreBarco", "generaOndaAgua", "Invoke100ms", "Invoke1Seg",
                                           "cicloBot", "checkDistanciaJugador", "checkCoolDownDisparo", "checkDE",
                                           "checkEncallado"};

// Joins two lists and puts the result in kTodos order, the order pendientes uses, so the vectors
// can be compared with ==. A name given twice appears once, and a name that kTodos lacks is
// dropped.
std::vector<std::string> mas(std::vector<std::string> base, const std::vector<std::string>& extra) {
    base.insert(base.end(), extra.begin(), extra.end());
    std::vector<std::string> ordenado;
    for (const Temporizador& t : kTodos)
        if (std::find(base.begin(), base.end(), t.nombre) != base.end()) ordenado.push_back(t.nombre);
    return ordenado;
}

}  // namespace

// Fixes the draws of a first offline spawn and follows each into its field. Some arrive unchanged,
// such as damage 47 and pattern 3, while others are overridden afterwards, such as hull 13, which
// becomes 6.
TEST(SpawnBot, AFirstSpawnForcedDrawByDrawGivesThePartsStats) {
    Mundo mundo;
    mundo.jugador->puntosSpawn = {{20.0f, 0.0f, 20.0f}};
    Sorteo s;
    s.dano = 47;
    s.doble = 2;
    s.skinBarco = 13;
    s.tipoDisparo = 3;
    s.distanciaDisparo = 7;
    s.punteria = 2;
    s.tiempoEntreDisparos = 4.5f;
    // The draws have to be queued before activa, because the spawn happens inside that call and
    // uses them at once.
    mundoBots::encola(mundo.world.random(), s);
    botController& bot = mundo.activa(0);

    EXPECT_TRUE(mundo.world.random().scriptEmpty());
    // The message is built only when the check fails, and then the list has at least one entry for
    // front() to return.
    EXPECT_TRUE(mundo.world.random().scriptFaults().empty()) << mundo.world.random().scriptFaults().front();
    // The point was given at height 0, and the spawn puts the bot at 0.5.
    EXPECT_EQ(bot.transform().position(), engine::Vec3(20.0f, 0.5f, 20.0f));
    EXPECT_EQ(bot.nivelReinicioBotAutomatico, 15);
    EXPECT_EQ(bot.nivelBot, 1);
    EXPECT_EQ(bot.vidaMaxima, 100.0f);
    EXPECT_EQ(bot.experiencia, 1.0f);
    EXPECT_EQ(bot.danoBase, 40);
    // The drawn value is the whole damage and is not added to the base: 47 here, not 40 + 47.
    EXPECT_EQ(bot.dano, 47);
    EXPECT_EQ(bot.numBalas, 2);
    EXPECT_EQ(bot.skinBarco, 6) << "offline, every hull is 6";
    EXPECT_EQ(bot.tipoDisparo, 3);
    EXPECT_EQ(bot.velocidadBala, 400.0f);
    EXPECT_EQ(bot.distanciaRayoDisparo, 7.0f);
    EXPECT_EQ(bot.punteria, 2.0f);
    EXPECT_EQ(bot.tiempoEntreDisparos, 4.5f);
    EXPECT_FALSE(bot.esPerseguidor) << "offline, no pursuers";
    EXPECT_EQ(bot.distanciaMinimaParaPersecucion, 12);
    EXPECT_EQ(bot.auxNumCiclosPersecucion, 30);
    EXPECT_FALSE(bot.primerSpawn);
    EXPECT_EQ(bot.motor()->velocidadMovimiento, 8.0f);
}

// Tests both edges of each row. Levels below 1, down to INT_MIN, do not fall to the easiest row
// but to "6..9", and everything from 30 up shares the last one.
TEST(SpawnBot, EveryAccountLevelHasItsDifficultyRow) {
    struct Caso {
        int nivelMenu;
        const char* fila;
    };
    for (const Caso& c : std::vector<Caso>{{INT_MIN, "6..9"}, {-3, "6..9"}, {0, "6..9"}, {1, "1"}, {2, "2..5"},
                                           {5, "2..5"}, {6, "6..9"}, {9, "6..9"}, {10, "10..19"}, {19, "10..19"},
                                           {20, "20..29"}, {29, "20..29"}, {30, ">=30"}, {INT_MAX, ">=30"}}) {
        SCOPED_TRACE(c.nivelMenu);
        EXPECT_STREQ(tablaDificultadBot::fila(c.nivelMenu).nombre, c.fila);
    }
}

// Each row's ranges, checked by forcing the draws at both ends: a forced result outside the
// range the bot asks for is reported by the random source.
TEST(SpawnBot, EachDifficultyRowDrawsItsRangesBothEndsIncluded) {
    struct Caso {
        int nivelMenu;
        bool extremoAlto;
        float tiempo;
        std::vector<float> velocidad;  // empty: the spawn's 600 stays
        int distancia, punteria;
        std::vector<int> dano;         // empty: the spawn's damage stays
    };
    // Two cases per row, one with every draw at its low end and one at its high end. For 10..19
    // that means a bullet speed of 460 to 540 and a damage of 40 to 44. The row "6..9" draws
    // neither, so the spawn's own values have to survive.
    const std::vector<Caso> casos{
        {1, false, 3.0f, {380.0f}, 3, 2, {}},       {1, true, 5.0f, {420.0f}, 7, 6, {}},
        {3, false, 2.0f, {380.0f}, 4, 2, {}},       {5, true, 3.5f, {450.0f}, 8, 5, {}},
        {0, false, 2.0f, {}, 6, 2, {}},             {9, true, 3.0f, {}, 9, 4, {}},
        {10, false, 2.0f, {460.0f}, 6, 2, {40}},    {19, true, 3.0f, {540.0f}, 9, 4, {44}},
        {20, false, 2.0f, {480.0f}, 6, 2, {40}},    {29, true, 3.0f, {560.0f}, 9, 4, {49}},
        {30, false, 2.0f, {510.0f}, 6, 2, {40}},    {300, true, 3.0f, {590.0f}, 9, 4, {59}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.nivelMenu) + (c.extremoAlto ? " high" : " low"));
        Mundo mundo;
        // Set before the bot is activated, because the spawn picks its difficulty row from this
        // level.
        mundo.nivelMenu(c.nivelMenu);
        Sorteo s;
        // The spawn's ordinary damage draw, made in every row. Rows with a damage range of their
        // own then replace it, so 45 remains only where c.dano is empty.
        s.dano = 45;
        s.tiempoEntreDisparos = c.tiempo;
        s.velocidadBala = c.velocidad;
        s.distanciaDisparo = c.distancia;
        s.punteria = c.punteria;
        s.danoDificultad = c.dano;
        mundoBots::encola(mundo.world.random(), s);
        botController& bot = mundo.activa(0);
        EXPECT_TRUE(mundo.world.random().scriptEmpty());
        // Each fault is reported separately, so a row with several wrong ranges shows them all in
        // one run.
        for (const std::string& fallo : mundo.world.random().scriptFaults()) ADD_FAILURE() << fallo;
        EXPECT_EQ(bot.tiempoEntreDisparos, c.tiempo);
        EXPECT_EQ(bot.velocidadBala, c.velocidad.empty() ? 600.0f : c.velocidad.front());
        EXPECT_EQ(bot.distanciaRayoDisparo, static_cast<float>(c.distancia));
        EXPECT_EQ(bot.punteria, static_cast<float>(c.punteria));
        EXPECT_EQ(bot.dano, c.dano.empty() ? 45 : c.dano.front());
    }
}

// Complements the forced draws: those show that the end values are accepted, this shows that the
// real generator reaches them and goes no further. The 3 to 7 and 2 to 6 expected here are the
// ranges of the row for account level 1.
TEST(SpawnBot, UnforcedSpawnsReachBothEndsOfTheIntegerRanges) {
    Mundo mundo;
    botController& bot = mundo.activa(0);
    // Each pair holds the lowest and highest value seen. Starting from INT_MAX and INT_MIN lets
    // the first sample set both.
    std::pair<int, int> distancia{INT_MAX, INT_MIN}, punteria{INT_MAX, INT_MIN}, tipo{INT_MAX, INT_MIN},
        dano{INT_MAX, INT_MIN}, reinicio{INT_MAX, INT_MIN};
    auto anota = [](std::pair<int, int>& r, int v) { r = {std::min(r.first, v), std::max(r.second, v)}; };
    // The widest range, 10 to 24, has 15 values. With even draws the chance of missing one given
    // end 400 times is (14/15)^400, around one in a million million.
    for (int i = 0; i < 400; ++i) {
        bot.reseteaBot();
        anota(distancia, static_cast<int>(bot.distanciaRayoDisparo));
        anota(punteria, static_cast<int>(bot.punteria));
        anota(tipo, bot.tipoDisparo);
        // Measured from the base, so the result is the spread alone, 0 to 9.
        anota(dano, bot.dano - bot.danoBase);
        anota(reinicio, bot.nivelReinicioBotAutomatico);
    }
    EXPECT_EQ(distancia, std::make_pair(3, 7));
    EXPECT_EQ(punteria, std::make_pair(2, 6));
    EXPECT_EQ(tipo, std::make_pair(1, 4));
    EXPECT_EQ(dano, std::make_pair(0, 9));
    EXPECT_EQ(reinicio, std::make_pair(10, 24));
}

// A spawn 35 m from the player stays at level 1 although n is 6, while at 60 m the same n adds six
// levels. The health bonus is separate and applies at both distances: d = 1 adds e to the maximum,
// and d = 2 adds nothing.
TEST(SpawnBot, StartingLevelsOnlyFarFromThePlayer) {
    struct Caso {
        const char* nombre;
        float distancia;      // from the player's ship to the spawn point, m
        int d, e;
        std::vector<int> niveles;
        int nivel;
        float vidaMaxima, vidaActual, experiencia;
    };
    // Six starting levels: for each a, b, experience (and c after a = 3); then health a, b.
    const std::vector<int> seisNiveles{12, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 2};
    // Here the two health draws leave the bot damaged: 130 / 4 = 32.5, halved to 16.25, and the
    // fraction is dropped to give 16.
    std::vector<int> danado = seisNiveles;
    danado.insert(danado.end(), {1, 2});   // a quarter of the maximum, halved
    // With 9 as the first health draw the bot starts at its full maximum.
    std::vector<int> entero = seisNiveles;
    entero.insert(entero.end(), {9, 1});
    // The far cases start from an experience of 12 and gain 1 + 2 + 1 + 2 + 1 + 2 = 9 over six
    // levels, ending at 21. Each level also adds 5 to the maximum health, so 100 becomes 130, or
    // 145 with the bonus of 15.
    const std::vector<Caso> casos{
        {"near: level 1 whatever n", 35.0f, 2, 1, {}, 1, 100.0f, 100.0f, 1.0f},
        {"near with the bonus", 35.0f, 1, 7, {}, 1, 107.0f, 107.0f, 1.0f},
        {"far, levelled and damaged", 60.0f, 2, 1, danado, 7, 130.0f, 16.0f, 12.0f + 9.0f},
        {"far, levelled, whole, with the bonus", 60.0f, 1, 15, entero, 7, 145.0f, 145.0f, 21.0f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Mundo mundo;
        const engine::Vec3 barco = mundo.barco->transform().position();
        // A single spawn point leaves the bot no other place to appear, so the distance to the
        // player is the one in the table.
        mundo.jugador->puntosSpawn = {barco + engine::Vec3(c.distancia, 0.0f, 0.0f)};
        Sorteo s;
        s.n = 6;
        s.d = c.d;
        s.e = c.e;
        s.niveles = c.niveles;
        mundoBots::encola(mundo.world.random(), s);
        botController& bot = mundo.activa(0);
        EXPECT_TRUE(mundo.world.random().scriptEmpty());
        for (const std::string& fallo : mundo.world.random().scriptFaults()) ADD_FAILURE() << fallo;
        EXPECT_EQ(bot.nivelBot, c.nivel);
        EXPECT_EQ(bot.vidaMaxima, c.vidaMaxima);
        EXPECT_EQ(bot.vidaActual, c.vidaActual);
        EXPECT_EQ(bot.experiencia, c.experiencia);
    }
}

// Online, condition 1 changes only the hull, and conditions 2 and 3 set both hull and bullet skin.
// Offline, the hull is 6 whatever the condition, and condition 2 does not force the bullet skin
// either.
TEST(SpawnBot, ConditionAndOfflineOverrideHullAndBulletSkin) {
    struct Caso {
        bool online;
        int condicion;
        int skinBarco;
        int skinBala;  // -1: the pools' rotation (once online, twice offline)
    };
    for (const Caso& c : std::vector<Caso>{{true, 0, 13, -1}, {true, 1, 6, -1}, {true, 2, 20, 17}, {true, 3, 29, 18},
                                           {false, 0, 6, -1}, {false, 2, 6, -1}}) {
        SCOPED_TRACE(std::to_string(c.online) + " condition " + std::to_string(c.condicion));
        Mundo mundo({.online = c.online, .condicion = c.condicion});
        // A copy of the rotation, taken before the bot spawns and stepped here to predict the
        // skin. Taken after activa, it would already have moved on.
        SkinsBalaBots rotacion = mundo.pool->skinsBalaBots();
        int esperada = rotacion.devuelveSkinBalaBot();
        // An offline spawn takes a skin from the rotation twice and keeps the second, so the
        // prediction has to step twice as well.
        if (!c.online) esperada = rotacion.devuelveSkinBalaBot();
        Sorteo s;
        s.skinBarco = 13;
        // An online spawn draws two more integers. Queued offline they would be left over and fail
        // the emptiness check.
        if (c.online) {
            s.lvlUp = {2};
            s.destino = {2};
        }
        mundoBots::encola(mundo.world.random(), s);
        botController& bot = mundo.activa(0);
        EXPECT_TRUE(mundo.world.random().scriptEmpty());
        EXPECT_EQ(bot.skinBarco, c.skinBarco);
        EXPECT_EQ(bot.skinBala, c.skinBala < 0 ? esperada : c.skinBala);
    }
}

// Compares the full list of pending calls, so a timer too many fails just as one missing does. The
// kind of spawn decides the extras: pursuit and level-up checks need a match online, the
// imitator's copy runs in both, and the protection check belongs to re-spawns.
TEST(SpawnBot, ASpawnLeavesExactlyTheTableRowsOfItsKindPending) {
    struct Caso {
        const char* nombre;
        bool online;
        int personalidad;
        bool reaparicion;
        std::vector<std::string> extra;
    };
    const std::vector<Caso> casos{
        {"first, offline pursuer", false, 1, false, {}},
        {"first, offline imitator", false, 2, false, {"copiaStatsJugador"}},
        {"first, online pursuer", true, 4, false, {"checkPerseguidor", "checkLvlUp"}},
        {"first, online fast", true, 3, false, {"checkLvlUp"}},
        {"first, online imitator", true, 2, false, {"checkPerseguidor", "copiaStatsJugador", "checkLvlUp"}},
        {"re-spawn, offline fast", false, 3, true, {"checkSoyPalomita"}},
        {"re-spawn, online pursuer", true, 1, true, {"checkPerseguidor", "checkLvlUp", "checkSoyPalomita"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Mundo mundo({.online = c.online});
        botController& bot = mundo.activa(0);
        mundo.segundos(0.1f);  // the first run starts the rank rows
        // Pending one-shots a spawn must clear, as a sinking or a hit would leave them.
        bot.invoke(&botController::reviveBot, 5.0f);
        bot.invoke(&botController::desactivaHielo, 2.0f);
        // Like the two calls before it, this one is listed in kTodos. If the spawn left it
        // pending, it would show up in the comparison.
        bot.invoke(&botController::activaPerseguidirCooldown, 2.0f);
        Sorteo s;
        s.personalidad = c.personalidad;
        if (c.online) s.lvlUp = {c.reaparicion ? 1 : 1};
        // Personality 3 does not pursue, so its spawn draws no destination, and one queued for it
        // would stay in the script.
        if (c.online && c.personalidad != 3) s.destino = {3};
        // Has to be set before reseteaBot, which reads it to tell a first spawn from a re-spawn
        // and clears it on a first one.
        bot.primerSpawn = !c.reaparicion;
        mundoBots::encola(mundo.world.random(), s);
        bot.reseteaBot();
        EXPECT_TRUE(mundo.world.random().scriptEmpty());
        // These were started by the bot's first run and not by the spawn, and they have to outlast
        // it. The second exists only online.
        std::vector<std::string> primerRun{"checkAurasActivasTop"};
        if (c.online) primerRun.push_back("checkVidaTopsAcordeJugador");
        EXPECT_EQ(pendientes(bot), mas(mas(kFilasSpawn, primerRun), c.extra));
    }
}

// The spawn only schedules checkSetNombreBarco. Until it runs, the bot has no hull and carries the
// default name, so code that acts right after a spawn must allow for both.
TEST(SpawnBot, TheNameAndHullComeAQuarterSecondAfterASpawn) {
    Mundo mundo;
    botController& bot = mundo.activa(0);
    EXPECT_EQ(bot.hullActual(), nullptr);
    mundo.segundos(0.2f);
    EXPECT_EQ(bot.nombre, nombresBot::kNombrePorDefecto);
    // Brings the total to 0.3 s, just past the call at 0.25 s.
    mundo.segundos(0.1f);
    ASSERT_NE(bot.hullActual(), nullptr);
    EXPECT_EQ(bot.hullActual()->transform().parent()->gameObject().name(), kNombreSkinsBarcos);
    const std::string nombre = bot.nombre;
    EXPECT_NE(nombre, nombresBot::kNombrePorDefecto);
    // Once name and hull are set, the call no longer stays pending.
    EXPECT_FALSE(bot.isInvoking(&botController::checkSetNombreBarco));

    bot.reseteaBot();
    // Written after the spawn has chosen a hull and before the timed call builds it, so the call
    // meets a number it cannot find.
    bot.skinBarco = 99;  // a hull the catalogue lacks: none, and one line
    mundo.world.log().startCapture();
    mundo.segundos(0.3f);
    EXPECT_EQ(bot.hullActual(), nullptr);
    // The missing hull does not hold up the rest: the bot still counts as set up, and the log gets
    // a single line, not one for every later tick.
    EXPECT_TRUE(bot.datosSeteados);
    EXPECT_EQ(mundo.world.log().captured().size(), 1u);
}
