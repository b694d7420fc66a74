#include "state/TablaMapasNumerados.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TablaMapasNumerados, LevelsOutsideTheCampaignPlayLevelOne) {
    const FilaMapaNumerado& uno = tablaMapasNumerados::fila(1);
    for (int n : {-5, 0, 11, 1000}) {
        SCOPED_TRACE("n " + std::to_string(n));
        // Comparing addresses shows that it is the very same row, which equal field values alone
        // would not prove.
        EXPECT_EQ(&tablaMapasNumerados::fila(n), &uno);
    }
    EXPECT_EQ(&tablaMapasNumerados::fila(10), &tablaMapasNumerados::kFilas[9]);
    EXPECT_EQ(&tablaMapasNumerados::fila(2), &tablaMapasNumerados::kFilas[1]);
}

// The campaign as the level designers wrote it down: level, map, night, turned, rule set, kills.
TEST(TablaMapasNumerados, EachLevelPlaysItsOwnMapNightTurnRulesAndKillTarget) {
    const char* const kCampana[tablaMapasNumerados::kNumNiveles] = {
        "1 | 0 | false | false | 0 | 5",   "2 | 1 | false | false | 0 | 5",  "3 | 0 | true | false | 0 | 5",
        "4 | 2 | false | false | 0 | 10",  "5 | 0 | false | true | 2 | 10",  "6 | 1 | true | false | 0 | 15",
        "7 | 2 | false | true | 3 | 15",   "8 | 2 | true | false | 0 | 20",  "9 | 1 | false | true | 0 | 25",
        "10 | 0 | false | false | 1 | 30",
    };
    auto siNo = [](bool b) { return std::string(b ? "true" : "false"); };
    for (int n = 1; n <= tablaMapasNumerados::kNumNiveles; ++n) {
        const FilaMapaNumerado& f = tablaMapasNumerados::fila(n);
        EXPECT_EQ(std::to_string(n) + " | " + std::to_string(f.mapa) + " | " + siNo(f.noche) + " | " + siNo(f.girado) +
                      " | " + std::to_string(f.condicion) + " | " + std::to_string(f.muertes),
                  kCampana[n - 1]);
    }
}

TEST(TablaMapasNumerados, EveryRowIsAPlayableMatch) {
    // Starting from 0 lets level 1 pass, and equal neighbours pass too.
    int muertesAnterior = 0;
    for (int n = 1; n <= tablaMapasNumerados::kNumNiveles; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        const FilaMapaNumerado& f = tablaMapasNumerados::fila(n);
        EXPECT_GE(f.mapa, 0);
        EXPECT_LE(f.mapa, 2);
        EXPECT_GE(f.condicion, 0);
        EXPECT_LE(f.condicion, 3);
        EXPECT_GE(f.muertes, muertesAnterior);  // the campaign never gets easier
        EXPECT_GT(f.muertes, 0);
        muertesAnterior = f.muertes;
    }
}

}  // namespace
