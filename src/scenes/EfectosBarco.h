#pragma once
// The effects a ship carries (firing, afflictions, sinkings, auras), the effects of the cannon
// balls (muzzle flash, hit, splash), and the fade of the name and bar over a sinking ship: the
// objects with their clips and pictures, as the player's ship and the bots share them.

#include <string_view>

namespace engine {
class GameObject;
class Templates;
class World;
}  // namespace engine

namespace efectosBarco {

// The effect called `nombre` (an effect object's name the ship's controllers know, such as
// "animMuerteFuego") under `barco`, switched off until the game shows it; null for a name that
// is no effect.
engine::GameObject* construye(engine::World& world, engine::GameObject& barco, std::string_view nombre);
// Gives the canvas over `barco` (its name and bar) a fade that follows the ship's sinking.
void fundeConHundimiento(engine::GameObject& canvas, engine::GameObject& barco);
// The balls' muzzle flash and hit effects with their pictures, replacing the bare ones.
void registraEfectosBala(engine::Templates& plantillas);
// The splash a ball leaves when it falls short.
void agregaChapoteo(engine::World& world, engine::GameObject& bala);

}  // namespace efectosBarco
