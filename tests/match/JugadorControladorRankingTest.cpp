// The ranking pass on the player's ship: labels, own place and rings, the bots' top flags, the
// arrow targets and their window, the player count. The top five are given straight to the ship
// (no pools in these scenes), the walk's draws are scripted.
#include <gtest/gtest.h>

#include <vector>

#include "bots/botController.h"
#include "match/BotInerte.h"
#include "match/JugadorDePrueba.h"
#include "match/NombresPartida.h"
#include "platform/core/World.h"
#include "platform/ui/TextLabel.h"
#include "state/StaticClass.h"

namespace {

// Stands in for a ranked bot and records its top flags instead of animating them. Calls are kept
// in order, so comparing flags with {1} proves the bot got flag 1 exactly once and no other.
class BotRanking final : public BotInerte {
public:
    void recibeDano(int, const std::string&, bool) override {}
    void setAnimacionTop1() override { flags.push_back(1); }
    void setAnimacionTop2() override { flags.push_back(2); }
    void setAnimacionTop3() override { flags.push_back(3); }
    std::vector<int> flags;
};

// Scripted coins on opposite sides of the threshold: 0.75 takes the winning branch and 0.25 the
// losing one.
constexpr float kGana = 0.75f;
constexpr float kPierde = 0.25f;

struct Escena {
    engine::World world;
    JugadorDePrueba* jugador = nullptr;
    std::vector<BotRanking*> bots;

    explicit Escena(int numBots = 5) {
        // These settings are static and outlive a scene, so each scene sets them again; otherwise
        // a test that changed them would affect the next.
        StaticClass::esOnline = false;
        StaticClass::mapaLibre = false;
        StaticClass::nombreJugador = "Yo";
        engine::GameObject& barco = world.createObject(std::string(kNombreJugador));
        jugador = &barco.addComponent<JugadorDePrueba>();
        for (auto& label : jugador->posText) label = etiqueta("pos");
        jugador->posPropiaText = etiqueta("posPropiaText");
        jugador->numjugadoresText = etiqueta("numjugadoresText");
        engine::Handle<engine::GameObject>* propios[] = {&jugador->animAuraTop1, &jugador->animAuraTop2,
                                                         &jugador->animAuraTop3, &jugador->flechaTop1,
                                                         &jugador->flechaTop2, &jugador->flechaTop3};
        for (auto* h : propios) {
            engine::GameObject& o = world.createObject("hijo", &barco.transform());
            // Auras and arrows start hidden, so one found active after a call was switched on by
            // it.
            o.setActive(false);
            *h = o.handle();
        }
        const char* nombres[] = {"Ana", "Bea", "Cid", "Dan", "Eva"};
        // numBots may be at most 5, since nombres has five entries and is read by index. With
        // fewer, the remaining slots of bot5Mejores keep their default handle, which stages a
        // short list.
        for (int i = 0; i < numBots; ++i) {
            engine::GameObject& o = world.createObject("bot" + std::to_string(i));
            // Bot i stands at x = 10 * (i + 1), so bot 0 is at 10 and bot 2 at 30; a target's x
            // tells which bot it came from.
            o.transform().setPosition(engine::Vec3(10.0f * static_cast<float>(i + 1), 0.0f, 5.0f));
            auto& bot = o.addComponent<BotRanking>();
            bot.nombre = nombres[i];
            bots.push_back(&bot);
            jugador->bot5Mejores[static_cast<std::size_t>(i)] = bot.handleAs<botController>();
        }
    }

    engine::Handle<engine::TextLabel> etiqueta(const char* nombre) {
        return world.createObject(nombre).addComponent<engine::TextLabel>().handleAs<engine::TextLabel>();
    }

    // One pass at place `p` with no experience gained and a lost coin: the place stays.
    void pasadaEn(int p) {
        jugador->posicionInicialJugador = p;
        world.random().queueFloat(kPierde);
        jugador->clasificacionBots();
    }

