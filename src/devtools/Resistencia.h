#pragma once
// The soak of one seed: several whole matches in one world, one after the other, each of a
// variant drawn from the seed (map, turned or not, day or night, online or offline, rule set,
// kill target, ship) and played by a JugadorAleatorio, now and then left by the pause menu.
// It fails on an error line in the log (an exception caught in a callback is one), on a
// scene that does not come in time (a hang), and on an object count at the menu that grows
// from one match to the next. The same seed plays the same matches.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "devtools/LanzamientoDirecto.h"
#include "platform/core/World.h"

namespace resistencia {

struct Opciones {
    std::uint32_t semilla = 1;
    int partidas = 3;
    // The longest a match is played before the player leaves by the pause menu, s of game time;
    // some matches are left much sooner.
    double segundosMaximos = 45.0;
};

// The variant of each match of a seed, as the soak launches them (a match started from the
// summary's "play again" repeats its predecessor's instead).
std::vector<ParametrosPartida> plan(const Opciones& opciones);
// One line naming a variant: "map 1 online night turned free-map condition 2 kills 3 ship 12".
std::string describe(const ParametrosPartida& variante);

// Plays the soak in `world` (scenes registered, the store set, nothing loaded yet), writing a
// line per menu visit and per match to `informe`; returns the faults found, none when it passed.
std::vector<std::string> juega(engine::World& world, const Opciones& opciones, std::ostream& informe);

}  // namespace resistencia
