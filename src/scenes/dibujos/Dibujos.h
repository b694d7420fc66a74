#pragma once
// The game's pictures made by code: registers every sprite name the game draws (ship, cannon and
// hero skins, icons, items, effects) with the world's sprite art. The scene objects that draw
// themselves (ships, balls, islands, effects) carry their own drawing components.

namespace engine { class World; }

namespace dibujos {

void registra(engine::World& world);

}  // namespace dibujos
