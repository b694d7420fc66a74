#pragma once
// Stand-in ship and hero models for the catalogue's registries: until the real builder
// of a template is registered, the name builds an object called after it with a hull shape
// in a colour of its own, so every registry entry can already be instantiated and told apart.

#include <string>
#include <vector>

#include "platform/scene/Templates.h"

namespace plantillasProvisionales {

// Adds a stand-in for every name that has no builder yet; registered builders stay.
void registraFaltantes(engine::Templates& plantillas, const std::vector<std::string>& nombres);

}  // namespace plantillasProvisionales
