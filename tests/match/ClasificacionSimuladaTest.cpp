// The simulated ranking without a scene: the place walk under scripted draws and over many
// seeded passes, the top-five labels and the player count's drift.
#include "match/ClasificacionSimulada.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Random.h"

namespace {

using namespace clasificacionSimulada;

// One coin either side of one half. The walk wins only above it: a draw of exactly 0.5 counts as
// lost, as a case below pins.
constexpr float kGana = 0.75f;
constexpr float kPierde = 0.25f;

TEST(ClasificacionSimulada, PlaceWalkUnderScriptedDraws) {
    // Each case scripts the exact draws of one pass, so it fixes how many are made as well as the
    // resulting place. A lost first coin skips the die, and a die that fails at gain 10 skips the
    // second coin.
    struct Caso {
        const char* nombre;
        int posicion;
        int ganancia;
        int jugadores;
        std::vector<float> monedas;
        std::vector<int> enteros;  // die, then r and r' when the place went down
        int esperado;
    };
    // Going down from 26 with r 4 gives 27, which is past 30 - 4 = 26, so the place becomes 30 - 2
    // = 28. Climbing three from 2 gives -1, which is put at 1, and a bound of 0 gives 0 - 3 = -3,
    // also put at 1.
    const Caso casos[] = {
        {"idle: coin and die 1 of 6 go one down", 20, 0, 30, {kGana}, {1, 4}, 21},
        {"idle: a coin of exactly one half loses", 20, 0, 30, {0.5f}, {}, 20},
        {"idle: die other than 1 stays", 20, 0, 30, {kGana}, {2}, 20},
        {"idle near the bottom: past 30 - r goes to 30 - r'", 26, 0, 30, {kGana}, {1, 4, 2}, 28},
        {"idle at 27 with r 3: stays 28", 27, 0, 30, {kGana}, {1, 3}, 28},
        {"idle in the top three rolls a die of 4", 3, 0, 30, {kGana}, {1, 1}, 4},
        {"gain 3 never moves, both coins drawn", 12, 3, 30, {kGana, kGana}, {}, 12},
        {"gain 4 above the hard zone climbs on 1 of 2", 12, 4, 30, {kGana}, {1}, 11},
        {"gain 14 in the hard zone climbs on 1 of 3", 8, 14, 30, {kGana}, {1}, 7},
        {"gain 10, die fails: no second coin", 8, 10, 30, {kGana}, {2}, 8},
        {"gain 10, first coin lost: second coin alone does nothing", 8, 10, 30, {kPierde, kGana}, {}, 8},
        {"gain 15 above the hard zone: three up on the second coin", 12, 15, 30, {kPierde, kGana}, {}, 9},
        {"gain 20 in the hard zone needs 1 of 2 too", 8, 20, 30, {kGana, kGana}, {1}, 5},
        {"gain 20 in the hard zone, die 2", 8, 20, 30, {kGana, kGana}, {2}, 8},
        {"place 1 with a big gain stays 1", 1, 20, 30, {kPierde, kGana}, {1}, 1},
        {"place 2 climbing three stops at 1", 2, 40, 30, {kGana, kGana}, {1}, 1},
        {"a negative gain never moves", 12, -5, 30, {kGana, kGana}, {}, 12},
        {"a bound of 0 walks below zero and is put at 1", 5, 0, 0, {kGana}, {1, 1, 3}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        engine::Random random;
        for (float m : c.monedas) random.queueFloat(m);
        for (int e : c.enteros) random.queueInt(e);
        EXPECT_EQ(pasoPosicion(c.posicion, c.ganancia, 10, c.jugadores, random), c.esperado);
        EXPECT_TRUE(random.scriptEmpty()) << "a draw the walk should have made was left over";
        EXPECT_TRUE(random.scriptFaults().empty());
    }
}

// Share of independent single passes from the same place that end at `esperado`; the place is not
// carried over from one pass to the next, only the generator's state is.
double frecuencia(int posicion, int ganancia, int esperado, std::uint32_t semilla) {
    engine::Random random(semilla);
    constexpr int kPasos = 60000;
    int veces = 0;
    for (int i = 0; i < kPasos; ++i) veces += pasoPosicion(posicion, ganancia, 10, 30, random) == esperado;
    return static_cast<double>(veces) / kPasos;
}

TEST(ClasificacionSimulada, PlaceWalkChancesPerPass) {
    struct Caso {
        const char* nombre;
        int posicion, ganancia, esperado;
        double probabilidad;
    };
    // Each chance is a coin times a die: 1/2 x 1/6 = 1/12 when idle, 1/2 x 1/4 = 1/8 in the top
    // three. From gain 15 above the hard zone the coin decides alone. The last case expects the
    // starting place itself, hence 1.0.
    const Caso casos[] = {
        {"idle at 20: one down 1/12", 20, 0, 21, 1.0 / 12},
        {"idle at 2: one down 1/8", 2, 0, 3, 1.0 / 8},
        {"gain 4..14 in the hard zone: 1/6", 8, 9, 7, 1.0 / 6},
        {"gain 4..14 above it: 1/4", 12, 9, 11, 1.0 / 4},
        {"gain 15+ in the hard zone: 1/4", 8, 30, 5, 1.0 / 4},
        {"gain 15+ above it: 1/2", 12, 30, 9, 1.0 / 2},
        {"gain 3: never", 12, 3, 12, 1.0},
    };
    std::uint32_t semilla = 11;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // With 60000 passes the standard error is at most about 0.002, so 0.01 leaves nearly five
        // of them, and the fixed seeds make the result repeatable.
        EXPECT_NEAR(frecuencia(c.posicion, c.ganancia, c.esperado, semilla++), c.probabilidad, 0.01);
    }
}

TEST(ClasificacionSimulada, AnIdlePlayerOfflineDriftsDownNotToTheTop) {
    engine::Random random(5);
    int p = 15;
    // At 1/12 per pass, 3000 passes bring about 250 moves down. The loop bounds the place instead
    // of asking it to grow each time, because near the bottom it is drawn anew.
    for (int pasada = 0; pasada < 3000; ++pasada) {
        p = pasoPosicion(p, 0, 10, kJugadoresOffline, random);
        ASSERT_GE(p, 15);
        ASSERT_LE(p, kJugadoresOffline - 1);
    }
    EXPECT_GE(p, kJugadoresOffline - 4);
}

TEST(ClasificacionSimulada, ListLabelsByPlace) {
    const std::array<std::string, 5> bots{"Ana", "Bea", "Cid", "Dan", "Eva"};
    struct Caso {
        int posicion;
        std::array<std::string, 5> etiquetas;
    };
    // The bots keep their order and close up around the player's row, so a player in the top five
    // pushes Eva off the list. At place 7 the player has no row and all five bots show.
    const Caso casos[] = {
        {1, {"#1 Yo", "#2 Ana", "#3 Bea", "#4 Cid", "#5 Dan"}},
        {2, {"#1 Ana", "#2 Yo", "#3 Bea", "#4 Cid", "#5 Dan"}},
        {3, {"#1 Ana", "#2 Bea", "#3 Yo", "#4 Cid", "#5 Dan"}},
        {4, {"#1 Ana", "#2 Bea", "#3 Cid", "#4 Yo", "#5 Dan"}},
        {5, {"#1 Ana", "#2 Bea", "#3 Cid", "#4 Dan", "#5 Yo"}},
        {7, {"#1 Ana", "#2 Bea", "#3 Cid", "#4 Dan", "#5 Eva"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.posicion);
        EXPECT_EQ(etiquetasLista(c.posicion, bots, "Yo"), c.etiquetas);
    }
    // A row without a name stays wholly empty, with no "#5" left standing. The player's row moves
    // the bots down by one, so three names fill four rows at place 2 but three at place 9.
    const std::array<std::string, 5> tresBots{"Ana", "Bea", "Cid", "", ""};
    EXPECT_EQ(etiquetasLista(2, tresBots, "Yo"), (std::array<std::string, 5>{"#1 Ana", "#2 Yo", "#3 Bea", "#4 Cid", ""}));
    EXPECT_EQ(etiquetasLista(9, tresBots, "Yo"), (std::array<std::string, 5>{"#1 Ana", "#2 Bea", "#3 Cid", "", ""}));
}

TEST(ClasificacionSimulada, ArrowTargetsSkipTheOwnPlace) {
    // Place 6 covers a player outside the three targets, for whom every arrow refreshes; at place
    // 2 only target 2 does not.
    for (int p = 1; p <= 6; ++p)
        for (int objetivo = 1; objetivo <= 3; ++objetivo) {
            SCOPED_TRACE(::testing::Message() << "place " << p << " target " << objetivo);
            EXPECT_EQ(refrescaObjetivo(p, objetivo), p != objetivo);
        }
}

TEST(ClasificacionSimulada, PlayerCountDriftAndLabel) {
    struct Caso {
        int antes, a, b, despues;
    };
    // The first draw picks the direction (1 or 2 down, 3 or 4 up) and the second the size. The sum
    // is held within 28 to 38: 30 - 3 = 27 becomes 28, and 44 + 1 = 45 becomes 38.
    const Caso casos[] = {{30, 3, 2, 32}, {30, 4, 1, 31}, {30, 2, 3, 28}, {31, 1, 2, 29},
                          {38, 3, 3, 38}, {28, 2, 2, 28}, {44, 3, 1, 38}, {37, 4, 3, 38}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.antes << " a " << c.a << " b " << c.b);
        engine::Random random;
        random.queueInt(c.a);
        random.queueInt(c.b);
        EXPECT_EQ(derivaNumJugadores(c.antes, random), c.despues);
        EXPECT_TRUE(random.scriptEmpty());
    }
    EXPECT_EQ(textoNumJugadores(31, false, "players"), "31 players");
    // With the flag set the text shows eight more than the count, so a label can exceed the
    // drift's ceiling of 38.
    EXPECT_EQ(textoNumJugadores(38, true, "jugadores"), "46 jugadores");
}

}  // namespace
