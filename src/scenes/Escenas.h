#pragma once
// The game's scenes: the first scene that boots the game and holds the persistent managers,
// "menu", "juego" and the error scene.

namespace engine { class World; }

namespace escenas {

// Registers every scene of the game in the world's scene registry.
void registra(engine::World& world);

void construyePrimerEscena(engine::World& world);
void construyeMenu(engine::World& world);
void construyeJuego(engine::World& world);
void construyeEscenaError(engine::World& world);

}  // namespace escenas
