// The mission kinds' counter update after a match, and their table's shape.
#include "state/TablaTiposMision.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

using namespace tablaTiposMision;

// The counters mostly differ, so a kind that reads the wrong one usually misses its expected
// total; 1 and 2 each appear twice. One cap flag is set, which is why kind 32 is the one that
// moves among kinds 29 to 34.
EstadisticasPartida partidaDePrueba() {
    EstadisticasPartida p;
    p.auxMuertesTotales = 3;
    p.auxImpactosCausadas = 11;
    p.auxNumDisparos = 40;
    p.auxResurecciones = 1;
    p.auxPowerUpsRecogidos = 6;
    p.auxRoboVidaCausadas = 2;
    p.auxMuertesTop3Causadas = 1;
    p.auxFuegosCausadas = 4;
    p.auxHielosCausadas = 5;
    p.auxBreasCausadas = 7;
    p.auxDistanciaRecorrida = 42.5f;
    p.auxMultiples = 2;
    p.danoTopeAlcanzado = true;
    return p;
}

TEST(TablaTiposMision, CounterAfterAMatchForEveryKind) {
    const EstadisticasPartida p = partidaDePrueba();
    struct Caso {
        int tipo;
        int antes;
        int despues;
    };
    // Starting values on both sides of the match figure tell a record from a plain copy: with 40
    // shots, kind 6 stays at 41 while kind 28 rises from 39 to 40. A summing kind such as 5 goes
    // from 7 to 47.
    const Caso casos[] = {
        {1, 10, 13}, {2, 2, 3}, {2, 5, 5},   // kills: add; best match keeps the larger
        {3, 0, 11}, {4, 12, 12}, {19, 1, 12}, {20, 3, 11},
        {5, 7, 47}, {6, 41, 41}, {27, 0, 40}, {28, 39, 40},
        {7, 2, 3}, {25, 0, 1}, {26, 0, 1}, {26, 2, 2},
        {8, 0, 6}, {23, 4, 10}, {24, 9, 9},
        {9, 1, 3}, {10, 1, 2},
        {11, 0, 1}, {12, 0, 1},
        {13, 0, 4}, {14, 3, 4}, {15, 0, 5}, {16, 6, 6}, {17, 1, 8}, {18, 0, 7},
        {21, 100, 142}, {22, 50, 50}, {22, 10, 42},  // 42.5 rounds to 42
        {35, 1, 2}, {35, 3, 3},
        {29, 0, 0}, {30, 0, 0}, {31, 0, 0}, {32, 0, 1}, {33, 0, 0}, {34, 0, 0},
        {32, 1, 1},
        {0, 7, 0}, {36, 7, 0}, {-1, 7, 0},  // unknown kinds reset the counter
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.tipo << " from " << c.antes);
        EXPECT_EQ(contadorTrasPartida(c.tipo, c.antes, p), c.despues);
    }
}

TEST(TablaTiposMision, EachCapFlagAdvancesOnlyItsOwnKind) {
    // The order matters: flag i belongs to kind 29 + i, so flag 3, the damage cap, must advance
    // kind 32.
    bool EstadisticasPartida::*const banderas[] = {
        &EstadisticasPartida::velocidadJugadorTopeAlcanzada, &EstadisticasPartida::velocidadBalaTopeAlcanzada,
        &EstadisticasPartida::velocidadRecargaTopeAlcanzada, &EstadisticasPartida::danoTopeAlcanzado,
        &EstadisticasPartida::distanciaMaximaVueloBalaTopeAlcanzado, &EstadisticasPartida::vidaTopeAlcanzada};
    for (int i = 0; i < 6; ++i) {
        // A fresh object for each flag keeps the flags set in earlier rounds from leaking into
        // this one.
        EstadisticasPartida p;
        p.*banderas[i] = true;
        for (int tipo = 29; tipo <= 34; ++tipo) {
            SCOPED_TRACE(::testing::Message() << "flag " << i << " kind " << tipo);
            EXPECT_EQ(contadorTrasPartida(tipo, 0, p), tipo - 29 == i ? 1 : 0);
        }
    }
}

TEST(TablaTiposMision, DistanceRoundsHalfToEvenAndStaysInRange) {
    struct Caso {
        float distancia;
        int esperado;
    };
    // Ties go to the even neighbour, so 42.5 gives 42 but 43.5 gives 44. Negative and NaN
    // distances count as 0, and 1e12 is held at INT_MAX because it does not fit an int.
    const Caso casos[] = {{42.5f, 42}, {43.5f, 44}, {120.6f, 121}, {0.5f, 0}, {1.5f, 2}, {0.49f, 0},
                          {-3.0f, 0}, {NAN, 0}, {1e12f, INT_MAX}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.distancia);
        EXPECT_EQ(distanciaRedondeada(c.distancia), c.esperado);
    }
    EstadisticasPartida p;
    // The sum must saturate as well: adding this clamped distance to INT_MAX - 5 would overflow a
    // signed int.
    p.auxDistanciaRecorrida = 1e12f;
    EXPECT_EQ(contadorTrasPartida(21, INT_MAX - 5, p), INT_MAX);
}

TEST(TablaTiposMision, TwinKindsCountAlike) {
    // Each pair holds two kind numbers that must count in the same way, so a change to the row of
    // one has to be made in the other.
    const std::pair<int, int> gemelos[] = {{3, 19}, {4, 20}, {5, 27}, {6, 28}, {7, 25}, {8, 24}};
    for (const auto& [a, b] : gemelos) {
        SCOPED_TRACE(a);
        const TipoMision& x = tipo(a);
        const TipoMision& y = tipo(b);
        EXPECT_EQ(x.ptx, y.ptx);
        EXPECT_EQ(x.estadistica, y.estadistica);
        EXPECT_EQ(x.regla, y.regla);
        EXPECT_EQ(x.clave1, y.clave1);
        EXPECT_EQ(x.clave2, y.clave2);
        EXPECT_EQ(x.enPartida, y.enPartida);
    }
}

TEST(TablaTiposMision, ModesMatchTheirRules) {
    for (int k = 1; k <= kNumTipos; ++k) {
        SCOPED_TRACE(k);
        const TipoMision& fila = tipo(k);
        // The letter decides the rule: 't' adds, 'p' keeps the larger value and anything else is
        // taken as a cap kind.
        const Regla esperada = fila.ptx == 't' ? Regla::suma : fila.ptx == 'p' ? Regla::mayor : Regla::tope;
        EXPECT_EQ(fila.regla, esperada);
        // Comparing two conditions checks both directions: an 'x' row must have a maximum of 0,
        // and a row with another letter must not.
        EXPECT_EQ(fila.maximo == 0, fila.ptx == 'x');
        EXPECT_EQ(fila.clave2.empty(), fila.ptx == 'x');
    }
}

}  // namespace
