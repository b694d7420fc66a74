#pragma once
// The error overlay's close button on "canvas_Error" and the loading overlay's spinner circle.

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace panelError {

void llena(engine::World& world, engine::GameObject& canvasError, engine::GameObject& canvasCargando);

}  // namespace panelError
