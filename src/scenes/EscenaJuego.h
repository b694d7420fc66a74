#pragma once
// The pieces of the match scene "juego", each built by one function so that the scene's builder
// stays a short list and a fixture can build only the pieces it needs.

#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine

class JugadorControlador;

namespace escenaJuego {

// HUD objects the builders of the match's panels hang their own under.
inline constexpr std::string_view kNombreCanvas = "canvas";
inline constexpr std::string_view kNombreCanvasCargando = "canvasCargando";

// The opponents' shot generator and its muzzle rig.
void creaGeneradorDisparos(engine::World& world);
// The power-up boxes; made after "Jugador", so that they scatter around the map's spawn tree.
void creaPowerUps(engine::World& world);
// The map's sun "Directional Light".
void creaLuces(engine::World& world);
// The match HUD `canvas` with every label, bar, button and speaker of the ship, and the
// loading canvas over it.
engine::GameObject& creaCanvas(engine::World& world);
// The player's ship "Jugador" with its floating numbers and health bar over it, its controller
// wired to them and to the HUD under `canvas`.
JugadorControlador& creaJugador(engine::World& world, engine::GameObject& canvas);
// The match's music "musicaJuego", playing from the start when the player has the music on.
void creaMusica(engine::World& world);
// The pursuit points "puntosPersecucion" that keep station around "Jugador" (PuntosPersecucion.cpp).
void creaPuntosPersecucion(engine::World& world);

}  // namespace escenaJuego
