// Play again: which match follows, against the campaign's own table.
#include "match/SiguientePartida.h"

#include <gtest/gtest.h>

#include "state/TablaMapasNumerados.h"

namespace {

using siguientePartida::Parametros;

// A field added to Parametros must be compared here too, or a difference in it passes unnoticed in
// each case below.
bool iguales(const Parametros& a, const Parametros& b) {
    return a.mapa == b.mapa && a.esOnline == b.esOnline && a.noche == b.noche && a.girado == b.girado &&
           a.mapaLibre == b.mapaLibre && a.condicion == b.condicion && a.muertes == b.muertes &&
           a.mapaNumeradoSeleccionado == b.mapaNumeradoSeleccionado;
}

// Builds the expected match from row n of the campaign table itself, so the cases follow the table
// when a row changes. A numbered level is online and not on the free map, and it carries its own
// number as the selected level.
Parametros nivel(int n) {
    const FilaMapaNumerado& f = tablaMapasNumerados::fila(n);
    return {f.mapa, true, f.noche, f.girado, false, f.condicion, f.muertes, n};
}

TEST(SiguientePartida, EachPlayAgainBranch) {
    // Level 10 is the last one: winning it leads to map 2 as a free match, while the selected
    // level stays 10.
    const Parametros libre{2, true, false, false, true, 0, 0, 10};
    const Parametros offline{1, false, true, false, false, 0, 0, 0};
    struct Caso {
        const char* nombre;
        Parametros partida;
        bool ganada;
        Parametros esperada;
    };
    const Caso casos[] = {
        {"won level 4: level 5's row", nivel(4), true, nivel(5)},
        {"won level 1: level 2's row", nivel(1), true, nivel(2)},
        {"won level 9: level 10's row", nivel(9), true, nivel(10)},
        {"won level 10: the free map, the level stays 10", nivel(10), true, libre},
        {"a free map cannot be won, but even so it repeats", libre, true, libre},
        {"lost level 6: the same level", nivel(6), false, nivel(6)},
        {"offline, won or not: the same set-up", offline, true, offline},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_TRUE(iguales(siguientePartida::despuesDe(c.partida, c.ganada), c.esperada));
    }
    // The cases above read both sides from the same table, so a wrong row would still match
    // itself. These literals pin down level 5 independently.
    const Parametros quinto = siguientePartida::despuesDe(nivel(4), true);
    EXPECT_EQ(quinto.mapa, 0);  // level 5: map 0, turned, rules 2, ten kills
    EXPECT_TRUE(quinto.girado);
    EXPECT_EQ(quinto.condicion, 2);
    EXPECT_EQ(quinto.muertes, 10);
}

}  // namespace