    std::vector<std::string> lista() const {
        std::vector<std::string> textos;
        for (const auto& label : jugador->posText) textos.push_back(label->text);
        return textos;
    }
    std::vector<bool> auras() const {
        return {jugador->animAuraTop1->activeSelf(), jugador->animAuraTop2->activeSelf(),
                jugador->animAuraTop3->activeSelf()};
    }
};

// The player takes the row of his own place and pushes the bots from there down by one: at 4, Dan
// moves from fourth to fifth and Eva drops off. At 7 the five bots fill the list and only
// posPropiaText shows the player.
TEST(JugadorControladorRanking, APassWritesTheListTheOwnPlaceAndTheTopFlags) {
    struct Caso {
        int posicion;
        std::vector<std::string> lista;
        std::vector<bool> auras;
        bool top3;
    };
    const Caso casos[] = {
        {1, {"#1 Yo", "#2 Ana", "#3 Bea", "#4 Cid", "#5 Dan"}, {true, false, false}, true},
        {2, {"#1 Ana", "#2 Yo", "#3 Bea", "#4 Cid", "#5 Dan"}, {false, true, false}, true},
        {3, {"#1 Ana", "#2 Bea", "#3 Yo", "#4 Cid", "#5 Dan"}, {false, false, true}, true},
        {4, {"#1 Ana", "#2 Bea", "#3 Cid", "#4 Yo", "#5 Dan"}, {false, false, false}, false},
        {7, {"#1 Ana", "#2 Bea", "#3 Cid", "#4 Dan", "#5 Eva"}, {false, false, false}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.posicion);
        // A fresh scene per case, because flags accumulate in the bots and an aura left on by one
        // place would be read as the next one's.
        Escena e;
        e.pasadaEn(c.posicion);
        EXPECT_EQ(e.lista(), c.lista);
        EXPECT_EQ(e.auras(), c.auras);
        EXPECT_EQ(e.jugador->soyTop3, c.top3);
        EXPECT_EQ(e.jugador->posPropiaText->text, "#" + std::to_string(c.posicion));
        // The flags stay with bots 1..3 of the list whatever the player's place.
        EXPECT_EQ(e.bots[0]->flags, std::vector<int>{1});
        EXPECT_EQ(e.bots[1]->flags, std::vector<int>{2});
        EXPECT_EQ(e.bots[2]->flags, std::vector<int>{3});
        EXPECT_TRUE(e.bots[3]->flags.empty());
        // The targets go by list index, not by the number shown: with the player first, Ana is
        // labelled #2 but still fills posicionTop1.
        EXPECT_EQ(e.jugador->posicionTop1, engine::Vec3(10.0f, 0.0f, 5.0f));
        EXPECT_EQ(e.jugador->posicionTop3, engine::Vec3(30.0f, 0.0f, 5.0f));
        EXPECT_TRUE(e.world.random().scriptEmpty());
    }
}

TEST(JugadorControladorRanking, FewerBotsLeaveTheirPlacesEmptyWithoutFlagOrTarget) {
    Escena e(2);
    e.pasadaEn(2);
    EXPECT_EQ(e.lista(), (std::vector<std::string>{"#1 Ana", "#2 Yo", "#3 Bea", "", ""}));
    EXPECT_EQ(e.jugador->posicionTop3, engine::Vec3(0.0f));
    // Opened by hand, so that the hidden arrow is due to the missing third bot and not to a closed
    // window.
    e.jugador->isFlechasVisibles = true;
    e.jugador->checkFlechasTop();
    EXPECT_FALSE(e.jugador->flechaTop3->activeSelf());
}

TEST(JugadorControladorRanking, OfflineTheWalkIsBoundByAFixedField) {
    Escena e;
    // The walk uses one float and three ints in this order: the step, the margin of the bound, and
    // the distance back from the field's end. Without the bound the place would stay at 30 instead
    // of 26.
    e.jugador->posicionInicialJugador = 29;
    e.world.random().queueFloat(kGana);
    e.world.random().queueInt(1);  // one down to 30
    e.world.random().queueInt(1);  // 30 > 30 - 1
    e.world.random().queueInt(4);  // back to 30 - 4
    e.jugador->clasificacionBots();
    EXPECT_EQ(e.jugador->posicionInicialJugador, 26);
    EXPECT_EQ(e.jugador->posPropiaText->text, "#26");
}

TEST(JugadorControladorRanking, GainedExperienceIsCountedFromTheLastPass) {
    Escena e;
    e.jugador->posicionInicialJugador = 12;
    e.jugador->posCuestaSubirPos = 10;
    e.jugador->experiencia = 20;  // gain 20 since 0
    e.world.random().queueFloat(kPierde);
    e.world.random().queueFloat(kGana);
    e.jugador->clasificacionBots();
    EXPECT_EQ(e.jugador->posicionInicialJugador, 9);
    e.world.random().queueFloat(kGana);  // no gain now: a coin, then the die
    e.world.random().queueInt(2);
    // The experience has not changed, so this pass sees a gain of 0 and uses one float and one
    // int; the empty script below shows that both passes drew what was queued for them.
    e.jugador->clasificacionBots();
    EXPECT_EQ(e.jugador->posicionInicialJugador, 9);
    EXPECT_TRUE(e.world.random().scriptEmpty());
}

TEST(JugadorControladorRanking, ArrowTargetsFollowTheBotsButTheOwnNumber) {
    Escena e;
    e.jugador->refrescaPosicionTopsBots();  // before any pass: nothing
    EXPECT_EQ(e.jugador->posicionTop2, engine::Vec3(0.0f));
    e.pasadaEn(1);
    // Moves the bots to (-7, -7, -7) after the pass, so a refreshed target can be told from a kept
    // one. The player is first, so target 1 keeps (10, 0, 5) while 2 and 3 change.
    for (BotRanking* bot : e.bots) bot->transform().setPosition(engine::Vec3(-7.0f));
    e.jugador->refrescaPosicionTopsBots();
    EXPECT_EQ(e.jugador->posicionTop1, engine::Vec3(10.0f, 0.0f, 5.0f));
    EXPECT_EQ(e.jugador->posicionTop2, engine::Vec3(-7.0f));
    EXPECT_EQ(e.jugador->posicionTop3, engine::Vec3(-7.0f));
}

TEST(JugadorControladorRanking, InTheTopThreeArrowsPointAtTheOtherLeadersForThreeSeconds) {
    Escena e;
    e.pasadaEn(2);
    e.jugador->checkEsTop3();
    ASSERT_TRUE(e.jugador->isFlechasVisibles);
    e.world.step();
    e.jugador->checkFlechasTop();
    EXPECT_TRUE(e.jugador->flechaTop1->activeSelf());
    EXPECT_FALSE(e.jugador->flechaTop2->activeSelf());  // the player's own number
    EXPECT_TRUE(e.jugador->flechaTop3->activeSelf());
    const engine::Vec3 hacia = glm::normalize(e.jugador->posicionTop1 - e.jugador->flechaTop1->transform().position());
    // Both vectors have length 1, so their dot product reaches 1 only when the arrow points
    // straight at the leader.
    EXPECT_NEAR(glm::dot(e.jugador->flechaTop1->transform().forward(), hacia), 1.0f, 1e-4f);

    // Out of the top three the window closes once 3 s have gone by.
    e.jugador->animAuraTop2->setActive(false);
    // The place is still 2 and only the aura was hidden, so soyTop3 turning false shows that
    // checkEsTop3 goes by the aura, not by the place.
    e.jugador->checkEsTop3();
    EXPECT_FALSE(e.jugador->soyTop3);
    float abierto = 0.0f;
    // Measures the window in simulated time. The 10 s limit ends the loop if the window stays
    // open, and the upper bound of 3.1 s leaves room for the frame that crosses 3 s.
    while (e.jugador->isFlechasVisibles && abierto < 10.0f) {
        e.world.step();
        abierto += e.world.time().deltaTime();
        e.jugador->checkFlechasTop();
    }
    EXPECT_GE(abierto, 3.0f);
    EXPECT_LT(abierto, 3.1f);
    EXPECT_FALSE(e.jugador->flechaTop1->activeSelf());
    EXPECT_FALSE(e.jugador->flechaTop3->activeSelf());
}

TEST(JugadorControladorRanking, ThePlayerCountDriftsAndShowsItsWord) {
    Escena e;
    e.jugador->numJugadoresEnPartida = 37;
    e.jugador->text_Fijo_Jugadores = "jugadores";
    e.world.random().queueInt(4);
    e.world.random().queueInt(3);
    e.jugador->movimientoNumJugadores();
    EXPECT_EQ(e.jugador->numJugadoresEnPartida, 38);
    EXPECT_EQ(e.jugador->numjugadoresText->text, "38 jugadores");
    StaticClass::mapaLibre = true;
    e.world.random().queueInt(1);
    e.world.random().queueInt(2);
    e.jugador->movimientoNumJugadores();
    EXPECT_EQ(e.jugador->numjugadoresText->text, "44 jugadores");
    // Puts the static flag back, since it outlives this scene.
    StaticClass::mapaLibre = false;
}

}  // namespace
