#pragma once
// The game's sounds made by code: registers a recipe with the world's sound bank for every clip
// the menu and the match name (cannon shots, wood cracks, scrapes, splashes, coins, chests,
// keys, clicks, glides, the countdown, the upgrades, the animals) and for the two music loops.

#include <string_view>

namespace engine { class World; }

namespace sonidos {

inline constexpr std::string_view kMusicaMenu = "musicaMenu";
inline constexpr std::string_view kMusicaJuego = "musicaJuego";

void registra(engine::World& world);

}  // namespace sonidos
