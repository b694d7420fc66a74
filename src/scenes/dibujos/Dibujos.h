#pragma once
// The game's pictures made by code: registers every sprite name the game draws (ship, cannon and
// hero skins, icons, items) with the world's sprite art. The scene objects that draw themselves
// (ships, balls, heroes, crates) carry their own drawing components.

#include <string_view>

namespace engine { class World; }

namespace dibujos {

// Sprites of the wealth and the chests, for the UI's images.
inline constexpr std::string_view kSpriteMoneda = "moneda";
inline constexpr std::string_view kSpriteDiamante = "diamante";
inline constexpr std::string_view kSpriteLlave = "llave";
inline constexpr std::string_view kSpriteCofre = "cofre";
inline constexpr std::string_view kSpriteCajaPowerUp = "cajaPowerUp";

void registra(engine::World& world);

}  // namespace dibujos
