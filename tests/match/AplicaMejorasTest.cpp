// Taking upgrades and applying them over a plain record of the ship: amounts, caps and their
// flags, heals, the limit notice and the rule set that keeps afflictions back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/AplicaMejoras.h"

namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;

// Checks upgrade arithmetic on a plain struct, with no world or scene. toma builds an offer
// through oferta and hands it to procesaMejora, which adds the amount to the ship's running total,
// applies it and returns true only when the kind was refused as capped. Some tests instead set a
// total and its aux flag by hand and call checkMejorasConcreta, which runs the applying step
// alone. Stats are worked out again from their base and the running total, so repeated upgrades
// add up and do not compound. Heals, notices and engine speeds are only recorded, in call order,
// for the checks.
constexpr int kSegundosPorMagnitud = 5;
// The rule set that holds nothing back, in contrast to kCondicionSinAfecciones.
constexpr int kSinCondicion = 0;

// The ship's bases, caps and current values as a match starts, and a record of what the apply
// asked of the world around it.
struct BarcoDePrueba : EstadoMejoras {
    float vidaBase = 100.0f, vidaMaxima = 100.0f, vidaTope = 300.0f, incrementoVidaPorNivel = 5.0f;
    int nivelActual = 1;
    float velocidadJugadorBase = 8.0f, velocidadJugadorTope = 14.0f, velocidadJugador = 8.0f;
    float velocidadBalaBase = 550.0f, velocidadBalaTope = 750.0f, velocidadBala = 550.0f;
    // Reload gets better as it shrinks, so its cap lies below its base: 1.2 is the lowest value
    // allowed, not the highest.
    float velocidadRecargaBase = 2.0f, velocidadRecargaTope = 1.2f, velocidadRecarga = 2.0f;
    int danoBase = 40;
    float danoTope = 160.0f;
    int dano = 40;
    float distanciaBalaBase = 17.0f, distanciaMaximaVueloBalaTope = 24.0f;
    // Whole number, though its base and cap are floats, so the applied range is rounded.
    int distanciaMaximaBala = 17;
    int numBalas = 1, numBalasTope = 3;
    bool canonesLateral = false, canonesTrasero = false;
    bool disparoHieloActivo = false, disparoFuegoActivo = false, disparoBreaActivo = false,
         disparoRoboVidaActivo = false;
    float tiempoActivoDisparoHielo = 0, tiempoActivoDisparoFuego = 0, tiempoActivoDisparoBrea = 0,
          tiempoActivoDisparoRoboVida = 0;
    bool hayDisparoEspecial = false;

    // Heals are noted but change no field here; a test that needs a different maximum sets
    // vidaMaxima itself.
    std::vector<float> curas;
    std::vector<int> avisos;
    std::vector<float> velocidadesMotor;
    void incrementaVidaActual(float incremento) { curas.push_back(incremento); }
    void avisaLimiteAlcanzado(int k) { avisos.push_back(k); }
    void setVelocidadJugador(float velocidad) { velocidadesMotor.push_back(velocidad); }
};

// The callback returns the string it is given unchanged, so building an offer needs no text table.
Mejora oferta(int k, int n) {
    return tipoMejoraPartida::creaMejora(k, n, kSegundosPorMagnitud, [](std::string_view c) { return std::string(c); });
}

// Takes the offer `veces` times; returns how many were capped.
int toma(BarcoDePrueba& barco, int k, int n, int veces = 1, int condicion = kSinCondicion) {
    // Each pass builds a new offer and the loop goes on after a refusal, so a result of 0 means
    // that every take was accepted.
    int limitadas = 0;
    for (int i = 0; i < veces; ++i) limitadas += aplicaMejoras::procesaMejora(barco, oferta(k, n), condicion) ? 1 : 0;
    return limitadas;
}

TEST(AplicaMejoras, ShipSpeedRisesByWhatTheKindAppliesNotByItsLabel) {
    BarcoDePrueba barco;
    EXPECT_EQ(toma(barco, 1, 5, 2), 0);
    // Kind 1 at magnitude 5 is worth 20 per take, so two takes make 40.
    EXPECT_FLOAT_EQ(barco.mejoraVelocidadJugador, 40.0f);
    // 8 * (1 + 0.40) = 11.2, worked out from the base; compounding the two takes would give 8 *
    // 1.2 * 1.2 = 11.52.
    EXPECT_FLOAT_EQ(barco.velocidadJugador, 11.2f);
    // The engine is told the new speed at each take, not just at the last one.
    ASSERT_EQ(barco.velocidadesMotor.size(), 2u);
    EXPECT_FLOAT_EQ(barco.velocidadesMotor.back(), 11.2f);
    EXPECT_FALSE(barco.auxMejoraVelocidadJugador);
}

