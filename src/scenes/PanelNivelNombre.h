#pragma once
// The main screen's account level (number, bar, label and badges) and the player's name field.

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace panelNivelNombre {

// Adds both to the main screen's hideable elements.
void llena(engine::World& world, engine::GameObject& principal);

}  // namespace panelNivelNombre
