#pragma once
// The gift picker on "RegalosEspeciales" (unless one is already kept across loads) and the super
// chest panel "panelSuperCofre": four cells (ship, hero, cannon skin, coins), each a skin picture
// with its rarity badges or a coin with the amount, and the close button.

namespace engine {
class World;
}  // namespace engine
class MenuController;

namespace panelRegalos {

void llena(engine::World& world, MenuController& hub);

}  // namespace panelRegalos
