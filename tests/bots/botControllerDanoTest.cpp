// A bot's life with forced draws: hits and their floating numbers, fire, ice and oil, the
// status tick, sinking with revival or re-spawn, level-ups, the top three and the names, and
// the sound behaviour where one life could otherwise sink twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "MundoBots.h"
#include "bots/NombresBots.h"
#include "match/visorDanoController.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

using engine::Vec3;
using mundoBots::Mundo;

namespace {

// A floating number that records what it was asked to show and whether it was shown then.
class VisorDePrueba final : public visorDanoController {
public:
    // The text is built at the moment of the call, so " (hidden)" marks a label that was filled in
    // before it was activated. The expected lists below carry no such mark, which makes them check
    // that a label is shown first and written second.
    void seteaDatos(const std::string& num, const std::string& tipo) override {
        vistos->push_back(num + (tipo.empty() ? "" : " " + tipo) + (gameObject().activeSelf() ? "" : " (hidden)"));
    }
    // Points at the recording list of the Bot that made the label and does not own it; it has to
    // be set before the first number arrives.
    std::vector<std::string>* vistos = nullptr;
};

// Drives bot 0 of a world and collects its floating numbers in order. The labels keep a pointer to
// numeros, so a Bot must stay where it was built, and no hit may reach those labels after it is
// gone.
struct Bot {
    Mundo& mundo;
    botController& bot;
    std::vector<std::string> numeros;

    // Bot 0 once it has its name and hull, its floating labels recorded.
    explicit Bot(Mundo& m, bool pararTemporizadores = false) : mundo(m), bot(m.activa(0)) {
        // Time has to pass before anything else here: the timers are stopped and the labels
        // replaced on a bot that is already set up.
        mundo.segundos(0.3f);
        // Stops the timers that are running now, so values set by hand stay put and a test calls
        // the timed methods itself. Timers started later, such as the burning begun by a fire hit,
        // still run.
        if (pararTemporizadores) bot.cancelInvoke();
        for (auto& etiqueta : bot.textoDano) {
            // The label hangs from the bot's own canvas and starts hidden, as free labels do, so
            // that the bot's search for a hidden one finds it.
            engine::GameObject& o = mundo.world.createObject("etiqueta", &bot.UiBot->transform());
            o.setActive(false);
            o.addComponent<VisorDePrueba>().vistos = &numeros;
            etiqueta = o.handle();
        }
    }
};

void fuerza(Mundo& mundo, const std::vector<int>& enteros) {
    for (int v : enteros) mundo.world.random().queueInt(v);
}

}  // namespace

