// The summary's reward lines and total, and the played-time text.
#include "match/RecompensaPartida.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace recompensaPartida;

// These cases hand match statistics to calcula and compare the reward lines and total it returns,
// then check the text devuelveTxtTiempoJugado makes of a number of seconds. The expected figures
// pay 1 a second, 70 a kill, 70 a level and 300 a revive, plus the distance. The line rounds the
// distance while the total drops its fraction, so the two can differ by one.
TEST(RecompensaPartida, AnOfflineMatchPaysOneBelowTheLinesSum) {
    const Lineas l = calcula({95, 3, 4, 120.6f, 0});
    EXPECT_EQ(l.recompensaSegundos, 95);
    EXPECT_EQ(l.recompensaMuertes, 210);
    EXPECT_EQ(l.recompensaNivel, 280);
    EXPECT_EQ(l.distancia, 121);
    EXPECT_EQ(l.recompensaDistancia, 121);
    EXPECT_EQ(l.recompensaResurecciones, 0);
    // 95 + 210 + 280 + 121 is 706, but the total takes 120.6 as 120 and gives 705.
    EXPECT_EQ(l.total, 705);
}

TEST(RecompensaPartida, TotalsOfEachKindOfMatch) {
    struct Caso {
        const char* nombre;
        DatosPartida datos;
        int distancia;
        int total;
    };
    const Caso casos[] = {
        {"nothing at all", {0, 0, 0, 0.0f, 0}, 0, 0},
        {"two revives", {61, 0, 1, 10.0f, 2}, 10, 61 + 70 + 10 + 600},
        {"half distance goes to even on the line, down in the total", {0, 0, 0, 42.5f, 0}, 42, 42},
        {"43.5 rounds up on the line only", {0, 0, 0, 43.5f, 0}, 44, 43},
        {"a negative distance counts as none", {10, 0, 0, -4.0f, 0}, 0, 10},
        {"huge statistics stop at the largest int", {INT_MAX, INT_MAX, 0, 0.0f, 0}, 0, INT_MAX},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Lineas l = calcula(c.datos);
        EXPECT_EQ(l.distancia, c.distancia);
        EXPECT_EQ(l.total, c.total);
    }
}

TEST(RecompensaPartida, PlayedTimeText) {
    struct Caso {
        int segundos;
        const char* texto;
    };
    // Hours have no upper limit, so 360000 seconds read 100:00:00, and negative time reads as
    // zero.
    const Caso casos[] = {{0, "00:00:00"},   {95, "00:01:35"},        {3599, "00:59:59"}, {3600, "01:00:00"},
                          {86399, "23:59:59"}, {360000, "100:00:00"}, {-5, "00:00:00"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.segundos);
        EXPECT_EQ(devuelveTxtTiempoJugado(c.segundos), c.texto);
    }
}

}  // namespace
