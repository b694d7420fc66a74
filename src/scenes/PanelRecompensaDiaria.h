#pragma once
// The daily reward over the main screen: the panel of the seven days (reward, green background
// of the day on offer, check marks of earlier days, collect and close buttons), the won panel (a
// gold disc with the amount, or the skin picture with its rarity badge), and the controller on
// "RecompensaDiaria" wired to them.

namespace engine {
class Transform;
class World;
}  // namespace engine
class MenuController;

namespace panelRecompensaDiaria {

void llena(engine::World& world, engine::Transform& canvas, MenuController& hub);

}  // namespace panelRecompensaDiaria
