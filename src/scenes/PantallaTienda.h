#pragma once
// The shop's contents: on "canvas_Tienda" the open-chest card (its button greyed while there is
// no key, the key count on its corner) and the code card, the code tab with its field and redeem
// button, and the three code-reward panels; on "canvas_panelRecompensaCofreLlave" the chest's two
// reward slots and close button. The shop controller on "ControladorTienda" is wired to them.

namespace engine {
class World;
}  // namespace engine
class MenuController;

namespace pantallaTienda {

void llena(engine::World& world, MenuController& hub);

}  // namespace pantallaTienda
