// The upgrade kinds and the level curve, without a world: what each kind applies and shows for a
// magnitude, and the experience each level needs.

#include <gtest/gtest.h>

#include <string>

#include "match/CurvaNivel.h"
#include "match/TipoMejoraPartida.h"

namespace {

// The timed kinds last magnitude x this, so magnitude 3 gives 15 seconds.
constexpr int kSegundosPorMagnitud = 5;

// Stands in for the translator. The brackets prove that the text went through it, and what they
// enclose shows which key was asked for.
std::string traduceConCorchetes(std::string_view clave) { return "[" + std::string(clave) + "]"; }

// The expected result of one kind for magnitudes 3 and 5; two magnitudes tell a factor from a
// fixed amount.
struct CasoTipo {
    int k;
    const char* tipo;
    const char* clave;
    int valorN3;
    const char* etiquetaN3;
    int valorN5;
    const char* etiquetaN5;
};

TEST(TipoMejoraPartida, EachKindAppliesAndLabelsItsMagnitude) {
    // Percentages on the labels are magnitude x 5, but the applied value has its own factor: kind
    // 1 uses 4 (3 gives 12), kinds 2, 4, 9 and 15 use 3 (3 gives 9), and the others with a value
    // use 5. Kind 9 shows a minus sign while its value stays positive. Kinds 11 to 13 ignore the
    // magnitude: value 0 and an empty label.
    const CasoTipo casos[] = {
        {1, "velocidadJugador", "juego_mejora_velJugador", 12, "+15%", 20, "+25%"},
        {2, "velocidadBala", "juego_mejora_velBala", 9, "+15%", 15, "+25%"},
        {3, "incrementoVida", "juego_mejora_incVida", 15, "+15%", 25, "+25%"},
        {4, "barco", "juego_mejora_mejTodo", 9, "15%", 15, "25%"},
        {5, "hielo", "juego_mejora_hielo", 15, "15 seg", 25, "25 seg"},
        {6, "fuego", "juego_mejora_fuego", 15, "15 seg", 25, "25 seg"},
        {7, "aceite", "juego_mejora_brea", 15, "15 seg", 25, "25 seg"},
        {8, "robaVida", "juego_mejora_robVid", 15, "15 seg", 25, "25 seg"},
        {9, "velocidadRecarga", "juego_mejora_velRec", 9, "-15%", 15, "-25%"},
        {10, "cura", "juego_mejora_cura", 15, "15%", 25, "25%"},
        {11, "anadeBala", "juego_mejora_addCan", 0, "", 0, ""},
        {12, "disparoLateral", "juego_mejora_disLat", 0, "", 0, ""},
        {13, "disparoTrasero", "juego_mejora_disTra", 0, "", 0, ""},
        {14, "dano", "juego_mejora_dano", 15, "+15%", 25, "+25%"},
        {15, "distanciaBala", "juego_mejora_disBa", 9, "+15%", 15, "+25%"},
    };
    // A kind added to the table fails here until it has a row above.
    ASSERT_EQ(std::size(casos), tipoMejoraPartida::tabla().size());
    for (const CasoTipo& caso : casos) {
        SCOPED_TRACE(caso.tipo);
        const Mejora n3 = tipoMejoraPartida::creaMejora(caso.k, 3, kSegundosPorMagnitud, traduceConCorchetes);
        EXPECT_EQ(n3.tipo, caso.tipo);
        EXPECT_EQ(n3.texto, "[" + std::string(caso.clave) + "]");
        EXPECT_EQ(n3.valor, caso.valorN3);
        EXPECT_EQ(n3.textoPorcentaje, caso.etiquetaN3);
        // The result also carries the two numbers it was made from: random1 is the kind and
        // random2 the magnitude.
        EXPECT_EQ(n3.random1, caso.k);
        EXPECT_EQ(n3.random2, 3);
        const Mejora n5 = tipoMejoraPartida::creaMejora(caso.k, 5, kSegundosPorMagnitud, traduceConCorchetes);
        EXPECT_EQ(n5.valor, caso.valorN5);
        EXPECT_EQ(n5.textoPorcentaje, caso.etiquetaN5);
    }
}

TEST(TipoMejoraPartida, TimedShotSecondsFollowTheSecondsPerMagnitude) {
    // 7 seconds per magnitude instead of 5: 3 x 7 = 21 in both the value and the label, so neither
    // has the 5 built in.
    const Mejora fuego = tipoMejoraPartida::creaMejora(6, 3, 7, traduceConCorchetes);
    EXPECT_EQ(fuego.valor, 21);
    EXPECT_EQ(fuego.textoPorcentaje, "21 seg");
}

TEST(TipoMejoraPartida, AKindOutsideTheTableKeepsOnlyItsDraws) {
    // 0 and 16 are the neighbours of the valid range 1 to 15.
    for (int k : {0, 16, -1}) {
        SCOPED_TRACE(k);
        // Set by the translator, which must not be called at all for a kind without a key.
        bool traducido = false;
        const Mejora mejora = tipoMejoraPartida::creaMejora(k, 2, kSegundosPorMagnitud, [&](std::string_view) {
            traducido = true;
            return std::string("x");
        });
        EXPECT_FALSE(traducido);
        EXPECT_EQ(mejora.random1, k);
        EXPECT_EQ(mejora.random2, 2);
        EXPECT_TRUE(mejora.tipo.empty());
        EXPECT_TRUE(mejora.texto.empty());
        EXPECT_EQ(mejora.valor, 0);
        EXPECT_EQ(tipoMejoraPartida::busca(k), nullptr);
    }
}

TEST(CurvaNivel, LevelsAreReachedAtTheCurvesExperience) {
    struct Caso {
        int nivel;
        int coste;
        int alcanzadoCon;
    };
    // Level n costs 10 + 5 x (n - 1) and is reached at the sum of the costs before it. Level 4
    // costs 25 and is reached at 10 + 15 + 20 = 45; level 161 costs 810 and is reached at 160 x 10
    // + 5 x (159 x 160 / 2) = 65200.
    const Caso casos[] = {{1, 10, 0}, {2, 15, 10}, {3, 20, 25}, {4, 25, 45}, {5, 30, 70},
                          {6, 35, 100}, {10, 55, 270}, {161, 810, 65200}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nivel);
        EXPECT_EQ(curvaNivel::experienciaNivel(caso.nivel, 10, 5), caso.coste);
        EXPECT_EQ(curvaNivel::experienciaNivelesAnteriores(caso.nivel, 10, 5), caso.alcanzadoCon);
    }
    // The experience cap of 65535 lies inside level 161: level 162 would need 66010.
    EXPECT_GT(curvaNivel::experienciaNivelesAnteriores(162, 10, 5), 65535);
}

}  // namespace
