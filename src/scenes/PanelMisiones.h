#pragma once
// The missions overlay's contents on "canvas_Misiones": six mission rows (sentence, progress bar
// with count, target and percentage, or the collect button; the reward), the key strip with the
// chest button and its light, the countdown, the two reset buttons and the chest's reward panel;
// the missions controller on "Misiones" wired to them, and the finished badge on the main
// screen's missions button.

namespace engine {
class GameObject;
class World;
}  // namespace engine
class MenuController;

namespace panelMisiones {

void llena(engine::World& world, engine::GameObject& overlay, MenuController& hub);

}  // namespace panelMisiones
