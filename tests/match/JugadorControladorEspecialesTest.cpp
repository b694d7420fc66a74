// Equipment bonuses and special abilities on the player's ship: loading the launch's totals and
// specials, the triggers under scripted draws, the effects and the pop-up's life.
#include <gtest/gtest.h>

#include "match/JugadorDePrueba.h"
#include "match/NombresPartida.h"
#include "match/visorMejoraEspecialController.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/HudClasificacion.h"
#include "state/StaticClass.h"

namespace {

// What the launch writes into StaticClass, cleared before and after each test.
struct Lanzamiento {
    // StaticClass is shared by the whole process, so values left by one test would reach the next.
    // Clearing in the destructor too covers a test that an ASSERT ends early.
    Lanzamiento() { limpia(); }
    ~Lanzamiento() { limpia(); }
    static void limpia() {
        StaticClass::viTotal = StaticClass::daTotal = StaticClass::vebTotal = StaticClass::vebaTotal = 0;
        StaticClass::verTotal = StaticClass::disTotal = StaticClass::expTotal = 0;
        StaticClass::esp1 = StaticClass::esp2 = StaticClass::esp3 = false;
        StaticClass::tipo_esp1 = StaticClass::tipo_esp2 = StaticClass::tipo_esp3 = "";
        StaticClass::valor_esp1 = StaticClass::valor_esp2 = StaticClass::valor_esp3 = 0;
        StaticClass::valor2_esp1 = StaticClass::valor2_esp2 = StaticClass::valor2_esp3 = "";
        StaticClass::condicion = 0;
    }
};

// Members are built in order of declaration, so the launch values are cleared before the world
// exists and again after it is gone. A test must therefore write its StaticClass values after
// creating the Escena, or they are wiped.
struct Escena {
    Lanzamiento lanzamiento;
    engine::World world;
    JugadorDePrueba* jugador = nullptr;

    Escena() {
        engine::GameObject& canvas = world.createObject("canvas");
        canvas.addComponent<engine::Canvas>();
        engine::GameObject& barco = world.createObject(std::string(kNombreJugador));
        jugador = &barco.addComponent<JugadorDePrueba>();
        jugador->vidaActual = jugador->vidaMaxima;
        hudClasificacion::construye(world, canvas, *jugador);
    }

