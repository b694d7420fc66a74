#pragma once
// The 35 mission kinds: how each counts, the largest target it draws from, which statistic of the
// match just ended advances it and the translation keys of its sentence. Kinds 3/19, 4/20, 5/27,
// 6/28, 7/25 and 8/24 are the same mission twice, so those come up twice as often.

#include <array>
#include <string_view>

namespace tablaTiposMision {

inline constexpr int kNumTipos = 35;

// The match statistic a kind counts: the twelve counters of the player's ship, then its six
// upgrade caps.
enum class Estadistica {
    muertes, impactos, disparos, resurecciones, powerUps, roboVida, muertesTop3, fuegos, hielos, breas,
    distancia, multiples,
    topeVelocidadJugador, topeVelocidadBala, topeVelocidadRecarga, topeDano, topeDistancia, topeVida,
};

// How a match changes a counter: add its value, keep the larger, or 1 once its cap was reached.
enum class Regla { suma, mayor, tope };

struct TipoMision {
    char ptx;                 // counting mode: 't' over matches, 'p' one match, 'x' a cap
    int maximo;               // M, the largest target of tramo 3; 0 for the cap kinds (target 1)
    Estadistica estadistica;
    Regla regla;
    std::string_view clave1;  // sentence: clave1 n clave2 [enPartida]; a cap kind has clave1 only
    std::string_view clave2;
    bool enPartida;           // ends with "menu_misiones_enPartida"
};

inline constexpr std::string_view kClaveEnPartida = "menu_misiones_enPartida";

namespace detalle {
using E = Estadistica;
using R = Regla;
inline constexpr std::string_view kMuertes = "menu_misiones_muertes", kEnemigos = "menu_misiones_enemigos",
    kImpacto = "menu_misiones_impacto", kDispara = "menu_misiones_dispara", kVeces = "menu_misiones_veces",
    kVecesMisma = "menu_misiones_vecesMismaPartida", kRevivir = "menu_misiones_revivir",
    kCoge = "menu_misiones_coge", kCajas = "menu_misiones_cajasFlotantes", kRobo = "juego_mejora_robVid",
    kTop3 = "menu_misiones_top3", kFuego = "menu_misiones_fuego", kHielo = "menu_misiones_hielo",
    kPetroleo = "menu_misiones_petroleo", kRecorre = "menu_misiones_recorre", kMetros = "menu_misiones_metrosbarco",
    kConsecutivos = "menu_misiones_consecutivos";
}  // namespace detalle

// Row k - 1 is kind k.
inline constexpr std::array<TipoMision, kNumTipos> kTipos{{
    {'t', 60, detalle::E::muertes, detalle::R::suma, detalle::kMuertes, detalle::kEnemigos, false},
    {'p', 20, detalle::E::muertes, detalle::R::mayor, detalle::kMuertes, detalle::kEnemigos, true},
    {'t', 60, detalle::E::impactos, detalle::R::suma, detalle::kImpacto, detalle::kEnemigos, false},
    {'p', 20, detalle::E::impactos, detalle::R::mayor, detalle::kImpacto, detalle::kEnemigos, true},
    {'t', 80, detalle::E::disparos, detalle::R::suma, detalle::kDispara, detalle::kVeces, false},
    {'p', 20, detalle::E::disparos, detalle::R::mayor, detalle::kDispara, detalle::kVecesMisma, false},
    {'t', 8, detalle::E::resurecciones, detalle::R::suma, detalle::kRevivir, detalle::kVeces, false},
    {'p', 40, detalle::E::powerUps, detalle::R::mayor, detalle::kCoge, detalle::kCajas, true},
    {'t', 10, detalle::E::roboVida, detalle::R::suma, detalle::kRobo, detalle::kVeces, false},
    {'p', 4, detalle::E::roboVida, detalle::R::mayor, detalle::kRobo, detalle::kVecesMisma, false},
    {'t', 8, detalle::E::muertesTop3, detalle::R::suma, detalle::kMuertes, detalle::kTop3, false},
    {'p', 4, detalle::E::muertesTop3, detalle::R::mayor, detalle::kMuertes, detalle::kTop3, true},
    {'t', 10, detalle::E::fuegos, detalle::R::suma, detalle::kFuego, detalle::kEnemigos, false},
    {'p', 4, detalle::E::fuegos, detalle::R::mayor, detalle::kFuego, detalle::kEnemigos, true},
    {'t', 10, detalle::E::hielos, detalle::R::suma, detalle::kHielo, detalle::kEnemigos, false},
    {'p', 4, detalle::E::hielos, detalle::R::mayor, detalle::kHielo, detalle::kEnemigos, true},
    {'t', 10, detalle::E::breas, detalle::R::suma, detalle::kPetroleo, detalle::kEnemigos, false},
    {'p', 4, detalle::E::breas, detalle::R::mayor, detalle::kPetroleo, detalle::kEnemigos, true},
    {'t', 60, detalle::E::impactos, detalle::R::suma, detalle::kImpacto, detalle::kEnemigos, false},
    {'p', 20, detalle::E::impactos, detalle::R::mayor, detalle::kImpacto, detalle::kEnemigos, true},
    {'t', 500, detalle::E::distancia, detalle::R::suma, detalle::kRecorre, detalle::kMetros, false},
    {'p', 200, detalle::E::distancia, detalle::R::mayor, detalle::kRecorre, detalle::kMetros, true},
    {'t', 120, detalle::E::powerUps, detalle::R::suma, detalle::kCoge, detalle::kCajas, false},
    {'p', 40, detalle::E::powerUps, detalle::R::mayor, detalle::kCoge, detalle::kCajas, true},
    {'t', 8, detalle::E::resurecciones, detalle::R::suma, detalle::kRevivir, detalle::kVeces, false},
    {'p', 4, detalle::E::resurecciones, detalle::R::mayor, detalle::kRevivir, detalle::kVecesMisma, false},
    {'t', 80, detalle::E::disparos, detalle::R::suma, detalle::kDispara, detalle::kVeces, false},
    {'p', 20, detalle::E::disparos, detalle::R::mayor, detalle::kDispara, detalle::kVecesMisma, false},
    {'x', 0, detalle::E::topeVelocidadJugador, detalle::R::tope, "menu_misiones_limVelBar", "", false},
    {'x', 0, detalle::E::topeVelocidadBala, detalle::R::tope, "menu_misiones_limVelBa", "", false},
    {'x', 0, detalle::E::topeVelocidadRecarga, detalle::R::tope, "menu_misiones_limVelRec", "", false},
    {'x', 0, detalle::E::topeDano, detalle::R::tope, "menu_misiones_limDa", "", false},
    {'x', 0, detalle::E::topeDistancia, detalle::R::tope, "menu_misiones_limDis", "", false},
    {'x', 0, detalle::E::topeVida, detalle::R::tope, "menu_misiones_limVi", "", false},
    {'p', 12, detalle::E::multiples, detalle::R::mayor, detalle::kMuertes, detalle::kConsecutivos, false},
}};
static_assert(kTipos.size() == kNumTipos, "one row per mission kind");

constexpr bool esTipo(int tipo) { return tipo >= 1 && tipo <= kNumTipos; }
// The row of kind `tipo`, which must satisfy esTipo.
constexpr const TipoMision& tipo(int tipo) { return kTipos[static_cast<std::size_t>(tipo - 1)]; }

// What the match just ended did, as the summary reads it off the player's ship.
struct EstadisticasPartida {
    int auxMuertesTotales = 0;       // kills
    int auxImpactosCausadas = 0;     // hits dealt
    int auxNumDisparos = 0;          // volleys fired
    int auxResurecciones = 0;        // revives
    int auxPowerUpsRecogidos = 0;    // power-up boxes taken
    int auxRoboVidaCausadas = 0;     // life-stealing hits
    int auxMuertesTop3Causadas = 0;  // kills of top-three ships
    int auxFuegosCausadas = 0;       // fire hits
    int auxHielosCausadas = 0;       // ice hits
    int auxBreasCausadas = 0;        // oil hits
    float auxDistanciaRecorrida = 0; // distance sailed, world units
    int auxMultiples = 0;            // best kill streak
    bool velocidadJugadorTopeAlcanzada = false;
    bool velocidadBalaTopeAlcanzada = false;
    bool velocidadRecargaTopeAlcanzada = false;
    bool danoTopeAlcanzado = false;
    bool distanciaMaximaVueloBalaTopeAlcanzado = false;
    bool vidaTopeAlcanzada = false;
};

// A kind's counter after the match: `contador` plus, or at least, the kind's statistic, or 1 when
// its cap was reached (else unchanged). Distance counts rounded half to even. A kind outside
// 1..35 gives 0. Sums stop at the largest int.
int contadorTrasPartida(int tipoMision, int contador, const EstadisticasPartida& partida);

// The distance as the summary and the missions count it: nearest whole number, halves to even,
// within 0..the largest int.
int distanciaRedondeada(float distancia);

}  // namespace tablaTiposMision
