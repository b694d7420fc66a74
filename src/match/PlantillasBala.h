#pragma once
// Templates of the cannon balls and of their effects. The match scene registers them before
// the pools fill; the effects are bare named objects until their particle systems are added.

#include <string>
#include <vector>

#include "platform/scene/Templates.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace plantillasBala {

// The muzzle flash, the impact and the flight effect with its trail child.
void registraEfectos(engine::Templates& plantillas);
// A cannon ball under each name (the bullet registry's names); replaces what was there.
void registraBalas(engine::Templates& plantillas, const std::vector<std::string>& nombres);
// One cannon ball named `nombre`: its body and its projectile with the effect templates.
engine::GameObject& construyeBala(engine::World& world, const std::string& nombre);

}  // namespace plantillasBala
