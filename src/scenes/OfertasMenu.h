#pragma once
// The menu's offers and prompts: the chooser of the top bar's 4000-coin offer, the rate panel
// "bot_Valorar" with "ValoracionController", and the store's rating prompt.

namespace engine {
class Transform;
class World;
}  // namespace engine
class MenuController;

namespace ofertasMenu {

// `principal` is the main screen's group, which the rate panel hides with.
void llena(engine::World& world, engine::Transform& principal, MenuController& hub);

}  // namespace ofertasMenu
