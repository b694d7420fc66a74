#pragma once
// Drawing a mission for a slot: a kind, a tramo 0..3 that sets both the target's band and the
// reward, and the target inside that band. Draws come from the world's random source, in this
// order: kind, tramo, then the target when the kind has one.

#include <string>

namespace engine {
class Random;
}

namespace sorteoMision {

inline constexpr int kNumMisiones = 35;         // kinds are drawn from 1..this
inline constexpr int kRecompensaMaxima = 2000;  // coins of tramo 3 and of the cap kinds
inline constexpr int kNumTramos = 4;
inline constexpr int kMaximoTipoDesconocido = 100;  // M of a kind the table does not know

// A whole number in M/4 * tramo + 2 .. M/4 * (tramo + 1), the upper end raised to the lower
// when smaller.
int devuelveRandomConTramoYMax(engine::Random& random, int tramo, int maximoTotal);

// A fresh, unfinished mission record.
std::string devuelveMisionAleatoria(engine::Random& random, int numMisiones = kNumMisiones,
                                    int recompensaMaxima = kRecompensaMaxima);

}  // namespace sorteoMision