TEST(AplicaMejoras, EachStatStopsAtItsCapSetsItsFlagAndThenRefusesTheKind) {
    struct Caso {
        const char* nombre;
        int k;
        int tomasHastaTope;
        bool BarcoDePrueba::*flag;
    };
    const Caso casos[] = {
        // 8 * (1 + 0.2 * 4) = 14.4 > 14
        {"ship speed", 1, 4, &BarcoDePrueba::velocidadJugadorTopeAlcanzada},
        // 550 * (1 + 0.15 * 3) = 797.5 > 750
        {"bullet speed", 2, 3, &BarcoDePrueba::velocidadBalaTopeAlcanzada},
        // 2 * (1 - 0.45) = 1.1 < 1.2
        {"reload", 9, 3, &BarcoDePrueba::velocidadRecargaTopeAlcanzada},
        // 40 * (1 + 0.25 * 13) = 170 > 160
        {"damage", 14, 13, &BarcoDePrueba::danoTopeAlcanzado},
        // 17 * (1 + 0.15 * 3) = 24.65 > 24
        {"range", 15, 3, &BarcoDePrueba::distanciaMaximaVueloBalaTopeAlcanzado},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        BarcoDePrueba barco;
        // One take short of the cap. For damage that is 12 takes, or 300 %: 40 * 4 = 160 equals
        // the cap exactly and must not raise the flag.
        EXPECT_EQ(toma(barco, caso.k, 5, caso.tomasHastaTope - 1), 0);
        EXPECT_FALSE(barco.*caso.flag);
        // The take that crosses the cap is still accepted and raises the flag without a notice.
        // Only the next one is refused, even at the smallest magnitude, and that refusal sends the
        // notice.
        EXPECT_EQ(toma(barco, caso.k, 5), 0);
        EXPECT_TRUE(barco.*caso.flag);
        EXPECT_TRUE(barco.avisos.empty());
        EXPECT_EQ(toma(barco, caso.k, 1), 1);
        EXPECT_EQ(barco.avisos, std::vector<int>{caso.k});
    }
    // One ship takes several kinds in turn, so reaching one cap must not disturb the others. The
    // values must be the caps themselves: range would be 24.65 but stays at 24.
    BarcoDePrueba barco;
    toma(barco, 9, 5, 3);
    EXPECT_FLOAT_EQ(barco.velocidadRecarga, 1.2f);
    toma(barco, 1, 5, 4);
    EXPECT_FLOAT_EQ(barco.velocidadJugador, 14.0f);
    EXPECT_FLOAT_EQ(barco.velocidadesMotor.back(), 14.0f);
    toma(barco, 2, 5, 3);
    EXPECT_FLOAT_EQ(barco.velocidadBala, 750.0f);
    toma(barco, 15, 5, 3);
    EXPECT_EQ(barco.distanciaMaximaBala, 24);
}

