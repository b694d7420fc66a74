#pragma once
// The one line a scripted match run ends with: how long the match ran, where the player's ship
// is, its life, kills, volleys and hits, and how many bots are afloat. Two runs of one script
// and one seed give the same line.

#include <string>

namespace engine { class World; }

namespace lineaResumen {

// The line for the match in `world`, `segundos` after its load; says so when there is no ship.
std::string describe(engine::World& world, double segundos);

}  // namespace lineaResumen