    // Counts the pop-ups still alive, as each is a child of the container until it is destroyed.
    int visores() const {
        return static_cast<int>(jugador->visorMejoraMovilContenedor->transform().childCount());
    }
};

TEST(JugadorControladorEspeciales, TheLaunchTotalsBecomeTheStartingStats) {
    struct Caso {
        const char* nombre;
        int vi, da, veb, ver;
        float vidaMaxima;
        int dano;
        float velocidad, recarga;
        bool vidaTope;
    };
    // The first row adds 20 to a life of 100, 5 % to a damage of 40 (42) and 10 % to a speed of 8
    // (8.8). In the last row 100 + 250 would be 350 and stops at 300, while the reload bonus of 50
    // counts as 40: 2.0 x 0.6 = 1.2.
    const Caso casos[] = {
        {"the Part's example", 20, 5, 10, 0, 120.0f, 42, 8.8f, 2.0f, false},
        {"nothing equipped", 0, 0, 0, 0, 100.0f, 40, 8.0f, 2.0f, false},
        {"life capped at load sets its flag", 250, 0, 0, 50, 300.0f, 40, 8.0f, 1.2f, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Escena e;
        StaticClass::viTotal = c.vi;
        StaticClass::daTotal = c.da;
        StaticClass::vebTotal = c.veb;
        StaticClass::verTotal = c.ver;
        e.jugador->seteaMejorasObjetos();
        EXPECT_FLOAT_EQ(e.jugador->vidaMaxima, c.vidaMaxima);
        EXPECT_EQ(e.jugador->dano, c.dano);
        EXPECT_FLOAT_EQ(e.jugador->velocidadJugador, c.velocidad);
        EXPECT_FLOAT_EQ(e.jugador->velocidadRecarga, c.recarga);
        EXPECT_EQ(e.jugador->vidaTopeAlcanzada, c.vidaTope);
        // The reload flag goes up from a bonus of 40, the point where the reload time stops
        // falling.
        EXPECT_EQ(e.jugador->velocidadRecargaTopeAlcanzada, c.ver >= 40);
    }
}

TEST(JugadorControladorEspeciales, LoadsWhatIsCompleteAndSwitchesThePassivesOn) {
    Escena e;
    StaticClass::esp1 = true;
    StaticClass::tipo_esp1 = "rese";
    StaticClass::valor_esp1 = 1;
    StaticClass::valor2_esp1 = "x";
    StaticClass::esp2 = true;
    StaticClass::tipo_esp2 = "pdis";
    // Slot 2 has its flag, type and effect, yet a value of 0 is enough to refuse the whole slot:
    // the flag stays false and the type blank.
    StaticClass::valor_esp2 = 0;  // no chance: not loaded
    StaticClass::valor2_esp2 = "fue";
    StaticClass::esp3 = true;
    StaticClass::tipo_esp3 = "trip";
    StaticClass::valor_esp3 = 1;
    StaticClass::valor2_esp3 = "x";
    e.jugador->seteaMejorasObjetos();
    EXPECT_TRUE(e.jugador->esp1);
    EXPECT_FALSE(e.jugador->esp2);
    EXPECT_EQ(e.jugador->tipo_esp2, "");
    EXPECT_TRUE(e.jugador->esp3);
    // The two passives act from loading on, with no trigger and no draw: "rese" sets the first
    // flag and "trip" the second.
    EXPECT_TRUE(e.jugador->cooldownEspecial);
    EXPECT_TRUE(e.jugador->mejoraTripleActivada);
    e.jugador->checkMejoraEspecial("pdis");  // nothing loaded for it: no draw
    EXPECT_TRUE(e.world.random().scriptEmpty());
}

// Writes a special straight into the player's fields, past StaticClass and the completeness check
// of seteaMejorasObjetos. Slots count from 0, so slot 0 is esp1, and the caller must keep to 0, 1
// or 2 because nothing checks the index.
void cargaEspecial(JugadorControlador& j, int slot, const char* tipo, int valor, const char* efecto) {
    bool* esp[] = {&j.esp1, &j.esp2, &j.esp3};
    std::string* tipos[] = {&j.tipo_esp1, &j.tipo_esp2, &j.tipo_esp3};
    int* valores[] = {&j.valor_esp1, &j.valor_esp2, &j.valor_esp3};
    std::string* efectos[] = {&j.valor2_esp1, &j.valor2_esp2, &j.valor2_esp3};
    *esp[slot] = true;
    *tipos[slot] = tipo;
    *valores[slot] = valor;
    *efectos[slot] = efecto;
}

TEST(JugadorControladorEspeciales, ASpecialFiresUpToItsValueOutOfNinety) {
    struct Caso {
        int valor, sorteo;
        bool dispara;
    };
    // The limit is inclusive: with a value of 45 a draw of 45 fires and 46 does not. The value 90
    // with a draw of 90 shows the certain end of the scale.
    const Caso casos[] = {{45, 45, true}, {45, 46, false}, {45, 1, true}, {90, 90, true}, {1, 2, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "value " << c.valor << " draw " << c.sorteo);
        Escena e;
        cargaEspecial(*e.jugador, 0, "pimp", c.valor, "fue");
        e.world.random().queueInt(c.sorteo);
        e.jugador->checkMejoraEspecial("pimp");
        EXPECT_EQ(e.jugador->disparoFuegoActivo, c.dispara);
        EXPECT_EQ(e.visores(), c.dispara ? 1 : 0);
        if (c.dispara) {
            // The same value serves twice, as the chance to fire and as the time the shot stays
            // active: 45 gives a timer of 45.
            EXPECT_FLOAT_EQ(e.jugador->tiempoActivoDisparoFuego, static_cast<float>(c.valor));
        }
        EXPECT_TRUE(e.world.random().scriptFaults().empty());
    }
}

TEST(JugadorControladorEspeciales, TwoSpecialsOnOneEventDrawEachTheirOwn) {
    Escena e;
    cargaEspecial(*e.jugador, 0, "pmat", 30, "hie");
    cargaEspecial(*e.jugador, 1, "pdis", 90, "bre");  // another trigger: no draw
    cargaEspecial(*e.jugador, 2, "pmat", 30, "vid");
    e.jugador->vidaActual = 50.0f;
    // The draws go to the matching slots in order: 30 to slot 0, just within its value of 30, and
    // 12 to slot 2. If slot 1 drew as well, it would take the 12, fire its own effect and leave
    // slot 2 without a draw.
    e.world.random().queueInt(30);
    e.world.random().queueInt(12);
    e.jugador->checkMejoraEspecial("pmat");
    EXPECT_TRUE(e.jugador->disparoHieloActivo);
    EXPECT_FALSE(e.jugador->disparoBreaActivo);
    EXPECT_FLOAT_EQ(e.jugador->vidaActual, 150.0f);  // raised by 100; the frame's health check caps it
    EXPECT_EQ(e.visores(), 2);
    EXPECT_TRUE(e.world.random().scriptEmpty());
}

TEST(JugadorControladorEspeciales, ATimedSpecialSetsTheShotsTimerEvenShorter) {
    Escena e;
    e.jugador->disparoRoboVidaActivo = true;
    e.jugador->tiempoActivoDisparoRoboVida = 80.0f;
    e.jugador->activaMejoraEspecial(10, "rob");
    EXPECT_TRUE(e.jugador->disparoRoboVidaActivo);
    // The new time replaces the old one, 80 becoming 10; it is neither added nor compared for the
    // longer.
    EXPECT_FLOAT_EQ(e.jugador->tiempoActivoDisparoRoboVida, 10.0f);
    e.jugador->activaMejoraEspecial(10, "???");  // fires with no effect
    EXPECT_FLOAT_EQ(e.jugador->tiempoActivoDisparoRoboVida, 10.0f);
}

TEST(JugadorControladorEspeciales, ThePopUpShrinksAwayInAboutOneAndAThirdSeconds) {
    Escena e;
    e.jugador->lanzaVisorMejoraEspecial("sprite_barco_3");
    ASSERT_EQ(e.visores(), 1);
    engine::Transform* visor = e.jugador->visorMejoraMovilContenedor->transform().child(0);
    const auto* script = visor->gameObject().getComponent<visorMejoraEspecialController>();
    EXPECT_EQ(script->skinASetear->sprite, "sprite_barco_3");
    EXPECT_TRUE(script->hayMovimiento);
    e.world.step();
    EXPECT_LE(visor->localScale().x, visorMejoraEspecialController::kEscalaInicial);
    EXPECT_GT(visor->localScale().x, 0.58f);
    float vivo = 0.0f;
    // The limit of 5 seconds ends the loop if the pop-up never goes, so the test fails on the
    // count instead of hanging. Once the loop is over the pop-up is destroyed, and the pointers to
    // it and to its script must not be used.
    while (e.visores() > 0 && vivo < 5.0f) {
        e.world.step();
        vivo += e.world.time().deltaTime();
    }
    EXPECT_EQ(e.visores(), 0);
    // The expected life is about 1.33 seconds. The slack of 0.1 takes in the step made before the
    // loop, which is not added to the sum, and the rounding to whole frames.
    EXPECT_NEAR(vivo, 0.4f / 0.3f, 0.1f);
}

}  // namespace
