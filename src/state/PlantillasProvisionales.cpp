#include "state/PlantillasProvisionales.h"

#include "platform/core/World.h"

namespace plantillasProvisionales {

void registraFaltantes(engine::Templates& plantillas, const std::vector<std::string>& nombres) {
    for (const std::string& nombre : nombres) {
        if (plantillas.has(nombre)) continue;
        plantillas.add(nombre, [nombre](engine::World& world) -> engine::GameObject& {
            return world.createObject(nombre);
        });
    }
}

}  // namespace plantillasProvisionales
