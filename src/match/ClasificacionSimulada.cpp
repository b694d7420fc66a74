/*
 * Moves a player's place and the player count by random draws, and builds the labels that show
 * them. It keeps no state: the caller passes the current values in and gets the new ones back. A
 * zero gain goes to the step down, any other gain to the climb.
 */
#include "match/ClasificacionSimulada.h"

#include <algorithm>

#include "platform/core/Random.h"

namespace clasificacionSimulada {

namespace {

constexpr int kGananciaMinimaSubir = 4;     // gains of 1..3 never move the place
constexpr int kGananciaMaximaPaso = 14;     // up to here a gain climbs one place
constexpr int kGananciaSalto = 15;          // from here it climbs three
constexpr int kSaltoSubida = 3;
constexpr int kTop3 = 3;

bool moneda(engine::Random& random) { return random.value() > 0.5f; }
bool dado(engine::Random& random, int caras) { return random.rangeInclusive(1, caras) == 1; }

int bajaSinGanancia(int p, int numJugadores, engine::Random& random) {
    // The die is thrown only if the coin wins, so a step down has about a 1 in 8 chance in the top
    // three and 1 in 12 below.
    if (!moneda(random) || !dado(random, p <= kTop3 ? 4 : 6)) return p;
    ++p;
    // The comparison and the assignment draw separately: with 30 players and p at 29, a draw of 4
    // gives 29 > 26, then a draw of 2 sets the place to 28.
    if (p > numJugadores - random.rangeInclusive(1, 4)) p = numJugadores - random.rangeInclusive(1, 4);
    return p;
}

int subeConGanancia(int p, int g, int posCuesta, engine::Random& random) {
    // The coin stands before the range checks, so it is drawn for every gain; a gain of 20 uses it
    // up and goes on to the second coin.
    if (moneda(random) && g >= kGananciaMinimaSubir && g <= kGananciaMaximaPaso) {
        if (dado(random, p < posCuesta ? 3 : 2)) p = std::max(p - 1, 1);
        return p;
    }
    if (moneda(random) && g >= kGananciaSalto && (p >= posCuesta || dado(random, 2)))
        p = std::max(p - kSaltoSubida, 1);
    return p;
}

}  // namespace

int pasoPosicion(int posicion, int ganancia, int posCuestaSubirPos, int numJugadores, engine::Random& random) {
    const int p = ganancia == 0 ? bajaSinGanancia(posicion, numJugadores, random)
                                : subeConGanancia(posicion, ganancia, posCuestaSubirPos, random);
    return p < 0 ? 1 : p;
}

std::array<std::string, kPuestosLista> etiquetasLista(int posicion,
                                                      const std::array<std::string, kPuestosLista>& nombresBots,
                                                      std::string_view nombreJugador) {
    std::array<std::string, kPuestosLista> etiquetas;
    std::size_t bot = 0;
    for (int puesto = 1; puesto <= kPuestosLista; ++puesto) {
        const std::string numero = "#" + std::to_string(puesto) + " ";
        std::string& etiqueta = etiquetas[static_cast<std::size_t>(puesto - 1)];
        if (puesto == posicion) {
            etiqueta = numero + std::string(nombreJugador);
        } else {
            // Bots fill the other places in order: with the player at 2, bot 0 is #1, bot 1 is #3,
            // and the fifth name goes unused.
            const std::string& nombre = nombresBots[bot++];
            if (!nombre.empty()) etiqueta = numero + nombre;
        }
    }
    return etiquetas;
}

bool refrescaObjetivo(int posicion, int objetivo) { return posicion != objetivo; }

int derivaNumJugadores(int numJugadores, engine::Random& random) {
    const int a = random.rangeInclusive(1, 4);
    const int b = random.rangeInclusive(1, 3);
    // Up and down are equally likely; 37 with a = 3 and b = 3 gives 40, clamped to 38.
    numJugadores += a >= 3 ? b : -b;
    return std::clamp(numJugadores, kMinJugadoresOnline, kMaxJugadoresOnline);
}

std::string textoNumJugadores(int numJugadores, bool mapaLibre, std::string_view palabraJugadores) {
    const int mostrado = numJugadores + (mapaLibre ? kJugadoresExtraMapaLibre : 0);
    return std::to_string(mostrado) + " " + std::string(palabraJugadores);
}

}  // namespace clasificacionSimulada