TEST(AplicaMejoras, DamageAndRangeRoundHalvesToEvenAndExactlyTheCapIsNotOverIt) {
    struct Caso {
        const char* nombre;
        float mejoraDano;
        int dano;
        bool tope;
    };
    const Caso casos[] = {
        {"5 %", 5, 42, false},
        {"15 %", 15, 46, false},
        {"6.25 % gives 42.5, down to 42", 6.25f, 42, false},
        {"8.75 % gives 43.5, up to 44", 8.75f, 44, false},
        {"exactly 300 %", 300, 160, false},
        {"above 300 %", 305, 160, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        BarcoDePrueba barco;
        barco.mejoraDano = caso.mejoraDano;
        // Raised by hand, as a take would do, to mark the total as waiting to be applied.
        barco.auxMejoraDano = true;
        aplicaMejoras::checkMejorasConcreta(barco, kSinCondicion);
        EXPECT_EQ(barco.dano, caso.dano);
        // At 300 % and at 305 % damage is 160 either way, since 40 * 4.05 = 162 is cut to the cap;
        // only the flag tells the two apart.
        EXPECT_EQ(barco.danoTopeAlcanzado, caso.tope);
    }
    BarcoDePrueba barco;  // 17 * 1.5 = 25.5 > 24: the cap; 17 * 1.1 = 18.7 rounds to 19
    barco.mejoraDistanciaVuelo = 10;
    barco.auxMejoraDistanciaVuelo = true;
    aplicaMejoras::checkMejorasConcreta(barco, kSinCondicion);
    EXPECT_EQ(barco.distanciaMaximaBala, 19);
}

TEST(AplicaMejoras, LifeTestsTheWholePercentageOnTopOfTheCurrentMaximum) {
    BarcoDePrueba barco;  // level 3 with 20 % already: 100 * 1.2 + 10
    barco.nivelActual = 3;
    barco.mejoraVida = 20;
    barco.vidaMaxima = 130;
    EXPECT_EQ(toma(barco, 3, 5), 0);  // m = 45: 130 + 45 <= 300
    // 100 * 1.45 plus 5 for each of the two levels above the first gives 155. The heal is the
    // growth of the maximum, 155 - 130 = 25.
    EXPECT_FLOAT_EQ(barco.vidaMaxima, 155.0f);
    EXPECT_THAT(barco.curas, ElementsAre(FloatEq(25.0f)));

    // m = 200 at a maximum of 155 + 40 from levels: 195 + 200 > 300 although the formula
    // would give 100 * 3 + 50 = 350; the cap comes in with the difference as the heal.
    barco.nivelActual = 11;
    barco.vidaMaxima = 195;
    barco.mejoraVida = 175;
    // Cleared so that the next check sees only the heal that comes with reaching the cap.
    barco.curas.clear();
    EXPECT_EQ(toma(barco, 3, 5), 0);
    EXPECT_FLOAT_EQ(barco.vidaMaxima, 300.0f);
    EXPECT_THAT(barco.curas, ElementsAre(FloatEq(105.0f)));
    EXPECT_TRUE(barco.vidaTopeAlcanzada);
    EXPECT_EQ(toma(barco, 3, 1), 1);
    EXPECT_EQ(barco.avisos, std::vector<int>{3});
}

TEST(AplicaMejoras, TheWholeShipKindRaisesAllSixAndIsCappedOnlyWhenAllAre) {
    BarcoDePrueba barco;
    EXPECT_EQ(toma(barco, 4, 5), 0);  // +15 to each
    EXPECT_FLOAT_EQ(barco.mejoraVida, 15.0f);
    EXPECT_FLOAT_EQ(barco.vidaMaxima, 115.0f);
    // Each stat gets 15 % of its own base: 8 * 1.15 = 9.2 here, 550 * 1.15 = 632.5 for bullets,
    // and 2 * 0.85 = 1.7 for reload, which goes down.
    EXPECT_FLOAT_EQ(barco.velocidadJugador, 9.2f);
    EXPECT_FLOAT_EQ(barco.velocidadBala, 632.5f);
    EXPECT_FLOAT_EQ(barco.velocidadRecarga, 1.7f);
    EXPECT_EQ(barco.dano, 46);
    EXPECT_EQ(barco.distanciaMaximaBala, 20);  // 19.55
    EXPECT_FALSE(barco.auxMejoraBarco);

    BarcoDePrueba tope;
    // Life stands at its cap without its flag and four other flags are set by hand, which leaves
    // range as the one stat that can still grow. That is enough for the kind to be accepted.
    tope.vidaMaxima = 300;
    tope.velocidadJugadorTopeAlcanzada = tope.velocidadBalaTopeAlcanzada = true;
    tope.velocidadRecargaTopeAlcanzada = tope.danoTopeAlcanzado = true;
    EXPECT_EQ(toma(tope, 4, 1), 0);  // range still open
    tope.distanciaMaximaVueloBalaTopeAlcanzado = true;
    EXPECT_EQ(toma(tope, 4, 1), 1);
}

TEST(AplicaMejoras, CannonKindsAreCappedOnceTheShipHasThem) {
    BarcoDePrueba barco;
    // Each take adds one cannon whatever the magnitude: 1, 2, 3. Had the first take reached
    // numBalasTope, the second would have been refused.
    EXPECT_EQ(toma(barco, 11, 3, 2), 0);
    EXPECT_EQ(barco.numBalas, 3);
    EXPECT_EQ(toma(barco, 11, 3), 1);
    EXPECT_EQ(barco.numBalas, 3);
    EXPECT_EQ(toma(barco, 12, 1), 0);
    EXPECT_TRUE(barco.canonesLateral);
    EXPECT_EQ(toma(barco, 12, 1), 1);
    EXPECT_EQ(toma(barco, 13, 1), 0);
    EXPECT_TRUE(barco.canonesTrasero);
    EXPECT_EQ(toma(barco, 13, 1), 1);
    // One notice for each refusal, in the order they happened; accepted takes send none.
    EXPECT_EQ(barco.avisos, (std::vector<int>{11, 12, 13}));
}

TEST(AplicaMejoras, TimedShotsTakeThePendingSecondsUnlessTheRuleSetKeepsThemBack) {
    struct Caso {
        int k;
        bool BarcoDePrueba::*activo;
        float BarcoDePrueba::*tiempo;
        float EstadoMejoras::*pendientes;
        bool EstadoMejoras::*flag;
        // Whether the shot still switches on under kCondicionSinAfecciones; in the table this
        // holds for kind 6 alone.
        bool conCondicion2;
    };
    const Caso casos[] = {
        {5, &BarcoDePrueba::disparoHieloActivo, &BarcoDePrueba::tiempoActivoDisparoHielo, &EstadoMejoras::mejoraHielo,
         &EstadoMejoras::auxMejoraHielo, false},
        {6, &BarcoDePrueba::disparoFuegoActivo, &BarcoDePrueba::tiempoActivoDisparoFuego, &EstadoMejoras::mejoraFuego,
         &EstadoMejoras::auxMejoraFuego, true},
        {7, &BarcoDePrueba::disparoBreaActivo, &BarcoDePrueba::tiempoActivoDisparoBrea, &EstadoMejoras::mejoraBrea,
         &EstadoMejoras::auxMejoraBrea, false},
        {8, &BarcoDePrueba::disparoRoboVidaActivo, &BarcoDePrueba::tiempoActivoDisparoRoboVida,
         &EstadoMejoras::mejoraRobaVida, &EstadoMejoras::auxMejoraRobaVida, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.k);
        BarcoDePrueba libre;
        libre.*caso.tiempo = 3.0f;  // what was left of a running shot is replaced
        EXPECT_EQ(toma(libre, caso.k, 3), 0);
        EXPECT_TRUE(libre.*caso.activo);
        // Magnitude 3 times 5 seconds is 15; adding to the 3 seconds left over would give 18.
        EXPECT_FLOAT_EQ(libre.*caso.tiempo, 15.0f);
        // The waiting seconds are spent once applied, so a later apply cannot hand them out again.
        EXPECT_FLOAT_EQ(libre.*caso.pendientes, 0.0f);
        EXPECT_FALSE(libre.*caso.flag);
        EXPECT_TRUE(libre.hayDisparoEspecial);

        BarcoDePrueba condicion2;
        // Being held back is not a refusal, so both takes return false. The seconds stay waiting
        // and add up, 15 + 15 = 30, with the flag still raised. Kind 6 is applied at each take and
        // leaves nothing waiting.
        EXPECT_EQ(toma(condicion2, caso.k, 3, 2, aplicaMejoras::kCondicionSinAfecciones), 0);
        EXPECT_EQ(condicion2.*caso.activo, caso.conCondicion2);
        EXPECT_EQ(condicion2.*caso.flag, !caso.conCondicion2);
        EXPECT_FLOAT_EQ(condicion2.*caso.pendientes, caso.conCondicion2 ? 0.0f : 30.0f);
    }
}

TEST(AplicaMejoras, HealIsAPercentageOfTheMaximumAfterTheLifeStep) {
    BarcoDePrueba barco;
    barco.vidaMaxima = 140;
    EXPECT_EQ(toma(barco, 10, 5), 0);
    // Magnitude 5 heals 25 % of 140, which is 35, and magnitude 1 heals 5 %, which is 7. The total
    // is emptied in between; otherwise the second heal would be 30 %, or 42.
    EXPECT_THAT(barco.curas, ElementsAre(FloatEq(35.0f)));
    EXPECT_FLOAT_EQ(barco.mejoraCura, 0.0f);
    EXPECT_EQ(toma(barco, 10, 1), 0);  // never capped
    EXPECT_FLOAT_EQ(barco.curas.back(), 7.0f);

    BarcoDePrueba ambos;  // the life step raises the maximum first, then the heal reads it
    ambos.mejoraVida = 20;
    ambos.auxMejoraVida = true;
    ambos.mejoraCura = 10;
    ambos.auxMejoraCura = true;
    aplicaMejoras::checkMejorasConcreta(ambos, kSinCondicion);
    // Life grows from 100 to 120 and heals 20, then 10 % of 120 gives 12. With the steps swapped,
    // the percentage heal would come first and be only 10.
    EXPECT_THAT(ambos.curas, ElementsAre(FloatEq(20.0f), FloatEq(12.0f)));
}

TEST(AplicaMejoras, AKindOutsideTheTableAppliesNothingAndIsNotCapped) {
    BarcoDePrueba barco;
    Mejora rara;
    // One above 15, the highest kind used in these tests. The value of 50 is large enough to show
    // if it were added to some stat by mistake.
    rara.random1 = 16;
    rara.valor = 50;
    EXPECT_FALSE(aplicaMejoras::procesaMejora(barco, rara, kSinCondicion));
    EXPECT_TRUE(barco.avisos.empty());
    EXPECT_TRUE(barco.curas.empty());
    EXPECT_EQ(barco.dano, 40);
    EXPECT_FLOAT_EQ(barco.vidaMaxima, 100.0f);
}

}  // namespace
