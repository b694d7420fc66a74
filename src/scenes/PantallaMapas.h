#pragma once
// The campaign map screen's contents on "canvas_SeleccionPartida" and the three offline map
// buttons on "canvas_SeleccionPartidaOffline", both tapped through one botonesSeleccionMapaController.

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace pantallaMapas {

void llena(engine::World& world, engine::GameObject& overlayMapas, engine::GameObject& overlayOffline);

}  // namespace pantallaMapas
