#pragma once
// Templates of the match's pooled and scattered objects: the water wave, the bot ship, the
// muzzle rig of a ship (also the opponents' shot generator's), the power-up box, the cannon
// balls of the bullet registry with their effects, and the ship and hero models of the
// catalogue's registries, each drawn by its skin.

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace plantillasPartida {

// Registers every template above in the world's templates.
void registra(engine::World& world);

// A ship's colliders: the hull "casco" and keel on the ships' layer, on children of `barco` (the
// bullets' hit test reads the ship's name from the collider's parent), and a capsule on `barco`
// itself for the other ships' probes. Returns the hull, which draws nothing: the ship's skin
// model under it draws the ship.
engine::GameObject& agregaCasco(engine::World& world, engine::GameObject& barco);

// The sixteen named muzzles of a ship, children of one rig object, in the ship's frame.
engine::GameObject& construyeCanones(engine::World& world);

}  // namespace plantillasPartida
