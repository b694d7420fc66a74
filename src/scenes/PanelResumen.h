#pragma once
// The end-of-match summary panel "panelResumen" of the match scene, built under the HUD canvas,
// inactive until the match ends.

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine
class BotonesJuegoControlador;
class JugadorControlador;

namespace panelResumen {

// Builds the panel under `canvas` with its ResumenController wired to `jugador` and its buttons
// to `botones`; returns the panel object (inactive).
engine::GameObject& construye(engine::World& world, engine::Transform& canvas, JugadorControlador* jugador,
                              BotonesJuegoControlador* botones);

}  // namespace panelResumen
