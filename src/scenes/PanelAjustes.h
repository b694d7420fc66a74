#pragma once
// The settings overlay's contents on "canvas_Ajustes": the settings controller on
// "AjustesControlador" with the menu music, the four labels, the 14 language buttons and the
// music buttons.

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace panelAjustes {

void llena(engine::World& world, engine::GameObject& overlay);

}  // namespace panelAjustes
