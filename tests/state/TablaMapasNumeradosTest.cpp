/*
 * Looks up levels of the numbered-map table through fila(n), which counts from 1 while kFilas
 * counts from 0, comparing rows by address for the lookup and by value ranges for the content.
 */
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
