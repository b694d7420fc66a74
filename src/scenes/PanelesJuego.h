#pragma once
// The match's own panels under the HUD canvas: the revive panel, the transition to the summary,
// the pause menu with its button, the upgrade roulette, the "LEVEL UP!" banner and the limit
// pop-up, with the button relay "BotonesJuego" and the ship's two auras, all wired to the ship.

namespace engine {
class GameObject;
class World;
}  // namespace engine

class BotonesJuegoControlador;
class JugadorControlador;

namespace panelesJuego {

// The limit pop-up's template.
inline constexpr const char* kPlantillaVisorLimite = "visorLimiteAlcanzado";

// The button relay on "BotonesJuego" under `canvas`, or null before it is built.
BotonesJuegoControlador* relevo(engine::GameObject& canvas);

// Builds the panels under `canvas` (reusing any of them already there) and wires `jugador`.
void creaPanelesJuego(engine::World& world, engine::GameObject& canvas, JugadorControlador& jugador);

}  // namespace panelesJuego
