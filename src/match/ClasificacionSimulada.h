#pragma once
// The simulated match ranking, without the scene: the player's place as a random walk driven by
// the experience gained between two ranking passes, the top-five labels, and the online player
// count's drift. Draws come from the world's random source in the order each function tells.

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Random;
}

namespace clasificacionSimulada {

inline constexpr int kPuestosLista = 5;
// Offline there is no player count: the walk's bound is a fixed field of this size, never shown.
inline constexpr int kJugadoresOffline = 30;
inline constexpr int kMinJugadoresOnline = 28;
inline constexpr int kMaxJugadoresOnline = 38;
inline constexpr int kJugadoresExtraMapaLibre = 8;  // a free map shows this many more players

// The place after one pass. `ganancia` is the experience gained since the last pass, `numJugadores`
// the bound an idle player drifts back to. Draws: a coin (a float above 0.5 wins), then only what
// the branch needs: a die, and after a step down r and r' in 1..4.
int pasoPosicion(int posicion, int ganancia, int posCuestaSubirPos, int numJugadores, engine::Random& random);

// The five list labels for the player at `posicion`: "#k " + name, the player's name in its own
// place when in the top five and the bots moved down below it. A bot with an empty name (a place
// the pools could not fill) leaves its label empty.
std::array<std::string, kPuestosLista> etiquetasLista(int posicion,
                                                      const std::array<std::string, kPuestosLista>& nombresBots,
                                                      std::string_view nombreJugador);

// Whether arrow target N (1..3) follows bot N of the list at `posicion`: the target with the
// player's own number is left alone.
bool refrescaObjetivo(int posicion, int objetivo);

// The online count after one drift: a in 1..4, then b in 1..3; up b when a >= 3, down b else;
// kept within 28..38.
int derivaNumJugadores(int numJugadores, engine::Random& random);
// The count label: the count (plus 8 on a free map), a space and the translated word.
std::string textoNumJugadores(int numJugadores, bool mapaLibre, std::string_view palabraJugadores);

}  // namespace clasificacionSimulada