// Each row is one call of recibeDano on a fresh world. The last column lists the kill codes
// credited to the player: 0 plain, 1 top three, 2 fire, 3 ice, 4 oil; empty means no credit.
TEST(DanoBot, HitsAsOneTable) {
    struct Caso {
        const char* nombre;
        bool escudo = false;
        float vida = 100.0f;
        bool vivo = true;
        bool top3 = false;
        int dano = 10;
        const char* de = "";
        bool jugador = true;
        float vidaDespues;
        bool vivoDespues;
        std::vector<std::string> numeros;
        std::vector<int> muertes;
    };
    // With the shield, 9 / 5 = 1.8 becomes 1 and leaves 99, while 4 / 5 = 0.8 becomes 0 and leaves
    // 100. A lethal hit shows the health that was left, not the damage: 40 against 12.75 shows 12
    // and health stops at 0. A bot already sunk gets no such floor, so 0 - 20 gives -20.
    const std::vector<Caso> casos{
        {"a plain hit", false, 100, true, false, 30, "", true, 70, true, {"30"}, {}},
        {"the shield lets a fifth through, truncated", true, 100, true, false, 9, "", true, 99, true, {"1"}, {}},
        {"a shielded hit of 4 shows 0", true, 100, true, false, 4, "", true, 100, true, {"0"}, {}},
        {"exactly the remaining health sinks", false, 30, true, false, 30, "", true, 0, false, {"30"}, {0}},
        {"a lethal hit shows what was left, truncated", false, 12.75f, true, false, 40, "", true, 0, false, {"12"}, {0}},
        {"a hit on a sunk bot only counts down", false, 0, false, false, 20, "f", true, -20, false, {"20 f"}, {}},
        {"fire kill", false, 10, true, false, 20, "f", true, 0, false, {"10 f"}, {2}},
        {"ice kill", false, 10, true, false, 20, "h", true, 0, false, {"10 h"}, {3}},
        {"oil kill", false, 10, true, false, 20, "b", true, 0, false, {"10 b"}, {4}},
        {"life stealing is a plain kill", false, 10, true, false, 20, "r", true, 0, false, {"10 r"}, {0}},
        {"two letters are a plain kill", false, 10, true, false, 20, "hf", true, 0, false, {"10 hf"}, {0}},
        {"a top-three bot, whatever the letter", false, 10, true, true, 20, "f", true, 0, false, {"10 f"}, {1}},
        {"another bot's ball credits nothing", false, 10, true, true, 20, "f", false, 0, false, {"10 f"}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Mundo mundo;
        // The timers are stopped because the status tick would act on the sinking and change the
        // values being compared.
        Bot b(mundo, true);
        b.bot.auxSoyPalomita = c.escudo;
        b.bot.vidaActual = c.vida;
        b.bot.estaVivo = c.vivo;
        b.bot.esTop3 = c.top3;
        b.bot.recibeDano(c.dano, c.de, c.jugador);
        EXPECT_EQ(b.bot.vidaActual, c.vidaDespues);
        EXPECT_EQ(b.bot.estaVivo, c.vivoDespues);
        EXPECT_EQ(b.numeros, c.numeros);
        EXPECT_EQ(mundo.jugador->muertes, c.muertes);
        // Burning is expected in one row alone: the fire hit on a bot that was already sunk. A
        // fire hit that sinks the bot itself must leave no burning behind.
        EXPECT_EQ(b.bot.isInvoking(&botController::checkDanoFuego), c.vivoDespues ? false : !c.vivo);
    }
}

// Nothing steps the world between the hits, so no label hides by itself. With three labels, hits 1
// to 3 fill them and hit 4 goes back to the first; once label 1 is hidden again, hit 5 must pick
// it.
TEST(DanoBot, FloatingNumbersTakeTheFirstHiddenLabelAndReuseTheFirstWhenAllShow) {
    Mundo mundo;
    Bot b(mundo, true);
    for (int dano : {1, 2, 3, 4}) b.bot.recibeDano(dano, "", false);
    EXPECT_EQ(b.numeros, (std::vector<std::string>{"1", "2", "3", "4"}));
    for (const auto& e : b.bot.textoDano) EXPECT_TRUE(e->activeSelf());
    b.bot.textoDano[1]->setActive(false);
    b.bot.recibeDano(5, "", false);
    EXPECT_EQ(b.numeros.back(), "5");
    EXPECT_TRUE(b.bot.textoDano[1]->activeSelf());
}

TEST(AfeccionesBot, FireBurnsFourteenTicksOfTwoPercentFromItsLastIgnition) {
    Mundo mundo;
    Bot b(mundo);
    // Two percent of 150 is exactly 3, so each tick shows "3 f" and the sums below stay whole.
    b.bot.vidaMaxima = 150.0f;
    b.bot.vidaActual = 150.0f;
    b.bot.recibeDano(10, "f", true);
    // Ticks come every 0.15 s, so the sixth falls at 0.9 s and the seventh would come after this
    // second.
    mundo.segundos(1.0f);  // six ticks
    EXPECT_FLOAT_EQ(b.bot.vidaActual, 150.0f - 10.0f - 6 * 3.0f);
    b.bot.recibeDano(10, "f", true);  // a new ignition: fourteen more
    // Fourteen ticks take 2.1 s, so 2.3 s sees the burning end. The new ignition replaces the
    // eight ticks still due instead of adding to them: 6 + 14 = 20 ticks, and 150 - 20 - 60 = 70.
    mundo.segundos(2.3f);
    EXPECT_FLOAT_EQ(b.bot.vidaActual, 150.0f - 20.0f - 20 * 3.0f);
    EXPECT_FALSE(b.bot.isInvoking(&botController::checkDanoFuego));
    // One more second with the same health shows that no stray tick is left.
    mundo.segundos(1.0f);
    EXPECT_FLOAT_EQ(b.bot.vidaActual, 150.0f - 20.0f - 20 * 3.0f);
    EXPECT_EQ(std::count(b.numeros.begin(), b.numeros.end(), "3 f"), 20);
}

TEST(AfeccionesBot, IceAndOilLastThreeSecondsFromTheirLastHit) {
    Mundo mundo;
    Bot b(mundo);
    characterBot& motor = *b.bot.motor();
    b.bot.recibeDano(1, "h", true);
    // The slowdown is measured from the unchanging base speed, which is also the value restored
    // when the ice ends.
    EXPECT_EQ(motor.velocidadMovimiento, motor.auxVelocidadMovimientoNoCambia * 0.5f);
    b.bot.recibeDano(1, "b", true);
    EXPECT_TRUE(b.bot.joystick()->joystickInvertido);
    mundo.segundos(2.0f);
    // One hit can carry both letters, and it renews both effects 2 s into their 3 s.
    b.bot.recibeDano(1, "hb", true);
    // At 4.5 s the first hits would have run out at 3 s, so whatever is still active comes from
    // the renewal, which lasts until 5 s. The 0.6 s step below passes that point.
    mundo.segundos(2.5f);
    EXPECT_TRUE(motor.hieloActivo);
    EXPECT_TRUE(b.bot.joystick()->joystickInvertido);
    mundo.segundos(0.6f);
    EXPECT_FALSE(motor.hieloActivo);
    EXPECT_EQ(motor.velocidadMovimiento, motor.auxVelocidadMovimientoNoCambia);
    EXPECT_FALSE(b.bot.joystick()->joystickInvertido);
}

TEST(AfeccionesBot, ALethalFireTickSinksOnceAndCreditsTheFireOnlyWhenThePlayerLitIt) {
    for (bool delJugador : {true, false}) {
        SCOPED_TRACE(delJugador ? "the player's ball" : "another bot's ball");
        Mundo mundo;
        Bot b(mundo);
        b.bot.vidaMaxima = 100.0f;
        b.bot.vidaActual = 5.0f;
        b.bot.recibeDano(1, "f", delJugador);  // 4 left: ticks of 2 show 2, 2, then nothing is left to show
        mundo.segundos(0.5f);
        EXPECT_FALSE(b.bot.estaVivo);
        EXPECT_EQ(b.bot.gameObject().tag(), "dummyMuerto");
        EXPECT_EQ(mundo.jugador->muertes, delJugador ? std::vector<int>{2} : std::vector<int>{});
        EXPECT_EQ(b.numeros, (std::vector<std::string>{"1 f", "2 f", "2 f"}));
        EXPECT_FALSE(b.bot.isInvoking(&botController::checkDanoFuego));
        EXPECT_EQ(b.bot.experiencia, -1.0f) << "offline, every sinking is final";
    }
}

TEST(EstadoBot, TheStatusTickCapsRoundsColoursAndTags) {
    struct Caso {
        float vida, maxima;
        const char* textoVida;
        const char* textoMaxima;
        engine::Color color;
        float vidaDespues, maximaDespues;
    };
    const engine::Color rojo{0.839f, 0.05f, 0.0f, 1.0f}, ambar{1.0f, 0.732f, 0.0f, 1.0f}, verde{0.285f, 0.839f, 0.0f, 1.0f};
    // Halves round to the even number: 42.5 shows 42, 43.5 shows 44. The colour follows the
    // unrounded health: of a maximum of 100, up to 15 is red and up to 40 amber, so 40.5 shows
    // "40" and is already green. Health is cut to the maximum before the text is written (140 of
    // 120 shows 120), but the ceiling of 300 comes after it, so 450 of 500 is still shown once.
    for (const Caso& c : std::vector<Caso>{{42.5f, 100.0f, "42", "100", verde, 42.5f, 100.0f},
                                           {43.5f, 100.0f, "44", "100", verde, 43.5f, 100.0f},
                                           {15.0f, 100.0f, "15", "100", rojo, 15.0f, 100.0f},
                                           {15.5f, 100.0f, "16", "100", ambar, 15.5f, 100.0f},
                                           {40.0f, 100.0f, "40", "100", ambar, 40.0f, 100.0f},
                                           {40.5f, 100.0f, "40", "100", verde, 40.5f, 100.0f},
                                           {450.0f, 500.0f, "450", "500", verde, 300.0f, 300.0f},
                                           {140.0f, 120.0f, "120", "120", verde, 120.0f, 120.0f}}) {
        SCOPED_TRACE(std::to_string(c.vida) + "/" + std::to_string(c.maxima));
        Mundo mundo;
        Bot b(mundo, true);
        b.bot.vidaActual = c.vida;
        b.bot.vidaMaxima = c.maxima;
        b.bot.Invoke100ms();
        EXPECT_EQ(b.bot.vidaActualtxt->text, c.textoVida);
        EXPECT_EQ(b.bot.vidaMaximatxt->text, c.textoMaxima);
        const engine::Color color = b.bot.HealthBarImagen->color;
        // Alpha is left out of the comparison; just red, green and blue are checked.
        EXPECT_EQ(std::vector<float>({color.r, color.g, color.b}), std::vector<float>({c.color.r, c.color.g, c.color.b}));
        EXPECT_EQ(b.bot.vidaActual, c.vidaDespues);
        EXPECT_EQ(b.bot.vidaMaxima, c.maximaDespues);
        EXPECT_EQ(b.bot.gameObject().tag(), "bot");
    }
}

TEST(HundimientoBot, OfflineEverySinkingIsFinalAndTheBotComesBackHalfASecondLater) {
    Mundo mundo;
    Bot b(mundo);
    const Vec3 punto = mundo.barco->transform().position() + Vec3(50.0f, 0.0f, 10.0f);
    mundo.jugador->puntosSpawn = {punto};
    b.bot.recibeDano(500, "", true);
    fuerza(mundo, {1, 4});  // draws that revive online: a = 1 and a fresh 4 above no revivals
    mundo.segundos(0.15f);
    EXPECT_EQ(b.bot.gameObject().tag(), "dummyMuerto");
    EXPECT_EQ(b.bot.transform().position().y, -2.0f);
    EXPECT_EQ(b.bot.experiencia, -1.0f);
    EXPECT_TRUE(b.bot.joystick()->bloqueoMovimiento);
    EXPECT_FALSE(b.bot.isInvoking(&botController::reviveBot));
    EXPECT_TRUE(b.bot.isInvoking(&botController::reseteaBot));
    EXPECT_FALSE(b.bot.isInvoking(&botController::Invoke100ms));
    ASSERT_TRUE(mundo.hasta([&] { return b.bot.estaVivo; }, 0.6f));
    EXPECT_EQ(b.bot.transform().position(), Vec3(punto.x, 0.5f, punto.z));
    EXPECT_TRUE(b.bot.animEscudo->activeSelf()) << "every re-spawn brings the shield";
    EXPECT_GE(b.bot.experiencia, 5.0f);
    EXPECT_FALSE(b.bot.joystick()->bloqueoMovimiento);
}

TEST(HundimientoBot, OnlineTheRevivalChanceByCountAndItsTwoDelayBands) {
    struct Caso {
        const char* nombre;
        int resurrecciones;
        std::vector<int> sorteos;  // a, then the fresh 2..4, e and the delay when asked
        float retraso;             // s to the revival; 0: final
    };
    // The first draw must be at most 25, or the second is not asked for. The second must exceed
    // the revivals so far: with two, a 3 revives and a 2 does not, and with four no draw from 2 to
    // 4 is enough. A revival then draws its band, short up to 50 and long from 51, and its delay
    // in seconds. A final sinking takes one further draw instead.
    const std::vector<Caso> casos{
        {"a 25 with no revivals, short", 0, {25, 2, 50, 5}, 5.0f},
        {"a 1, long", 1, {1, 2, 51, 15}, 15.0f},
        {"a 26 never revives", 0, {26, 6}, 0.0f},
        {"two revivals need a fresh 3", 2, {10, 3, 1, 2}, 2.0f},
        {"two revivals and a fresh 2: final", 2, {10, 2, 4}, 0.0f},
        {"four revivals: final whatever the draw", 4, {1, 4, 11}, 0.0f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Mundo mundo({.online = true});
        Bot b(mundo, true);
        b.bot.auxNumResurecciones = c.resurrecciones;
        for (int v : c.sorteos) mundo.world.random().queueInt(v);
        // The sunk state is set by hand and the tick called directly, so the first queued number
        // meets the first draw of the sinking.
        b.bot.vidaActual = 0.0f;
        b.bot.estaVivo = false;
        b.bot.Invoke100ms();
        // An empty script proves that the branch drew as many numbers as the row lists; the faults
        // report a forced number outside the range of its draw.
        EXPECT_TRUE(mundo.world.random().scriptEmpty());
        for (const std::string& f : mundo.world.random().scriptFaults()) ADD_FAILURE() << f;
        EXPECT_EQ(b.bot.isInvoking(&botController::reviveBot), c.retraso > 0.0f);
        EXPECT_EQ(b.bot.isInvoking(&botController::reseteaBot), c.retraso == 0.0f);
        EXPECT_EQ(b.bot.experiencia == -1.0f, c.retraso == 0.0f);
        if (c.retraso > 0.0f) {
            // The two steps bracket the delay: still sunk 0.05 s before it, alive 0.05 s after it.
            mundo.segundos(c.retraso - 0.05f);
            EXPECT_FALSE(b.bot.estaVivo);
            mundo.segundos(0.1f);
            EXPECT_TRUE(b.bot.estaVivo);
            EXPECT_EQ(b.bot.auxNumResurecciones, c.resurrecciones + 1);
        }
    }
}

TEST(HundimientoBot, ARevivalKeepsLevelHullNameAndPlaceAndLevelsUpSooner) {
    Mundo mundo({.online = true});
    Bot b(mundo);
    b.bot.nivelBot = 3;
    b.bot.vidaMaxima = 115.0f;
    const std::string nombre = b.bot.nombre;
    engine::GameObject* hull = b.bot.hullActual();
    ASSERT_NE(hull, nullptr);
    b.bot.recibeDano(500, "", false);
    // Queued after the hit and before the tick, because it is the tick that draws for the revival.
    fuerza(mundo, {1, 4, 1, 2});  // revive after 2 s
    mundo.segundos(0.11f);
    const Vec3 dondeSeHundio = b.bot.posAntesDeMorir;
    // The next queued number is meant for the level-up, but it would go to whichever draw comes
    // first, so this timer is stopped before queuing it.
    b.bot.cancelInvoke(&botController::checkEncallado);
    fuerza(mundo, {5});  // the level-up 5 s after the revival: L..4L-1 with L = 3
    ASSERT_TRUE(mundo.hasta([&] { return b.bot.estaVivo; }, 2.5f));
    EXPECT_EQ(b.bot.nivelBot, 3);
    // A revival refills the health to the maximum the bot had when it sank, 115 here, not to that
    // of a new life.
    EXPECT_EQ(b.bot.vidaActual, 115.0f);
    EXPECT_EQ(b.bot.nombre, nombre);
    EXPECT_EQ(b.bot.hullActual(), hull);
    EXPECT_EQ(b.bot.gameObject().tag(), "bot");
    EXPECT_NEAR(b.bot.transform().position().x, dondeSeHundio.x, 1e-3f);
    EXPECT_TRUE(b.bot.isInvoking(&botController::cicloBot));
    EXPECT_TRUE(mundo.hasta([&] { return b.bot.nivelBot == 4; }, 5.2f));
    EXPECT_FALSE(mundo.hasta([&] { return b.bot.nivelBot == 5; }, 0.0f));
}

TEST(HundimientoBot, ALevelUpAfterASpawnComesAfter2LPlusItsDraw) {
    Mundo mundo({.online = true});
    mundoBots::Sorteo s;
    s.lvlUp = {3};  // 2 + 3 s at level 1
    s.destino = {2};
    // The draws are queued before the bot is activated, since its spawn consumes them.
    mundoBots::encola(mundo.world.random(), s);
    botController& bot = mundo.activa(0);
    const double t0 = mundo.world.time().timePrecise();
    ASSERT_TRUE(mundo.hasta([&] { return bot.nivelBot == 2; }, 6.0f));
    // At level 1 the wait is 2 * 1 + 3 = 5 s; the tolerance is a little over one frame of 1/60 s.
    EXPECT_NEAR(mundo.world.time().timePrecise() - t0, 5.0, 0.02);
}

TEST(NivelBot, ALevelUpDrawsHealDamageOrAnEffectLetter) {
    struct Caso {
        const char* nombre;
        std::vector<int> sorteos;  // a, b, the experience 1..2, the letter 1..4 when a = 3
        int danoAntes;
        float vida, maxima;
        int dano;
        std::string de;
        int tiempoDE;
    };
    const std::vector<Caso> casos{
        {"a = 2 heals b x 5 % of the new maximum", {2, 3, 1}, 50, 70.75f, 105.0f, 50, "", 0},
        {"a = 4 adds 2b damage", {4, 2, 1}, 50, 55.0f, 105.0f, 54, "", 0},
        {"a = 4 stops at the damage cap", {4, 2, 1}, 158, 55.0f, 105.0f, 160, "", 0},
        {"a = 3 gives an effect letter for 15 s", {3, 1, 2, 2}, 50, 55.0f, 105.0f, 50, "f", 15},
        {"a = 1 only the five points", {1, 4, 2}, 50, 55.0f, 105.0f, 50, "", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Mundo mundo({.online = true});
        Bot b(mundo, true);
        b.bot.vidaActual = 50.0f;
        b.bot.vidaMaxima = 100.0f;
        b.bot.dano = c.danoAntes;
        b.bot.de = "";
        b.bot.auxTiempoDE = 0;
        const int nivel = b.bot.nivelBot;
        fuerza(mundo, c.sorteos);
        mundo.world.random().queueInt(nivel + 1);  // the next level-up's delay: 2L + L..4L-1, L the new level
        b.bot.checkLvlUp();
        EXPECT_TRUE(mundo.world.random().scriptEmpty());
        for (const std::string& f : mundo.world.random().scriptFaults()) ADD_FAILURE() << f;
        EXPECT_EQ(b.bot.nivelBot, nivel + 1);
        EXPECT_FLOAT_EQ(b.bot.vidaActual, c.vida);
        EXPECT_EQ(b.bot.vidaMaxima, c.maxima);
        EXPECT_EQ(b.bot.dano, c.dano);
        EXPECT_EQ(b.bot.de, c.de);
        EXPECT_EQ(b.bot.auxTiempoDE, c.tiempoDE);
    }
}

// --- one sinking per life

TEST(UnaMuertePorVida, TwoLethalBallsInOneFrameSinkOnceAndCreditOneKill) {
    Mundo mundo({.online = true});
    Bot b(mundo);
    b.bot.vidaActual = 30.0f;
    // Both hits land before the world steps, so the second meets a bot that is sunk but not yet
    // handled by the status tick. It shows its full 40, where the first showed the 30 that were
    // left.
    b.bot.recibeDano(40, "", true);
    b.bot.recibeDano(40, "", true);
    // Four draws serve exactly one sinking; a second one would have to draw numbers that nobody
    // forced.
    fuerza(mundo, {1, 4, 1, 2});  // the one sinking: revive after 2 s
    mundo.segundos(3.0f);
    EXPECT_EQ(mundo.jugador->muertes, std::vector<int>{0});
    EXPECT_EQ(b.numeros, (std::vector<std::string>{"30", "40"})) << "the second number still shows";
    EXPECT_EQ(b.bot.auxNumResurecciones, 1);
    EXPECT_NE(b.bot.experiencia, -1.0f) << "no second sinking drew a final branch";
    EXPECT_TRUE(b.bot.estaVivo);
}

TEST(UnaMuertePorVida, AFireTickBelowZeroInTheRevivalBranchSinksOnce) {
    Mundo mundo({.online = true});
    Bot b(mundo);
    b.bot.vidaActual = 1.5f;
    // Burning is started by hand here, so the flag has to say that the fire was the player's for
    // the kill to be credited as fire.
    b.bot.ultimoFuegoJugador = true;
    b.bot.invokeRepeating(&botController::checkDanoFuego, 0.15f, 0.15f);
    fuerza(mundo, {1, 4, 1, 2});
    // Several more tick times pass after the lethal one while the revival is still waiting, which
    // gives a repeated sinking the chance to show up as a second credit or as a scheduled
    // re-spawn.
    mundo.segundos(1.0f);
    EXPECT_FALSE(b.bot.estaVivo);
    EXPECT_EQ(mundo.jugador->muertes, std::vector<int>{2});
    EXPECT_TRUE(b.bot.isInvoking(&botController::reviveBot));
    EXPECT_FALSE(b.bot.isInvoking(&botController::reseteaBot));
    mundo.segundos(1.5f);
    EXPECT_TRUE(b.bot.estaVivo);
    EXPECT_EQ(b.bot.auxNumResurecciones, 1);
}

TEST(UnaMuertePorVida, ACentralSquareReSpawnWhileARevivalWaitsCancelsIt) {
    Mundo mundo({.online = true});
    Bot b(mundo);
    b.bot.recibeDano(500, "", false);
    fuerza(mundo, {1, 4, 1, 3});
    mundo.segundos(0.11f);
    ASSERT_TRUE(b.bot.isInvoking(&botController::reviveBot));
    // Both the present place and the remembered place of the sinking are moved into the central
    // square, so the next status tick finds the waiting bot there.
    b.bot.transform().setPosition({1.0f, -2.0f, -2.0f});
    b.bot.posAntesDeMorir = {1.0f, 0.0f, -2.0f};
    mundo.segundos(0.11f);
    EXPECT_TRUE(b.bot.estaVivo) << "re-spawned";
    EXPECT_FALSE(b.bot.isInvoking(&botController::reviveBot));
    // Longer than the 3 s the revival was due in: had it survived the re-spawn, the count would
    // now be 1.
    mundo.segundos(4.0f);
    EXPECT_EQ(b.bot.auxNumResurecciones, 0);
}

TEST(UnaMuertePorVida, ABotThatSinksRightAfterItsRevivalStaysSunk) {
    Mundo mundo({.online = true});
    Bot b(mundo);
    b.bot.recibeDano(500, "", false);
    fuerza(mundo, {1, 4, 1, 2});
    ASSERT_TRUE(mundo.hasta([&] { return b.bot.estaVivo; }, 2.5f));
    b.bot.auxTiempoDesencallando = 1000;  // no steering draws
    // The hit falls in the very frame the bot comes back, before timers of the earlier sinking or
    // of the revival have had time to run.
    b.bot.recibeDano(500, "", true);
    // The long band with 20 s keeps the second revival far beyond the 0.6 s watched, so a bot
    // found alive there could only have been raised by something left over.
    fuerza(mundo, {1, 4, 51, 20});  // sunk again, to revive 20 s later
    mundo.segundos(0.6f);
    EXPECT_TRUE(b.bot.isInvoking(&botController::reviveBot));
    EXPECT_FALSE(b.bot.estaVivo);
    // One credit, for the second hit: the first was not the player's.
    EXPECT_EQ(mundo.jugador->muertes, std::vector<int>{0});
}

TEST(UnaMuertePorVida, ALethalHitBeforeTheFirstStatusTickOfANewLifeStillSinks) {
    // Revived online, or re-spawned offline at the health it sank with: a lethal hit before the
    // status tick has seen the new life brings the health back to what the tick saw last.
    for (bool online : {true, false}) {
        SCOPED_TRACE(online ? "after a revival" : "after a re-spawn");
        Mundo mundo({.online = online});
        Bot b(mundo);
        b.bot.vidaMaxima = 100.0f;
        const std::vector<int> revivePronto{1, 4, 1, 2};  // online: revive after 2 s
        b.bot.recibeDano(500, "", false);
        if (online) fuerza(mundo, revivePronto);
        mundo.segundos(0.15f);
        ASSERT_FALSE(b.bot.estaVivo);
        b.bot.cancelInvoke(&botController::reviveBot);
        b.bot.cancelInvoke(&botController::reseteaBot);
        if (online)
            b.bot.reviveBot();
        else
            b.bot.reseteaBot();
        b.bot.recibeDano(1000, "", true);  // through the re-spawn's shield too
        if (online) fuerza(mundo, revivePronto);
        mundo.segundos(0.15f);
        EXPECT_EQ(b.bot.gameObject().tag(), "dummyMuerto");
        EXPECT_EQ(b.bot.isInvoking(&botController::reviveBot), online);
        EXPECT_EQ(b.bot.isInvoking(&botController::reseteaBot), !online);
        EXPECT_TRUE(mundo.hasta([&] { return b.bot.estaVivo; }, 2.5f)) << "the bot comes back";
        EXPECT_EQ(mundo.jugador->muertes, std::vector<int>{0});
    }
}

// --- top three and names

TEST(TopBot, TheLastFlagInOrderWinsAndAFarBotShowsNone) {
    struct Caso {
        bool top1, top2, top3, cerca;
        int aura;  // 0: none shown
    };
    for (const Caso& c : std::vector<Caso>{{true, false, false, true, 1}, {false, true, false, true, 2},
                                           {false, false, true, true, 3}, {true, true, false, true, 2},
                                           {true, false, true, true, 3}, {true, true, true, true, 3},
                                           {false, false, false, true, 0}, {true, false, false, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.top1) + std::to_string(c.top2) + std::to_string(c.top3) + (c.cerca ? " near" : " far"));
        Mundo mundo;
        Bot b(mundo, true);
        // The second aura starts shown, so the rows that expect another one, or none, also check
        // that it gets hidden.
        b.bot.animAuraTop2->setActive(true);
        b.bot.botEsTop1 = c.top1;
        b.bot.botEsTop2 = c.top2;
        b.bot.botEsTop3 = c.top3;
        b.bot.jugadorCerca = c.cerca;
        b.bot.checkAurasActivasTop();
        b.bot.checkEsTop3();
        EXPECT_EQ(b.bot.animAuraTop1->activeSelf(), c.aura == 1);
        EXPECT_EQ(b.bot.animAuraTop2->activeSelf(), c.aura == 2);
        EXPECT_EQ(b.bot.animAuraTop3->activeSelf(), c.aura == 3);
        // In the far row the bot leads and still does not count as top three, so esTop3 goes with
        // the aura shown and not with the rank alone.
        EXPECT_EQ(b.bot.esTop3, c.aura != 0);
    }
}

TEST(TopBot, HealthMatchingDrawsItsFactorFirstThenFollowsThePlayer) {
    struct Caso {
        const char* nombre;
        float factor, vidaJugador, vida, maxima;
        float vidaDespues, maximaDespues;
    };
    // The new maximum is factor times the player's, kept between 100 and 500: 1.3 * 120 = 156, 0.7
    // * 100 = 70 becomes 100, 1.3 * 400 = 520 becomes 500. A rise is added to the health, so 100
    // to 150 takes 90 to 140. A fall from 200 to 140 leaves the health at 180, above the maximum,
    // as the status tick is stopped here.
    for (const Caso& c : std::vector<Caso>{{"1.3 of 120", 1.3f, 120.0f, 100.0f, 100.0f, 156.0f, 156.0f},
                                           {"0.7 of 100 is raised to 100", 0.7f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f},
                                           {"a rise is added to the current health", 1.0f, 150.0f, 90.0f, 100.0f, 140.0f, 150.0f},
                                           {"a fall is not taken from it", 0.7f, 200.0f, 180.0f, 200.0f, 180.0f, 140.0f},
                                           {"at most 500", 1.3f, 400.0f, 300.0f, 300.0f, 500.0f, 500.0f}}) {
        SCOPED_TRACE(c.nombre);
        Mundo mundo({.online = true});
        Bot b(mundo, true);
        b.bot.tipoDisparo = 1;
        b.bot.vidaActual = c.vida;
        b.bot.vidaMaxima = c.maxima;
        mundo.world.random().queueFloat(c.factor);
        b.bot.seteaVidaTop5();
        EXPECT_EQ(b.bot.vidaMaxima, c.maxima) << "the first call only draws";
        EXPECT_EQ(b.bot.tipoDisparo, 4);
        // The player's health is set after the first call, so the result can only come from the
        // second one.
        mundo.jugador->vidaMaxima = c.vidaJugador;
        b.bot.seteaVidaTop5();
        EXPECT_FLOAT_EQ(b.bot.vidaMaxima, c.maximaDespues);
        EXPECT_FLOAT_EQ(b.bot.vidaActual, c.vidaDespues);
    }
}

TEST(TopBot, MatchingRunsEveryFiveSecondsOnlineForALeaderNearThePlayer) {
    Mundo mundo({.online = true});
    Bot b(mundo);
    // This timer would work out the distance again and overwrite the nearness set by hand below.
    b.bot.cancelInvoke(&botController::checkDistanciaJugador);
    b.bot.jugadorCerca = true;
    b.bot.botEsTop1 = true;
    // Five seconds fit the first matching call, which draws the factor and changes the shot type
    // without touching the health, so those two signs are what is checked.
    mundo.segundos(5.0f);
    EXPECT_TRUE(b.bot.vidaTopSeteada);
    EXPECT_EQ(b.bot.tipoDisparo, 4);
}

TEST(NombresBot, NamesComeFromTheMatchsTableNeverFromItsEnds) {
    EXPECT_EQ(nombresBot::offline().size(), 46u);
    EXPECT_EQ(std::set<std::string>(nombresBot::offline().begin(), nombresBot::offline().end()).size(), 46u);
    EXPECT_EQ(nombresBot::online().size(), 783u);
    // The online table repeats names, 783 entries for 579 different ones, so two bots may share a
    // name even with different draws.
    EXPECT_EQ(std::set<std::string>(nombresBot::online().begin(), nombresBot::online().end()).size(), 579u);
    for (bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        const auto& tabla = online ? nombresBot::online() : nombresBot::offline();
        const int ultimo = static_cast<int>(tabla.size()) - 1;
        Mundo mundo({.online = online});
        Bot b(mundo, true);
        // The lowest and highest positions that can be drawn: 1 and 44 of the 46 offline names, 1
        // and 781 of the 783 online ones.
        for (int forzado : {1, ultimo - 1}) {
            mundo.world.random().queueInt(forzado);
            b.bot.seteaNombre();
            EXPECT_EQ(b.bot.nombre, tabla[static_cast<std::size_t>(forzado)]);
            EXPECT_EQ(b.bot.nombreTxt->text, b.bot.nombre);
        }
        EXPECT_TRUE(mundo.world.random().scriptFaults().empty());
        // Forcing a number outside the draw's range is recorded as a fault, one for each end,
        // which is how the limits are checked without looking at the name given.
        for (int fuera : {0, ultimo}) {
            mundo.world.random().queueInt(fuera);
            b.bot.seteaNombre();
        }
        EXPECT_EQ(mundo.world.random().scriptFaults().size(), 2u) << "the first and the last entry are outside the draw";
    }
}
