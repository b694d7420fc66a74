#pragma once
// The match HUD's ranking and specials pieces: the top-five list with the own place at the top
// right, the own top-rank rings round the ship, and the specials' pop-up with its container.

namespace engine {
class GameObject;
class World;
}  // namespace engine
class JugadorControlador;

namespace hudClasificacion {

// Builds them under `canvas` and on the ship of `jugador`, and wires them to it.
void construye(engine::World& world, engine::GameObject& canvas, JugadorControlador& jugador);

}  // namespace hudClasificacion
